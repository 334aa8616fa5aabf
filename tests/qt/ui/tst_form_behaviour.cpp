// SPDX-License-Identifier: MIT
#include "application_test_main.h"
#include "form_test.h"
#include "box_answerer.h"
#include "expected_texts.h"
#include "form_description.h"
#include "levels.h"
#include "random_source.h"
#include "wait_for.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <stdexcept>

namespace {

// The box text shown each time a game starts; tests count the starts by how often it appears in
// `boxes->texts()`.
const QString kNewGame = QStringLiteral("Новая игра началась!");
// The box text for a number outside the current level's range. It is expected for -5 at the
// default level, and for `low - 1` and `high + 1` at the lowest and highest levels.
const QString kOutOfRange = QStringLiteral("Вы ввели число, которое компьютер не мог загадать по правилам!");
const QString kWon = shown(std::string(expected::kWon));

// Lets the tests build history lines from QString guesses, so the result compares directly with
// the table items' QString text.
QString historyLine(int attempt, const QString &guess, int placed, int misplaced)
{
    return shown(expected::historyLine(attempt, guess.toStdString(), placed, misplaced));
}

// The secret with its first two digits swapped: all digits present, two of them elsewhere.
QString swappedGuess(int secret)
{
    // Example: the secret 123 gives "213". Only the 3 stays in its place, so the answer is
    // `answer(3, 1)` and the history line has 1 placed and 2 misplaced.
    QString text = QString::number(secret);
    std::swap(text[0], text[1]);
    return text;
}

// Draws the secret 123 at level 2, or fails when told to, as any call a
// handler makes into the game might.
class FailingRandom final : public RandomSource {
public:
    // Set by the test between calls. While it is true, every draw throws instead of returning a
    // number.
    bool failing = false;
    // Reseeding does nothing, so every game draws the same value.
    void reseedFromClock() override {}
    // The bound is ignored. At the default level the returned 23 becomes the secret 123 that the
    // failing-handler test checks.
    std::int32_t below(std::int32_t) override
    {
        // The form shows this message, followed by a full stop, in a critical box: "Сбой
        // генератора.".
        if (failing)
            throw std::runtime_error("Сбой генератора");
        return 23;
    }
};

} // namespace

// The window played as a player plays it, with the mouse and the keyboard.
class FormBehaviourTest : public ShownFormTest {
    Q_OBJECT

private slots:
    // Qt Test calls `init` before each test function and `cleanup` after it, so every test starts
    // from a newly shown window.
    void init();
    void cleanup();

    void roadOfOneGameToAWinAndBeyond();
    void newGameOnTheSettingsTabRightAfterStartUp();
    void everyEntryToThePlayTabStartsANewGame();
    // The `_data` slot supplies the rows; Qt Test runs the function of the same name once per row.
    void levelChangeTakesEffectAtTheNextGame_data();
    void levelChangeTakesEffectAtTheNextGame();
    void clickingTheCheckedLevelOrTheSelectedTabDoesNothing();
    void rejectedEntriesLeaveTheGameAsItWas_data();
    void rejectedEntriesLeaveTheGameAsItWas();
    void keyboardAlonePlaysAGame();
    void arrowKeysWalkTheLevelsRound();
    void enterInTheEntryBoxDoesNothing();
    void newGameKeyNeedsNoModifiersAndNoOpenBox();
    void exitClosesTheWindow();
    void aMegabytePasteIsJudgedOrRefused();
    void aFailingHandlerIsShownAndPlayGoesOn();
    void everyLevelButtonOfTheDescriptionChoosesItsLevel();
    void everyCommandOfTheDescriptionRunsFromTheMenuAndItsShortcut();

private:
    // Reads each row's text from its column-0 item, in row order, for whole-history comparisons.
    QStringList historyLines() const;
    QLabel *hint() const { return control<QLabel>("Label2"); }
    QLabel *answerLabel() const { return control<QLabel>("Label3"); }
    // Passes a layout coordinate through the form's scale, so position checks hold at any screen
    // scale.
    int scaled(int layoutPixels) const { return form->layoutScale()(layoutPixels); }

