// SPDX-License-Identifier: MIT
#pragma once

#include "box_answerer.h"
#include "find_control.h"
#include "random_source.h"
#include "tform1.h"

#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <cstdint>
#include <string>

// A text a test expects, as a label shows it: its line break a '\n'.
inline QString shown(const std::string &text)
{
    return QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// What the window's tests share: the window under test and its controls by name.
class FormTest : public QObject {
protected:
    template <typename T>
    T *control(const char *name) const
    {
        return findControl<T>(*form, name);
    }
    QTabWidget *pages() const { return control<QTabWidget>("PageControl1"); }
    QLineEdit *entry() const { return control<QLineEdit>("Edit1"); }
    QTableWidget *history() const { return control<QTableWidget>("ListBox1"); }

    TForm1 *form = nullptr;
};

// A window shown and active as a player finds it, its secrets drawn from a
// clock that counts from 1, and every box it opens answered.
class ShownFormTest : public FormTest {
protected:
    void showForm()
    {
        now = 1;
        boxes = new BoxAnswerer;
        form = new TForm1(random);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    void closeForm()
    {
        delete form;
        form = nullptr;
        delete boxes;
        boxes = nullptr;
    }

    std::uint64_t now = 1;
    ClockSeededRandom random{[this] { return now++; }};
    BoxAnswerer *boxes = nullptr;
};
