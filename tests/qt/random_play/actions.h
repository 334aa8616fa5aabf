// SPDX-License-Identifier: MIT
#pragma once

#include "player_model.h"
#include "window_driver.h"

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <ostream>

// The player's actions: each says when it can be taken, what it does to the
// model, and how it is done to the window.
namespace actions {

using Step = std::function<void(const Controls &)>;

struct Action : rc::state::Command<model::Window, WindowDriver> {
    void run(const model::Window &before, WindowDriver &window) const override
    {
        const model::Window after = nextState(before);
        if (std::getenv("RANDOM_PLAY_TRACE")) {
            show(std::cerr);
            std::cerr << std::endl;
        }
        const bool opensNewGame = !before.box && after.box && after.box->secretOnClose;
        std::vector<std::int32_t> taken;
        if (opensNewGame)
            taken.assign(draws.begin(), draws.begin() + static_cast<std::ptrdiff_t>(model::drawsTaken(before.level, draws)));
        window.act(step(), taken, before.level);
        window.expect(after);
    }
    virtual Step step() const = 0;

protected:
    // The draws a new game takes, if this action starts one.
    std::vector<std::int32_t> draws;
};

// Every action, for RapidCheck to choose from.
rc::Gen<std::shared_ptr<const rc::state::Command<model::Window, WindowDriver>>> anyAction(const model::Window &window);

} // namespace actions