    void clickTab(int index);
    void clickLevel(const char *radioButton);
    void guess(const QString &entry);
    QWidget *focused() const { return QApplication::focusWidget(); }
    // Keys go to whichever widget holds focus, as a player's keys would, so these tests check the
    // focus order too.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), static_cast<Qt::Key>(key), modifiers);
    }

};

void FormBehaviourTest::init()
{
    showForm();
}

void FormBehaviourTest::cleanup()
{
    closeForm();
}

QStringList FormBehaviourTest::historyLines() const
{
    QStringList lines;
    for (int row = 0; row < history()->rowCount(); ++row)
        lines << history()->item(row, 0)->text();
    return lines;
}

// Clicking the tab's centre makes the tab bar change the current page as a mouse click would, so
// the form's own tab handlers run.
void FormBehaviourTest::clickTab(int index)
{
    QTabBar *strip = pages()->tabBar();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(index).center());
}

void FormBehaviourTest::clickLevel(const char *radioButton)
{
    auto *button = control<QRadioButton>(radioButton);
    // The click lands 6 pixels from the left and halfway down, which falls inside the button
    // whatever the width of its text.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void FormBehaviourTest::guess(const QString &entry)
{
    auto *edit = control<QLineEdit>("Edit1");
    QTest::mouseClick(edit, Qt::LeftButton);
    // Ctrl+A selects the old text so the typed entry replaces it rather than being appended to it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // An empty entry types nothing, so Delete is needed to clear the selected old text; otherwise
    // the previous guess would be submitted again.
    if (entry.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, entry);
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
}

void FormBehaviourTest::roadOfOneGameToAWinAndBeyond()
{
    auto *button = control<QPushButton>("Button1");
    // Before the first game the guess button is disabled.
    QVERIFY(!button->isEnabled());

    clickTab(0);
    // Entering the play tab starts a game, and its single box carries the application's name as
    // its title.
    QCOMPARE(boxes->texts(), QStringList{kNewGame});
    QCOMPARE(boxes->boxes.first().title, QApplication::applicationName());
    QVERIFY(button->isEnabled());
    const int secret = form->gameState().secret;
    // At the default level the secret is drawn from 100 to 998; 999 is never drawn, matching the
    // bound checks in the level test.
    QVERIFY(secret >= 100 && secret <= 998);
    QCOMPARE(hint()->text(), QStringLiteral("Введите первый вопрос!"));
    QCOMPARE(answerLabel()->text(), shown(expected::openingAnswer()));

    guess(swappedGuess(secret));
    QCOMPARE(hint()->text(), QStringLiteral("Подсказка:"));
    // After a judged guess the hint moves to a new left edge; the positions are compared in scaled
    // layout pixels.
    QCOMPARE(hint()->x(), scaled(70));
    QCOMPARE(answerLabel()->text(), shown(expected::answer(3, 1)));
    QCOMPARE(answerLabel()->x(), scaled(16));
    QCOMPARE(historyLines(), QStringList{historyLine(1, swappedGuess(secret), 1, 2)});

    // Leading blanks, a plus sign and a leading zero still read as the same number, and the
    // history line shows the number without them.
    guess(QStringLiteral("  +0%1").arg(swappedGuess(secret)));  // the same number, typed otherwise
    QCOMPARE(history()->rowCount(), 2);
    QCOMPARE(history()->item(1, 0)->text(), historyLine(2, swappedGuess(secret), 1, 2));
    QVERIFY(history()->selectedItems().isEmpty());

    // Guessing the secret wins. The win adds no history line: two lines before it give
    // `congratulations(2)`, and the row count stays at 2.
    guess(QString::number(secret));
    QCOMPARE(hint()->text(), kWon);
    QCOMPARE(hint()->x(), scaled(65));
    QCOMPARE(answerLabel()->text(), shown(expected::congratulations(2)));
    QCOMPARE(answerLabel()->x(), scaled(26));
    // The congratulation text takes exactly two text lines at this left edge.
    QCOMPARE(answerLabel()->height(), 2 * answerLabel()->fontMetrics().height());
    QCOMPARE(history()->rowCount(), 2);
    QVERIFY(button->isEnabled());
    // A win opens no box of its own; the only box is still the one from the start of the game.
    QCOMPARE(boxes->boxes.size(), 1);

    // The game goes on against the same secret, numbered on; the answer label
    // keeps its new left edge and, now narrower, wraps into more lines.
    guess(swappedGuess(secret));
    // After a win, another guess is judged against the same secret and numbered 3, after the two
    // history lines.
    QCOMPARE(form->gameState().secret, secret);
    QCOMPARE(history()->item(2, 0)->text(), historyLine(3, swappedGuess(secret), 1, 2));
    QCOMPARE(hint()->text(), QStringLiteral("Подсказка:"));
    QCOMPARE(answerLabel()->x(), scaled(26));
    QVERIFY(answerLabel()->height() > 3 * answerLabel()->fontMetrics().height());
    QVERIFY(answerLabel()->geometry().bottom() < control<QWidget>("GroupBox2")->height());
}

void FormBehaviourTest::newGameOnTheSettingsTabRightAfterStartUp()
{
    // F2 before any game: focus starts on the tab bar with the settings page current. The game is
    // reset (the button becomes enabled and the secret stays 0), but there is no box and the page
    // does not change.
    press(Qt::Key_F2);
    QVERIFY(boxes->boxes.isEmpty());
    QCOMPARE(history()->rowCount(), 0);
    QVERIFY(control<QPushButton>("Button1")->isEnabled());
    QCOMPARE(form->gameState().secret, 0);
    QCOMPARE(pages()->currentIndex(), 1);

    clickTab(0);
    QCOMPARE(boxes->texts(), QStringList{kNewGame});
    QVERIFY(form->gameState().secret >= 100);
}

void FormBehaviourTest::everyEntryToThePlayTabStartsANewGame()
{
    clickTab(0);
    guess(QStringLiteral("999"));
    const int firstSecret = form->gameState().secret;
    const QString hintBefore = hint()->text();
    const QString answerBefore = answerLabel()->text();

    // Leaving the play tab pauses the game: no box, no change to the history or the button.
    clickTab(1);  // paused: nothing happens, the button stays enabled
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(history()->rowCount(), 1);
    QVERIFY(control<QPushButton>("Button1")->isEnabled());

    clickTab(0);
    QCOMPARE(boxes->texts(), (QStringList{kNewGame, kNewGame}));
    // Re-entering the play tab starts a fresh game, with an empty history and the attempts counter
    // back at 0.
    QCOMPARE(history()->rowCount(), 0);
    QCOMPARE(form->gameState().attempts, 0);
    QVERIFY(form->gameState().secret != firstSecret);  // the clock moved on
    // A new game keeps the hint and answer texts from the previous game.
    QCOMPARE(hint()->text(), hintBefore);
    QCOMPARE(answerLabel()->text(), answerBefore);

    guess(QStringLiteral("999"));
    // Numbering restarts with the new game, so its first line begins "1) ".
    QCOMPARE(history()->item(0, 0)->text().left(3), QStringLiteral("1) "));
}

void FormBehaviourTest::levelChangeTakesEffectAtTheNextGame_data()
{
    QTest::addColumn<QString>("radioButton");
    QTest::addColumn<QString>("rangeText");
    // The expected x of the range label, in unscaled layout pixels.
    QTest::addColumn<int>("rangeLeft");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    // `low` and `high` are the bounds shown in the range text; guesses at either bound are
    // accepted.
    QTest::newRow("lowest") << "RadioButton1" << "от 10 до 99" << 98 << 10 << 99;
    QTest::newRow("highest") << "RadioButton6" << "от 1000000 до 9999999" << 72 << 1000000 << 9999999;
}

void FormBehaviourTest::levelChangeTakesEffectAtTheNextGame()
{
    QFETCH(QString, radioButton);
    QFETCH(QString, rangeText);
    QFETCH(int, rangeLeft);
    QFETCH(int, low);
    QFETCH(int, high);

    clickTab(0);
    const int runningSecret = form->gameState().secret;
    clickTab(1);
    // The level is changed on the settings page while a game is running.
    clickLevel(radioButton.toLatin1().constData());
    auto *range = control<QLabel>("Label5");
    QCOMPARE(range->text(), rangeText);
    QCOMPARE(range->x(), scaled(rangeLeft));
    // The range label is exactly as wide as its text.
    QCOMPARE(range->width(), range->fontMetrics().horizontalAdvance(rangeText));
    // A level change leaves the running game alone: the same secret and no new box. The new level
    // applies only to the next game.
    QCOMPARE(form->gameState().secret, runningSecret);
    QCOMPARE(boxes->boxes.size(), 1);

    clickTab(0);
    const int secret = form->gameState().secret;
    // The upper bound is exclusive here, as at the default level: for the lowest level, 99 is
    // never drawn.
    QVERIFY(secret >= low && secret < high);
    QCOMPARE(QString::number(secret).size(), QString::number(low).size());

    guess(QString::number(low - 1));
    guess(QString::number(high + 1));
    // The first two boxes are the starts of the two games, so the boxes from index 2 on are the
    // two refusals.
    QCOMPARE(boxes->texts().mid(2), (QStringList{kOutOfRange, kOutOfRange}));
    guess(QString::number(low));
    guess(QString::number(high));
    // The guess at `high` never wins, so it always adds a line. Guessing `low` wins only when the
    // secret equals `low`, and a win adds no line. Example: secret 10 gives 1 row; secret 57 gives
    // 2 rows.
    QCOMPARE(history()->rowCount(), secret == low ? 1 : 2);
}

void FormBehaviourTest::clickingTheCheckedLevelOrTheSelectedTabDoesNothing()
{
    // Clicking the settings tab, which is already current, starts nothing: no box, and the button
    // stays disabled.
    clickTab(1);
    QVERIFY(boxes->boxes.isEmpty());
    QVERIFY(!control<QPushButton>("Button1")->isEnabled());

    clickLevel("RadioButton6");
    // The marker shows whether the level handler ran again: any run would rewrite the range text.
    control<QLabel>("Label5")->setText(QStringLiteral("marker"));
    clickLevel("RadioButton6");  // already checked: its handler does not run again
    QCOMPARE(control<QLabel>("Label5")->text(), QStringLiteral("marker"));
    QVERIFY(control<QRadioButton>("RadioButton6")->isChecked());
}

void FormBehaviourTest::rejectedEntriesLeaveTheGameAsItWas_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QMessageBox::Icon>("icon");
    // Entries that cannot be read as a number get a critical box; an out-of-range number and the
    // cheat word get a box with no icon.
    QTest::newRow("letters") << "abc" << "'abc' is not a valid integer value." << QMessageBox::Critical;
    QTest::newRow("empty") << "" << "'' is not a valid integer value." << QMessageBox::Critical;
    QTest::newRow("trailing blank") << "123 " << "'123 ' is not a valid integer value." << QMessageBox::Critical;
    QTest::newRow("markup stays text") << "<b>1</b>" << "'<b>1</b>' is not a valid integer value." << QMessageBox::Critical;
    QTest::newRow("out of range") << "-5" << kOutOfRange << QMessageBox::NoIcon;
    QTest::newRow("cheat word") << "zulbak" << "SECRET" << QMessageBox::NoIcon;
}

