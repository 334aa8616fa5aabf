// SPDX-License-Identifier: MIT
#pragma once

#include "form_description.h"

#include <optional>

// The identifiers of the main window's controls and menu commands, as an
// automation client finds them (GetDlgCtrlID, WM_COMMAND): made from the
// names of the form's description, in its order.
namespace control_id {

inline constexpr int kFirstControl = 100;
inline constexpr int kFirstCommand = 200;

constexpr int of(form::Name name)
{
    return kFirstControl + static_cast<int>(name);
}

constexpr int of(form::Command command)
{
    return kFirstCommand + static_cast<int>(command) - static_cast<int>(form::Command::NewGame);
}

constexpr std::optional<form::Name> nameOf(int id)
{
    if (id < kFirstControl || id >= kFirstControl + static_cast<int>(form::kControls.size()))
        return std::nullopt;
    return static_cast<form::Name>(id - kFirstControl);
}

constexpr std::optional<form::Command> commandOf(int id)
{
    for (const auto &item : form::kMenuItems) {
        if (item.command != form::Command::None && of(item.command) == id)
            return item.command;
    }
    return std::nullopt;
}

static_assert(of(form::Command::None) < kFirstCommand, "a separator has no command id");
static_assert(kFirstControl + static_cast<int>(form::kControls.size()) <= kFirstCommand);

} // namespace control_id
