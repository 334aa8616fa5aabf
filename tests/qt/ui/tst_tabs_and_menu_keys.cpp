// SPDX-License-Identifier: MIT
#include "application_test_main.h"
#include "box_answerer.h"
#include "form_test.h"
#include "random_source.h"
#include "wait_for.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Each way a player can try to change the page; Click and the wheel aim at a given tab, while the
// keys move from the current one.
enum class Way { Click, Left, Right, CtrlTab, CtrlShiftTab, WheelUp, WheelDown };

} // namespace

// Registering Way as a metatype lets it be used as a QTest data column.
Q_DECLARE_METATYPE(Way)

// How the player moves between the tabs, and how the keyboard reaches the
// menu bar and leaves it, in the window as a player sees it.
class TabsAndMenuKeysTest : public ShownFormTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void onlyAClickOrTheKeyboardChangesTheTab_data();
    void onlyAClickOrTheKeyboardChangesTheTab();
    void everyMenuStateThatTakesKeysShows_data();
    void everyMenuStateThatTakesKeysShows();

private:
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        // Keys go to the window handle rather than to a widget, so Qt delivers them to the focus
        // widget and through shortcut handling the way a real key press is delivered.
        QTest::keyClick(form->windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }
    void reachTab(Way way, int tab);
    QString menuShows(const QImage &idleBar) const;
};

void TabsAndMenuKeysTest::init()
{
    showForm();
}

void TabsAndMenuKeysTest::cleanup()
{
    closeForm();
}

void TabsAndMenuKeysTest::reachTab(Way way, int tab)
{
    QTabBar *strip = pages()->tabBar();
    // The strip takes the focus first, so the arrow keys reach it.
    strip->setFocus();
    switch (way) {
    case Way::Click:
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tab).center());
        break;
    case Way::Left: press(Qt::Key_Left); break;
    case Way::Right: press(Qt::Key_Right); break;
    case Way::CtrlTab: press(Qt::Key_Tab, Qt::ControlModifier); break;
    case Way::CtrlShiftTab: press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); break;
    case Way::WheelUp:
    case Way::WheelDown: {
        // A notch of the wheel over the other tab, as a mouse sends it.
        const QPoint at = strip->tabRect(tab).center();
        // An angle delta of 120 is one standard wheel step in Qt's eighths of a degree; a positive
        // value is a turn away from the user, negative towards.
        QWheelEvent wheel(at, strip->mapToGlobal(at), QPoint(), QPoint(0, way == Way::WheelUp ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // The event is sent synchronously, so the page has already reacted by the time the check
        // runs.
        QApplication::sendEvent(strip, &wheel);
        break;
    }
    }
}

void TabsAndMenuKeysTest::onlyAClickOrTheKeyboardChangesTheTab_data()
{
    // from is the starting page, towards the tab aimed at, selected the page expected afterwards,
    // and newGame whether a game must start.
    QTest::addColumn<int>("from");
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("towards");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("newGame");
    QTest::newRow("click the play tab") << 1 << Way::Click << 0 << 0 << true;
    QTest::newRow("click the settings tab") << 0 << Way::Click << 1 << 1 << false;
    QTest::newRow("Left to the play tab") << 1 << Way::Left << 0 << 0 << true;
    QTest::newRow("Right to the settings tab") << 0 << Way::Right << 1 << 1 << false;
    // Right on the last tab does not wrap, unlike Ctrl+Tab.
    QTest::newRow("Right at the last tab stays") << 1 << Way::Right << 0 << 1 << false;
    QTest::newRow("Ctrl+Tab round to the play tab") << 1 << Way::CtrlTab << 0 << 0 << true;
    QTest::newRow("Ctrl+Tab to the settings tab") << 0 << Way::CtrlTab << 1 << 1 << false;
    QTest::newRow("Ctrl+Shift+Tab to the play tab") << 1 << Way::CtrlShiftTab << 0 << 0 << true;
    // A wheel turn over a tab must never change the page, in either direction or from either page.
    QTest::newRow("wheel up towards the play tab") << 1 << Way::WheelUp << 0 << 1 << false;
    QTest::newRow("wheel down towards the play tab") << 1 << Way::WheelDown << 0 << 1 << false;
    QTest::newRow("wheel up during a game") << 0 << Way::WheelUp << 1 << 0 << false;
    QTest::newRow("wheel down during a game") << 0 << Way::WheelDown << 1 << 0 << false;
}

void TabsAndMenuKeysTest::onlyAClickOrTheKeyboardChangesTheTab()
{
    QFETCH(int, from);
    QFETCH(Way, way);
    QFETCH(int, towards);
    QFETCH(int, selected);
    QFETCH(bool, newGame);

    // The window starts on the settings page, so from 0 is reached by selecting the play page,
    // which starts a game with one answered box.
    if (from == 0) {  // a game under way
        pages()->setCurrentIndex(0);
        QCOMPARE(boxes->boxes.size(), 1);
    }
    TRY_VERIFY(form->isActiveWindow());
    // Box count and secret are taken right before the move, so a new game must add exactly one box
    // and change the secret.
    const int gamesBefore = static_cast<int>(boxes->boxes.size());
    const int secretBefore = form->gameState().secret;

    reachTab(way, towards);
    QCOMPARE(pages()->currentIndex(), selected);
    QCOMPARE(boxes->boxes.size() - gamesBefore, newGame ? 1 : 0);
    QCOMPARE(form->gameState().secret != secretBefore, newGame);
}