void FormBehaviourTest::rejectedEntriesLeaveTheGameAsItWas()
{
    QFETCH(QString, entry);
    QFETCH(QString, boxText);
    QFETCH(QMessageBox::Icon, icon);

    clickTab(0);
    // A first judged guess sets the hint to «Подсказка:» and gives the test a game state and
    // history to compare against afterwards.
    guess(QStringLiteral("999"));
    const GameState before = form->gameState();
    const QString answerBefore = answerLabel()->text();
    const QStringList historyBefore = historyLines();
    if (boxText == QLatin1String("SECRET"))
        boxText = QString::number(before.secret);

    guess(entry);
    // Two boxes in all: the start of the game and this refusal.
    QCOMPARE(boxes->boxes.size(), 2);
    QCOMPARE(boxes->boxes.last().text, boxText);
    QCOMPARE(boxes->boxes.last().icon, icon);
    QCOMPARE(boxes->boxes.last().title, QApplication::applicationName());
    QCOMPARE(hint()->text(), QStringLiteral("Подсказка:"));
    QCOMPARE(answerLabel()->text(), answerBefore);
    QCOMPARE(historyLines(), historyBefore);
    QCOMPARE(form->gameState().attempts, before.attempts);
    QCOMPARE(form->gameState().guessText, before.guessText);
    // A refused entry stays in the entry box unchanged.
    QCOMPARE(control<QLineEdit>("Edit1")->text(), entry);

    guess(QStringLiteral("999"));  // and play goes on
    QCOMPARE(history()->rowCount(), 2);
}

