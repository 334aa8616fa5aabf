// SPDX-License-Identifier: MIT
#pragma once

#include "application.h"

#include <QTest>

// Like QTEST_MAIN, but with the game's own application object, so that
// failures reach its error box as they do in the program.
#define APPLICATION_TEST_MAIN(TestObject)         \
    int main(int argc, char *argv[])              \
    {                                             \
        Application application(argc, argv);      \
        TestObject test;                          \
        QTEST_SET_MAIN_SOURCE_PATH                \
        return QTest::qExec(&test, argc, argv);   \
    }