// The keys pressed, then what the bar shows after each: "-" for nothing,
// "Файл" for the menu chosen with its list closed, "Файл: item" for its
// list open with that item highlighted. Then a digit is typed over the
// entry's selected text: it lands there once the bar has given the keyboard
// back, the selection still whole, and goes nowhere before.
void TabsAndMenuKeysTest::everyMenuStateThatTakesKeysShows_data()
{
    // keys are pressed in turn, shown is what menuShows must report after each, and
    // entryAfterTyping is the entry's text after a 5 is typed.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("entryAfterTyping");
    const QString file = QStringLiteral("Файл");
    const QString open = QStringLiteral("Файл: Новая игра");
    const QString none = QStringLiteral("-");
    // After Alt or F10 alone the bar still holds the keyboard, so the typed 5 is lost and the
    // entry keeps 123.
    QTest::newRow("Alt") << QList<int>{Qt::Key_Alt} << QStringList{file} << "123";
    QTest::newRow("Alt, Escape") << QList<int>{Qt::Key_Alt, Qt::Key_Escape} << QStringList{file, none} << "5";
    QTest::newRow("Alt, Escape, Escape")
        << QList<int>{Qt::Key_Alt, Qt::Key_Escape, Qt::Key_Escape} << QStringList{file, none, none} << "5";
    QTest::newRow("Alt twice") << QList<int>{Qt::Key_Alt, Qt::Key_Alt} << QStringList{file, none} << "5";
    QTest::newRow("F10") << QList<int>{Qt::Key_F10} << QStringList{file} << "123";
    QTest::newRow("F10, Escape") << QList<int>{Qt::Key_F10, Qt::Key_Escape} << QStringList{file, none} << "5";
    QTest::newRow("F10, Escape, Escape")
        << QList<int>{Qt::Key_F10, Qt::Key_Escape, Qt::Key_Escape} << QStringList{file, none, none} << "5";
    QTest::newRow("F10 twice") << QList<int>{Qt::Key_F10, Qt::Key_F10} << QStringList{file, none} << "5";
    // Down opens the list on its first item; Escape closes the list back to the chosen bar, and
    // only a second Escape gives the keyboard back.
    QTest::newRow("Alt, Down, Escape")
        << QList<int>{Qt::Key_Alt, Qt::Key_Down, Qt::Key_Escape} << QStringList{file, open, file} << "123";
    QTest::newRow("Alt, Down, Escape, Escape")
        << QList<int>{Qt::Key_Alt, Qt::Key_Down, Qt::Key_Escape, Qt::Key_Escape} << QStringList{file, open, file, none}
        << "5";
    // Enter on the chosen bar opens the list just as Down does.
    QTest::newRow("F10, Enter, Escape, Escape")
        << QList<int>{Qt::Key_F10, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Escape}
        << QStringList{file, open, file, none} << "5";
}

// What the bar shows: its list and the item highlighted in it, or the item
// the bar has chosen, which must look unlike the bar at rest.
QString TabsAndMenuKeysTest::menuShows(const QImage &idleBar) const
{
    QMenuBar *bar = form->menuBar();
    const auto *file = control<QMenu>("N1");
    // The bar is grabbed and compared with its picture at rest, to tell whether it is drawn as
    // holding a chosen item.
    const bool drawnChosen = bar->grab().toImage() != idleBar;
    // An open list is reported first, whatever the bar itself shows.
    if (file->isVisible())
        return QStringLiteral("Файл: ") + (file->activeAction() ? file->activeAction()->text() : QString());
    // A chosen item that is drawn like the bar at rest gets a text that matches no expected row,
    // so the comparison fails.
    if (bar->activeAction() && bar->hasFocus())
        return drawnChosen ? bar->activeAction()->text() : QStringLiteral("chosen but drawn as at rest");
    return drawnChosen ? QStringLiteral("drawn chosen, holding nothing") : QStringLiteral("-");
}

void TabsAndMenuKeysTest::everyMenuStateThatTakesKeysShows()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, shown);
    QFETCH(QString, entryAfterTyping);

    // The play page with the entry focused and its whole text selected, so a typed digit replaces
    // 123 with 5 only if it reaches the entry.
    pages()->setCurrentIndex(0);
    TRY_VERIFY(form->isActiveWindow());
    entry()->setFocus();
    entry()->setText(QStringLiteral("123"));
    entry()->selectAll();
    // The bar's picture at rest is taken before any key, as the reference for every later check.
    const QImage idleBar = form->menuBar()->grab().toImage();

    QStringList seen;
    for (const int key : keys) {
        // Alt is sent with the Alt modifier set, as a real Alt press carries it.
        press(key, key == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier);
        seen << menuShows(idleBar);
    }
    QCOMPARE(seen, shown);
    press(Qt::Key_5);
    QCOMPARE(entry()->text(), entryAfterTyping);
    // Typing must not change what the bar shows.
    QCOMPARE(menuShows(idleBar), shown.last());
    // When the digit landed, the focus must also be back on the entry.
    if (entryAfterTyping == QLatin1String("5"))
        QCOMPARE(QApplication::focusWidget(), entry());
}

APPLICATION_TEST_MAIN(TabsAndMenuKeysTest)
#include "tst_tabs_and_menu_keys.moc"