void FormBehaviourTest::keyboardAlonePlaysAGame()
{
    // At start-up the focus is on the tab bar.
    QCOMPARE(focused(), pages()->tabBar());
    // Ctrl+Tab switches to the play tab, which starts a game and moves the focus to the entry box.
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages()->currentIndex(), 0);
    QCOMPARE(boxes->texts(), QStringList{kNewGame});
    auto *edit = control<QLineEdit>("Edit1");
    TRY_COMPARE(focused(), edit);
    // The entry's "0" is selected on arrival, so the typed digits replace it.
    QCOMPARE(edit->selectedText(), QStringLiteral("0"));

    const int secret = form->gameState().secret;
    QTest::keyClicks(edit, swappedGuess(secret));
    // Tab order on the play page: entry box, then history, then the guess button.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), history());
    press(Qt::Key_Tab);
    QCOMPARE(focused(), control<QPushButton>("Button1"));
    // Space and Return each press the focused button, and each press judges the same entry once
    // more.
    press(Qt::Key_Space);
    QCOMPARE(history()->rowCount(), 1);
    press(Qt::Key_Return);
    QCOMPARE(history()->rowCount(), 2);

    // Tab goes round from the button to the tab bar and back into the entry box, which again
    // selects its whole text.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), pages()->tabBar());
    press(Qt::Key_Tab);
    QCOMPARE(focused(), edit);
    QCOMPARE(edit->selectedText(), swappedGuess(secret));
    QTest::keyClicks(edit, QString::number(secret));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    QCOMPARE(hint()->text(), kWon);

    // Ctrl+Shift+Tab goes round to the settings tab and onto the checked level.
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages()->currentIndex(), 1);
    TRY_COMPARE(focused(), control<QRadioButton>("RadioButton2"));
    QCOMPARE(boxes->boxes.size(), 1);

    // The arrows on the tab strip select the play tab again: a new game.
    pages()->tabBar()->setFocus();
    // Left on the tab bar selects the play tab, which starts a new game and clears the history.
    press(Qt::Key_Left);
    QCOMPARE(pages()->currentIndex(), 0);
    QCOMPARE(boxes->texts(), (QStringList{kNewGame, kNewGame}));
    TRY_COMPARE(focused(), pages()->tabBar());
    QCOMPARE(history()->rowCount(), 0);
}

