// SPDX-License-Identifier: MIT
#pragma once

#include <QTest>

// QTRY_VERIFY and QTRY_COMPARE, waiting through QTest::qWaitFor: the
// macros' own waiting loop narrows its timeout's count of milliseconds to
// int (under Qt 6.8, whatever timeout is given), which -Wconversion reports
// at each use. The events are processed until the condition holds or the
// patience runs out; then it is checked as QVERIFY and QCOMPARE check it,
// with their messages.
inline constexpr int kWaitPatienceMs = 5000;

#define TRY_VERIFY(expr)                                                                 \
    do {                                                                                 \
        static_cast<void>(QTest::qWaitFor([&] { return bool(expr); }, kWaitPatienceMs)); \
        QVERIFY(expr);                                                                   \
    } while (false)

#define TRY_COMPARE(actual, expected)                                                                \
    do {                                                                                             \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); }, kWaitPatienceMs)); \
        QCOMPARE(actual, expected);                                                                  \
    } while (false)
