// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// What the error box says of a failure that left a handler: its message
// (UTF-8), with "." appended when the message is not empty and its last
// character comes after "." in the character table. A message longer than
// any box can lay out at once (a long paste quoted whole) keeps its first
// and last 1,000 characters with an ellipsis between them.
std::string errorBoxText(std::string_view failureMessage);

// The message of the failure being handled; call it inside a catch block.
std::string currentFailureMessage();