void FormBehaviourTest::arrowKeysWalkTheLevelsRound()
{
    // One Tab from the tab bar reaches the checked level, which at start-up is RadioButton2.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), control<QRadioButton>("RadioButton2"));
    press(Qt::Key_Down);
    QCOMPARE(focused(), control<QRadioButton>("RadioButton3"));
    QVERIFY(control<QRadioButton>("RadioButton3")->isChecked());
    QCOMPARE(control<QLabel>("Label5")->text(), QStringLiteral("от 1000 до 9999"));
    QCOMPARE(control<QLabel>("Label5")->x(), scaled(88));

    press(Qt::Key_Up);
    press(Qt::Key_Up);
    // The three Ups go 3, 2, 1 and then wrap round to 6.
    press(Qt::Key_Up);  // from the first round to the last
    QVERIFY(control<QRadioButton>("RadioButton6")->isChecked());
    QCOMPARE(control<QLabel>("Label5")->text(), QStringLiteral("от 1000000 до 9999999"));
    // Right from the last level wraps round to the first.
    press(Qt::Key_Right);
    QVERIFY(control<QRadioButton>("RadioButton1")->isChecked());
    QCOMPARE(control<QLabel>("Label5")->text(), QStringLiteral("от 10 до 99"));

    // Only the checked level is a tab stop.
    press(Qt::Key_Tab);
    QCOMPARE(focused(), pages()->tabBar());
    press(Qt::Key_Tab);
    QCOMPARE(focused(), control<QRadioButton>("RadioButton1"));

    // A game started after the change draws a two-digit secret from the lowest level's range.
    press(Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(QString::number(form->gameState().secret).size() == 2);
}

void FormBehaviourTest::enterInTheEntryBoxDoesNothing()
{
    clickTab(0);
    auto *edit = control<QLineEdit>("Edit1");
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("999"));
    // Neither Return nor Enter in the entry box submits the guess; only the button does.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    QCOMPARE(history()->rowCount(), 0);
    QCOMPARE(hint()->text(), QStringLiteral("Введите первый вопрос!"));
    QCOMPARE(boxes->boxes.size(), 1);
}

