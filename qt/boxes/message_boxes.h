// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The two boxes the program speaks through. Both are captioned with the
// application's name, centred on the screen, carry one "OK" button and keep
// the main window from input until they are closed. Texts are shown as plain
// text, never as markup.

// A message with no icon; returns once the player has closed it.
void showMessageBox(const QString &text);

// A failure that reached the top of event dispatch, with the stop icon; the
// game's rule shortens its text and ends it with a full stop where needed.
void showErrorBox(const QString &failureMessage);

// Shows whatever is being thrown in the error box; call it in a catch block.
void showCurrentFailure();
