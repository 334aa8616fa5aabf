// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QLineEdit;
class QMainWindow;
class QMenuBar;

// The menu bar and the keyboard, as on the system the game comes from: F10
// does what a lone Alt does, and an entry box keeps its selected text while
// the bar holds the keyboard, as it would while a list is open.
class MenuBarKeys : public QObject {
    Q_OBJECT

public:
    explicit MenuBarKeys(QMainWindow &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Selection {
        QLineEdit *edit = nullptr;
        int anchor = 0;
        int cursor = 0;
    };
    Selection kept_;
};

// Does what a lone press of Alt does to a window's menu bar: the bar takes
// the keyboard with its first menu chosen, or, holding it already, gives it
// back to the control that had it.
void pressLoneAlt(QMenuBar &bar);