void FormBehaviourTest::newGameKeyNeedsNoModifiersAndNoOpenBox()
{
    clickTab(0);
    guess(QStringLiteral("999"));
    TRY_VERIFY(form->isActiveWindow());
    // F2 held with Shift, Ctrl or Alt starts no game.
    for (const Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        QTest::keyClick(control<QLineEdit>("Edit1"), Qt::Key_F2, modifier);
    QCOMPARE(history()->rowCount(), 1);
    QCOMPARE(boxes->boxes.size(), 1);

    // While a box is open the window takes no input: F2 then starts nothing.
    boxes->whileOpen = [this](MessageDialog &) { QTest::keyClick(form, Qt::Key_F2); };
    QTest::keyClick(control<QLineEdit>("Edit1"), Qt::Key_F2);
    boxes->whileOpen = nullptr;
    QCOMPARE(boxes->texts(), (QStringList{kNewGame, kNewGame}));
    QCOMPARE(history()->rowCount(), 0);
}

void FormBehaviourTest::exitClosesTheWindow()
{
    clickTab(0);
    // The trigger is queued for the event loop that `exec` runs, so the window closes inside that
    // loop.
    QTimer::singleShot(0, control<QAction>("N4"), &QAction::trigger);
    // Closing the last window ends `exec` with code 0; it does not hang waiting for a question to
    // be answered.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form->isVisible());
    QCOMPARE(boxes->boxes.size(), 1);  // no question asked
}

// A paste of a megabyte goes into the entry whole and is judged like any
// entry; the error box shows its beginning and its end.
void FormBehaviourTest::aMegabytePasteIsJudgedOrRefused()
{
    clickTab(0);
    auto *edit = control<QLineEdit>("Edit1");
    // Sets the clipboard, selects all and pastes with Ctrl+V, then checks that the entry kept
    // every character before submitting it.
    const auto paste = [this, edit](const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text().size(), text.size());
        QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
    };
    // 1 << 20 is 1048576 characters.
    constexpr int megabyte = 1 << 20;

    const QString swapped = swappedGuess(form->gameState().secret);
    // Leading zeros do not change the number, so a megabyte of zeros in front of the swapped guess
    // is judged as that guess.
    paste(QString(megabyte, QLatin1Char('0')) + swapped);
    QCOMPARE(historyLines(), QStringList{historyLine(1, swapped, 1, 2)});

    // A megabyte of sevens cannot be read as an integer and is refused.
    paste(QString(megabyte, QLatin1Char('7')));
    QCOMPARE(boxes->boxes.size(), 2);
    const QString shown = boxes->boxes.last().text;
    // The box shows the entry's beginning and end joined by an ellipsis (U+2026), keeping its text
    // under 2100 characters.
    QVERIFY(shown.size() < 2100);
    QVERIFY(shown.startsWith(QStringLiteral("'777")));
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(shown.endsWith(QStringLiteral("777' is not a valid integer value.")));
    QCOMPARE(history()->rowCount(), 1);
}

