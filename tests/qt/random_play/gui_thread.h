// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>

// The window lives on the application's thread; the random player runs on
// another and hands it work. A step may open a modal box and so not return
// until the box is closed: the box's own event loop then runs the player's
// next steps.
class GuiThread {
public:
    struct Hung : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit GuiThread(std::chrono::milliseconds patience) : patience_(patience) {}

    // Starts the step and returns at once.
    void post(std::function<void()> step) const
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(step), Qt::QueuedConnection);
    }

    // Runs the step there and returns its result; a window that does not
    // get to it within the patience is hung.
    template <typename F>
    auto call(F step) const -> decltype(step())
    {
        using Result = decltype(step());
        auto promise = std::make_shared<std::promise<Result>>();
        auto future = promise->get_future();
        post([promise, step = std::move(step)]() mutable {
            if constexpr (std::is_void_v<Result>) {
                step();
                promise->set_value();
            } else {
                promise->set_value(step());
            }
        });
        if (future.wait_for(patience_) != std::future_status::ready)
            throw Hung("the window did not answer within " + std::to_string(patience_.count()) + " ms");
        return future.get();
    }

    std::chrono::milliseconds patience() const { return patience_; }

private:
    std::chrono::milliseconds patience_;
};
