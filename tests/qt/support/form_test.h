// SPDX-License-Identifier: MIT
#pragma once

#include "find_control.h"
#include "tform1.h"

#include <QObject>

// What the window's tests share: the window under test and its controls by name.
class FormTest : public QObject {
protected:
    template <typename T>
    T *control(const char *name) const
    {
        return findControl<T>(*form, name);
    }

    TForm1 *form = nullptr;
};