// The handler's call into the game is where a failure is caught: what the
// handler did before it stays done, nothing else changes, and play goes on.
void FormBehaviourTest::aFailingHandlerIsShownAndPlayGoesOn()
{
    FailingRandom failingRandom;
    // The window is rebuilt on the local `failingRandom`, so the secret is 123 from the first game
    // on.
    delete form;
    form = new TForm1(failingRandom);
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    clickTab(0);
    // One judged guess, so attempts is 1 when F2 later fails.
    guess(QStringLiteral("132"));

    failingRandom.failing = true;
    TRY_VERIFY(form->isActiveWindow());
    // F2 empties the history and then fails at the draw. A critical box shows the message, while
    // the secret and the attempts count keep their values from before the failure.
    QTest::keyClick(control<QLineEdit>("Edit1"), Qt::Key_F2);
    QCOMPARE(boxes->texts(), (QStringList{kNewGame, kNewGame, QStringLiteral("Сбой генератора.")}));
    QCOMPARE(boxes->boxes.last().icon, QMessageBox::Critical);
    QCOMPARE(history()->rowCount(), 0);  // emptied before the failure
    QCOMPARE(form->gameState().secret, 123);
    QCOMPARE(form->gameState().attempts, 1);

    failingRandom.failing = false;
    guess(QStringLiteral("123"));
    QCOMPARE(hint()->text(), kWon);
    // The winning guess follows one judged guess, so the answer is `congratulations(1)`.
    QCOMPARE(answerLabel()->text(), shown(expected::congratulations(1)));
    // The window is deleted here, while `failingRandom` still exists, and the null pointer leaves
    // nothing for cleanup to close.
    delete form;
    form = nullptr;
}

// The window binds the level buttons as the description lists them: each
// one, clicked, shows its level's range where the range is shown.
void FormBehaviourTest::everyLevelButtonOfTheDescriptionChoosesItsLevel()
{
    const auto *range = control<QLabel>(form::control(form::kRangeLabel).id.data());
    // The same index selects a level's button in the description and its range and position in
    // `kLevels`.
    for (std::size_t level = 0; level < form::kLevelButtons.size(); ++level) {
        const char *id = form::control(form::kLevelButtons[level]).id.data();
        clickLevel(id);
        QVERIFY2(control<QRadioButton>(id)->isChecked(), id);
        // The range text is converted with its explicit size, so it needs no terminating null.
        QCOMPARE(range->text(), QString::fromUtf8(kLevels[level].rangeText.data(),
                                                  static_cast<qsizetype>(kLevels[level].rangeText.size())));
        QCOMPARE(range->x(), scaled(kLevels[level].rangeLeft));
    }
}

// The window binds the menu's commands as the description lists them: each
// stands in the menu with its text and shortcut, and runs from both.
void FormBehaviourTest::everyCommandOfTheDescriptionRunsFromTheMenuAndItsShortcut()
{
    // What a command visibly does to a window just opened.
    const auto done = [this](form::Command command) {
        switch (command) {
        case form::Command::NewGame:
            // A freshly opened window has a disabled guess button, so an enabled button shows that
            // a new game has run.
            return control<QPushButton>(form::control(form::kGuessButton).id.data())->isEnabled();
        case form::Command::Exit:
            return !form->isVisible();
        case form::Command::None:
            break;
        }
        // A command with no check here aborts the run rather than passing unchecked.
        qFatal("no check for the command %d", static_cast<int>(command));
    };
    // Each run starts from a new window, so the effect of the previous run, such as an enabled
    // button or a closed window, cannot make the next check pass.
    const auto freshWindow = [this] {
        delete form;
        form = new TForm1(random);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    };
    for (const form::MenuItem &item : form::kMenuItems) {
        // Items with no command are not checked.
        if (item.command == form::Command::None)
            continue;
        freshWindow();
        auto *action = control<QAction>(item.id.data());
        // The command's action must stand in the first menu of the menu bar.
        const QList<QAction *> menu = form->menuBar()->actions().first()->menu()->actions();
        QVERIFY2(menu.contains(action), item.id.data());
        QCOMPARE(action->text(), QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size())));
        const QKeySequence shortcut(QString::fromLatin1(item.shortcut.data(), static_cast<qsizetype>(item.shortcut.size())));
        QCOMPARE(action->shortcut(), shortcut);
        // The command's effect must be absent before the trigger, so the check after it proves
        // that the command caused it.
        QVERIFY2(!done(item.command), item.id.data());
        action->trigger();
        QVERIFY2(done(item.command), item.id.data());
        // An item without a shortcut is checked from the menu only.
        if (item.shortcut.empty())
            continue;
        freshWindow();
        // The shortcut is sent to a second fresh window and must have the same effect as the menu
        // trigger.
        QTest::keySequence(form, shortcut);
        QVERIFY2(done(item.command), item.id.data());
    }
}

APPLICATION_TEST_MAIN(FormBehaviourTest)
#include "tst_form_behaviour.moc"
