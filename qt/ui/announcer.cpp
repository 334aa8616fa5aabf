// SPDX-License-Identifier: MIT
#include "announcer.h"

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
}

// Orca 43 speaks a notification when it becomes showing, and then reads its
// name; it passes over a label's name change and over a text change away
// from the focus. Showing it anew speaks a repeated text too.
void Announcer::say(const QString &text)
{
    hide();
    setAccessibleName(text);
    show();
}

#include "moc_announcer.cpp"
