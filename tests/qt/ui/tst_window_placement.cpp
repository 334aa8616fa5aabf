// SPDX-License-Identifier: MIT
#include "application_test_main.h"
#include "random_source.h"
#include "tform1.h"
#include "window_placement.h"

#include <QScreen>
#include <QtTest>

// The window opens at its stored place where it fits, and inside the screen
// where it does not.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placeInside_data();
    void placeInside();
    void theWindowOpensInsideItsScreen();
};

void WindowPlacementTest::placeInside_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");
    const QRect window(322, 165, 540, 380);
    QTest::newRow("fits: stays") << window << QRect(0, 0, 1024, 768) << QPoint(322, 165);
    QTest::newRow("fits exactly") << window << QRect(0, 0, 862, 545) << QPoint(322, 165);
    QTest::newRow("1600 x 1000 at 200 %") << window << QRect(0, 0, 800, 500) << QPoint(260, 120);
    QTest::newRow("640 x 480") << window << QRect(0, 0, 640, 480) << QPoint(100, 100);
    QTest::newRow("a panel above") << QRect(322, 10, 540, 380) << QRect(0, 32, 1024, 736) << QPoint(322, 32);
    QTest::newRow("too small: top-left first") << window << QRect(0, 0, 400, 300) << QPoint(0, 0);
    QTest::newRow("a screen to the right") << QRect(322, 165, 540, 380) << QRect(1024, 0, 800, 600)
                                           << QPoint(1024, 165);
}

void WindowPlacementTest::placeInside()
{
    QFETCH(QRect, stored);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    QCOMPARE(::placeInside(stored, available), placed);
}

// Run in X servers of several sizes and scales (see CMakeLists.txt): all of
// the window lies in the screen's available area, and where the stored
// place fits, it is kept.
void WindowPlacementTest::theWindowOpensInsideItsScreen()
{
    ClockSeededRandom random;
    TForm1 form(random);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect available = form.screen()->availableGeometry();
    QVERIFY2(available.contains(form.frameGeometry()),
             qPrintable(QStringLiteral("window %1,%2 %3x%4 in %5x%6")
                            .arg(form.frameGeometry().x())
                            .arg(form.frameGeometry().y())
                            .arg(form.frameGeometry().width())
                            .arg(form.frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    if (qEnvironmentVariableIsSet("EXPECT_STORED_POSITION"))
        QCOMPARE(form.pos(), QPoint(322, 165));
}

APPLICATION_TEST_MAIN(WindowPlacementTest)
#include "tst_window_placement.moc"
