// SPDX-License-Identifier: MIT
// The window's keys, each with and without the modifiers and from wherever
// the focus is, and the menu's arrows both ways.
#include "application_test_main.h"
#include "box_answerer.h"
#include "form_test.h"
#include "random_source.h"
#include "wait_for.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

// Each test starts from a shown form through showForm and closes it afterwards through closeForm.
class KeysTest : public ShownFormTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newGameKeyOnlyWithoutModifiersFromAnywhere_data();
    void newGameKeyOnlyWithoutModifiersFromAnywhere();
    void ctrlTabTurnsThePagesBothWaysRound_data();
    void ctrlTabTurnsThePagesBothWaysRound();
    void menuArrowsWalkTheItemsBothWaysRound_data();
    void menuArrowsWalkTheItemsBothWaysRound();

private:
    // A control by its name in the form, the tab strip by "tab strip".
    QWidget *focusTarget(const QString &name) const
    {
        // "tab strip" is not an object name: it maps to the tab widget's bar, and any other text
        // is taken as a control's name.
        if (name == QLatin1String("tab strip"))
            return pages()->tabBar();
        return control<QWidget>(name.toLatin1().constData());
    }
    void playOneGuess();
};

void KeysTest::init()
{
    showForm();
}

void KeysTest::cleanup()
{
    closeForm();
}

// The play tab with a game of one line of history.
void KeysTest::playOneGuess()
{
    // Clicking the centre of the first tab brings up the play page, where the guess is then typed
    // and accepted.
    QTabBar *strip = pages()->tabBar();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(0).center());
    auto *edit = control<QLineEdit>("Edit1");
    // The guess is a three-digit number inside the range the settings page describes.
    edit->setText(QStringLiteral("999"));
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
    // Exactly one history row proves the guess was taken before any key is tested.
    QCOMPARE(history()->rowCount(), 1);
    // The form must be active again before the test sends keys to it.
    TRY_VERIFY(form->isActiveWindow());
}

void KeysTest::newGameKeyOnlyWithoutModifiersFromAnywhere_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("startsAGame");

    // A default-constructed modifier set means no modifier is held.
    const Qt::KeyboardModifiers none;
    QTest::newRow("F2 in the entry box") << "Edit1" << none << true;
    QTest::newRow("F2 in the history") << "ListBox1" << none << true;
    QTest::newRow("F2 on the button") << "Button1" << none << true;
    QTest::newRow("F2 on the tab strip") << "tab strip" << none << true;
    // Rows holding two or more modifiers, and Shift alone on the strip, must leave the game
    // running.
    QTest::newRow("Ctrl+Shift+F2") << "Edit1" << (Qt::ControlModifier | Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Alt+F2") << "Edit1" << (Qt::ControlModifier | Qt::AltModifier) << false;
    QTest::newRow("Shift+Alt+F2") << "Edit1" << (Qt::ShiftModifier | Qt::AltModifier) << false;
    QTest::newRow("Ctrl+Shift+Alt+F2") << "ListBox1"
                                       << (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier) << false;
    QTest::newRow("Shift+F2 on the tab strip") << "tab strip" << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
}

void KeysTest::newGameKeyOnlyWithoutModifiersFromAnywhere()
{
    QFETCH(QString, focus);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, startsAGame);

    playOneGuess();
    QWidget *target = focusTarget(focus);
    target->setFocus();
    // TRY_COMPARE waits until the focus really lands, because keyClick below is sent to the target
    // whether or not it holds the focus.
    TRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_F2, modifiers);
    // A new game empties the history and adds one answered box: 0 rows and 2 boxes, against 1 row
    // and 1 box when nothing happens.
    QCOMPARE(history()->rowCount(), startsAGame ? 0 : 1);
    QCOMPARE(boxes->boxes.size(), startsAGame ? 2 : 1);
}

