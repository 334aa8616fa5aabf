// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

// The named control of a form; a missing one ends the test run at once.
template <typename T>
T *findControl(const QObject &form, const char *name)
{
    auto *found = form.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}
