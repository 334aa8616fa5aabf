// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A spot of the window with no size that a screen reader treats as a
// notification: each say() is spoken once, whole, wherever the focus is,
// the same text again included. Its role comes from
// installScreenReaderRoles().
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    void say(const QString &text);
};