void KeysTest::ctrlTabTurnsThePagesBothWaysRound_data()
{
    QTest::addColumn<int>("tabBefore");
    QTest::addColumn<QString>("focus");
    // The key is stored as an int and cast back to Qt::Key when pressed.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("tabAfter");

    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Tab from the entry box") << 0 << "Edit1" << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+Tab from the history") << 0 << "ListBox1" << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+Tab from the button") << 0 << "Button1" << int(Qt::Key_Tab) << ctrl << 1;
    // "round" rows wrap: Ctrl+Tab on the last page goes to the first, and Ctrl+Shift+Tab on the
    // first goes to the last.
    QTest::newRow("Ctrl+Tab from a level, round") << 1 << "RadioButton2" << int(Qt::Key_Tab) << ctrl << 0;
    QTest::newRow("Ctrl+Tab from the tab strip") << 1 << "tab strip" << int(Qt::Key_Tab) << ctrl << 0;
    QTest::newRow("Ctrl+Shift+Tab from the entry box, round") << 0 << "Edit1" << int(Qt::Key_Backtab) << ctrlShift << 1;
    QTest::newRow("Ctrl+Shift+Tab from a level") << 1 << "RadioButton2" << int(Qt::Key_Backtab) << ctrlShift << 0;
    QTest::newRow("Ctrl+Shift+Tab from the tab strip") << 1 << "tab strip" << int(Qt::Key_Backtab) << ctrlShift << 0;
    // Tab and Shift+Tab without Ctrl only move the focus, so the page must stay as it was.
    QTest::newRow("Tab alone") << 0 << "Edit1" << int(Qt::Key_Tab) << Qt::KeyboardModifiers() << 0;
    QTest::newRow("Shift+Tab alone") << 1 << "RadioButton2" << int(Qt::Key_Backtab)
                                     << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
}

void KeysTest::ctrlTabTurnsThePagesBothWaysRound()
{
    QFETCH(int, tabBefore);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, tabAfter);

    playOneGuess();
    // The second page is reached by clicking its tab, after playOneGuess has left the first page
    // in front.
    if (tabBefore == 1) {
        QTabBar *strip = pages()->tabBar();
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(1).center());
    }
    QCOMPARE(pages()->currentIndex(), tabBefore);
    QWidget *target = focusTarget(focus);
    target->setFocus();
    TRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(pages()->currentIndex(), tabAfter);
    // Coming to the play tab starts a new game; nothing else does.
    const bool newGame = tabAfter == 0 && tabBefore != 0;
    // Coming from the settings page to the play page starts a new game: 2 boxes and an empty
    // history; every other row keeps 1 box and 1 row.
    QCOMPARE(boxes->boxes.size(), newGame ? 2 : 1);
    QCOMPARE(history()->rowCount(), newGame ? 0 : 1);
}

void KeysTest::menuArrowsWalkTheItemsBothWaysRound_data()
{
    QTest::addColumn<QList<int>>("arrows");
    QTest::addColumn<QString>("chosen");

    // With no arrow the highlight stays on N2; the arrows skip the separator and wrap, so the rows
    // expect exactly two items that take the highlight, N2 and N4.
    QTest::newRow("none") << QList<int>{} << "N2";
    QTest::newRow("down past the line") << QList<int>{Qt::Key_Down} << "N4";
    QTest::newRow("down, round") << QList<int>{Qt::Key_Down, Qt::Key_Down} << "N2";
    QTest::newRow("up, round") << QList<int>{Qt::Key_Up} << "N4";
    QTest::newRow("up past the line") << QList<int>{Qt::Key_Up, Qt::Key_Up} << "N2";
    QTest::newRow("down and back up") << QList<int>{Qt::Key_Down, Qt::Key_Up} << "N2";
}

// The menu "Файл" open on its first item, however it was opened.
void KeysTest::menuArrowsWalkTheItemsBothWaysRound()
{
    QFETCH(QList<int>, arrows);
    QFETCH(QString, chosen);

    auto *menu = control<QMenu>("N1");
    // The menu is opened through the bar's active action, and the test waits until its list is
    // visible before sending arrows.
    form->menuBar()->setActiveAction(menu->menuAction());
    TRY_VERIFY(menu->isVisible());
    // The highlight is placed on N2 explicitly, so every row starts from the same item however the
    // list was opened.
    menu->setActiveAction(control<QAction>("N2"));
    for (const int arrow : arrows)
        QTest::keyClick(menu, static_cast<Qt::Key>(arrow));
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->objectName(), chosen);

    // The spy counts triggers of the item expected under the highlight; Return must fire it
    // exactly once.
    QSignalSpy chosenSpy(control<QAction>(chosen.toLatin1().constData()), &QAction::triggered);
    QTest::keyClick(menu, Qt::Key_Return);
    QCOMPARE(chosenSpy.count(), 1);
    TRY_VERIFY(!menu->isVisible());
    // Choosing N2 must enable Button1, while the other item must make the form disappear, which
    // TRY_VERIFY waits for.
    if (chosen == QLatin1String("N2"))
        QVERIFY(control<QPushButton>("Button1")->isEnabled());
    else
        TRY_VERIFY(!form->isVisible());
}

APPLICATION_TEST_MAIN(KeysTest)
#include "tst_keys.moc"
