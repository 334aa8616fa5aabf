// SPDX-License-Identifier: MIT
#pragma once

#include "gui_thread.h"
#include "layout_scaling.h"
#include "model_fed_random.h"
#include "player_model.h"

#include <QPointer>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QLineEdit;
class QMenu;
class MessageDialog;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QLabel;
class QWindow;
class TForm1;

// The window's controls, as the player's steps reach them on the window's thread.
struct Controls {
    TForm1 *form = nullptr;
    QTabWidget *pages = nullptr;
    QLineEdit *entry = nullptr;
    QPushButton *accept = nullptr;
    QTableWidget *history = nullptr;
    QLabel *hint = nullptr;
    QLabel *answer = nullptr;
    QLabel *range = nullptr;
    std::array<QRadioButton *, 6> levels{};
    QMenu *fileMenu = nullptr;

    // The open box, if any.
    MessageDialog *box() const;
    // Keys go where the player's keyboard goes: to the window with the focus.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    void typeText(const QString &text) const;
};

// What the player sees, field by field, as text.
using Observation = std::vector<std::pair<std::string, std::string>>;

// The Qt window under test: made afresh for each sequence, driven from the
// player's thread, and compared with the model after every step.
class WindowDriver {
public:
    explicit WindowDriver(const GuiThread &gui);
    ~WindowDriver();
    WindowDriver(const WindowDriver &) = delete;
    WindowDriver &operator=(const WindowDriver &) = delete;

    // Queues the model's draws for the next new game, then takes the step.
    void act(std::function<void(const Controls &)> step, const std::vector<std::int32_t> &draws = {},
             int level = 0);
    // Waits until the window shows what the model expects; fails with the
    // differences once the patience is spent.
    void expect(const model::Window &expected);

    static std::atomic<long long> actionsRun;

private:
    Observation observe() const;
    Observation expectedFrom(const model::Window &expected) const;

    const GuiThread &gui_;
    ModelFedRandom random_;
    Controls controls_;
    LayoutScale scale_;
    std::shared_ptr<std::atomic<int>> unfinished_ = std::make_shared<std::atomic<int>>(0);
};
