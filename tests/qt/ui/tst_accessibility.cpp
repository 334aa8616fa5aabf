// SPDX-License-Identifier: MIT
#include "application_test_main.h"
#include "box_answerer.h"
#include "expected_texts.h"
#include "form_test.h"
#include "random_source.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

struct Announcement {
    QObject *object;
    QString name;
};
QList<Announcement> announcements;
// What a notification said each time it was shown: a screen reader speaks it then.
QStringList notified;
// The history table's changes of children, as a screen reader is told of
// them: "added" with the child's role and name.
QStringList historyChildChanges;
QObject *historyTable = nullptr;
// What each focus event names, as a screen reader reads the focus.
QStringList focusedNames;

void recordNameChanges(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::NameChanged)
        announcements.append({event->object(), event->accessibleInterface()->text(QAccessible::Name)});
    if (event->type() == QAccessible::ObjectShow && event->accessibleInterface()->role() == QAccessible::Notification)
        notified.append(event->accessibleInterface()->text(QAccessible::Name));
    QAccessibleInterface *source = event->accessibleInterface();
    if (event->type() == QAccessible::Focus)
        focusedNames.append(source->text(QAccessible::Name));
    if (event->type() == QAccessible::ObjectCreated && source->parent() && source->parent()->object() == historyTable)
        historyChildChanges.append(QStringLiteral("added %1 %2").arg(source->role()).arg(source->text(QAccessible::Name)));
}

QAccessibleInterface *interfaceOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString accessibleName(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

} // namespace

// What a screen reader finds in the window, through Qt's accessibility interface.
class AccessibilityTest : public FormTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlHasAName_data();
    void everyControlHasAName();
    void tabsAreNamed();
    void answerAndHintAnnounceTheirChanges();
    void historyLinesAreReadableItems();
    void historyLinesComeAndGoAsTheTablesChildren();
    void theHistoryIsNamedOnceAndItsCurrentLineFocused();
    void everyJudgedGuessIsNotifiedWithItsLine();
    void aWinIsNotifiedAndAFailureIsNot();
    void aFailedEntryLeavesNothingToTellWithTheNextGuess();
    void boxesAreAlerts();
    void thePageStackIsNoLayeredPane();
    void theHistoryGroupIsNamedAsItsTable();
    void levelsAreDescribedByTheCaptionAndTheRange();

private:
    void startGame();
    void guess(const QString &entry);

    ClockSeededRandom random{[] { return std::uint64_t{3}; }};
    BoxAnswerer *boxes = nullptr;
    QAccessible::UpdateHandler previousHandler = nullptr;
};

void AccessibilityTest::init()
{
    boxes = new BoxAnswerer;
    form = new TForm1(random);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QAccessible::setActive(true);
    announcements.clear();
    notified.clear();
    historyChildChanges.clear();
    historyTable = control<QTableWidget>("ListBox1");
    focusedNames.clear();
    previousHandler = QAccessible::installUpdateHandler(recordNameChanges);
}

void AccessibilityTest::cleanup()
{
    QAccessible::installUpdateHandler(previousHandler);
    delete form;
    delete boxes;
}

void AccessibilityTest::startGame()
{
    auto *pages = control<QTabWidget>("PageControl1");
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(0).center());
}

void AccessibilityTest::guess(const QString &entry)
{
    control<QLineEdit>("Edit1")->setText(entry);
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
}

void AccessibilityTest::everyControlHasAName_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("entry box, by its caption") << "Edit1" << "Введите вопрос-число:";
    QTest::newRow("history, by its group") << "ListBox1" << "Заданые вопросы:";
    QTest::newRow("button") << "Button1" << "Принять";
    QTest::newRow("hint") << "Label2" << "Введите первый вопрос!";
    QTest::newRow("answer") << "Label3" << shown(expected::openingAnswer());
    QTest::newRow("answer group") << "GroupBox2" << "Ответ:";
    QTest::newRow("levels caption") << "Label4" << "Выберите уровень сложность:";
    QTest::newRow("lowest level") << "RadioButton1" << "Тренировочный";
    QTest::newRow("default level") << "RadioButton2" << "Очень легкий";
    QTest::newRow("highest level") << "RadioButton6" << "Очень сложный";
    QTest::newRow("description") << "GroupBox3" << "Описание:";
    QTest::newRow("range") << "Label5" << "от 100 до 999";
}

void AccessibilityTest::everyControlHasAName()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QCOMPARE(accessibleName(form->findChild<QWidget *>(control)).trimmed(), name);
}

void AccessibilityTest::tabsAreNamed()
{
    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(control<QTabWidget>("PageControl1")->tabBar());
    QVERIFY(strip);
    QStringList tabs;
    for (int i = 0; i < strip->childCount(); ++i)
        if (strip->child(i)->role() == QAccessible::PageTab)
            tabs << strip->child(i)->text(QAccessible::Name);
    QCOMPARE(tabs, (QStringList{QStringLiteral("Игра"), QStringLiteral("Настройки")}));
}

void AccessibilityTest::answerAndHintAnnounceTheirChanges()
{
    QVERIFY2(QAccessible::isActive(), "run with an accessibility bus (with_accessibility_bus.sh)");
    startGame();
    QString reversed = QString::number(form->gameState().secret);
    std::reverse(reversed.begin(), reversed.end());
    guess(reversed);  // all three digits, one in its place: a new answer text
    QStringList hint;
    QStringList answer;
    for (const Announcement &announcement : announcements) {
        if (announcement.object == control<QLabel>("Label2"))
            hint << announcement.name;
        if (announcement.object == control<QLabel>("Label3"))
            answer << announcement.name;
    }
    QCOMPARE(hint, QStringList{QStringLiteral("Подсказка:")});
    QCOMPARE(answer.size(), 1);
    QCOMPARE(answer.first(), shown(expected::answer(3, 1)));
    QCOMPARE(answer.first(), control<QLabel>("Label3")->text());
}

void AccessibilityTest::historyLinesAreReadableItems()
{
    startGame();
    const QString secret = QString::number(form->gameState().secret);
    QString reversed = secret;
    std::reverse(reversed.begin(), reversed.end());  // the middle digit in its place
    const QString rotated = secret.mid(1) + secret.front();  // every digit out of its place
    guess(reversed);
    guess(QStringLiteral("0"));  // a message, no line
    guess(rotated);

    auto *history = control<QTableWidget>("ListBox1");
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(history);
    QVERIFY(list);
    QStringList read;
    for (int i = 0; i < list->childCount(); ++i)
        if (list->child(i)->role() == QAccessible::Cell)
            read << list->child(i)->text(QAccessible::Name);
    QCOMPARE(read.size(), history->rowCount());
    QCOMPARE(read.size(), 2);
    QCOMPARE(read, (QStringList{shown(expected::historyLine(1, reversed.toStdString(), 1, 2)),
                                shown(expected::historyLine(2, rotated.toStdString(), 0, 3))}));
}

// Orca 48 reads a table's row count once and keeps it until the table tells
// of a child added or removed; Qt's row events alone leave it naming the
// count of an empty history. Each line is told as it comes, and the emptied
// table tells of the child it keeps, its column header, once.
void AccessibilityTest::historyLinesComeAndGoAsTheTablesChildren()
{
    const auto added = [](QAccessible::Role role, const QString &name) {
        return QStringLiteral("added %1 %2").arg(role).arg(name);
    };
    const QString header = control<QTableWidget>("ListBox1")->horizontalHeaderItem(0)->text();
    startGame();
    QCOMPARE(historyChildChanges, QStringList{added(QAccessible::ColumnHeader, header)});
    historyChildChanges.clear();
    const QString secret = QString::number(form->gameState().secret);
    const QString rotated = secret.mid(1) + secret.front();  // every digit out of its place
    guess(rotated);
    guess(QStringLiteral("0"));  // a message, no line
    guess(rotated);
    const auto line = [&rotated](int attempt) { return shown(expected::historyLine(attempt, rotated.toStdString(), 0, 3)); };
    QCOMPARE(historyChildChanges, (QStringList{added(QAccessible::Cell, line(1)), added(QAccessible::Cell, line(2))}));
    historyChildChanges.clear();
    form->findChild<QAction *>(QStringLiteral("N2"))->trigger();  // «Новая игра»
    QCOMPARE(control<QTableWidget>("ListBox1")->rowCount(), 0);
    QCOMPARE(historyChildChanges, QStringList{added(QAccessible::ColumnHeader, header)});
}

// Orca 48 reads a control's help text after its name. Qt's own table
// interface gives the table's name as its help text, so the name was heard
// twice; and Orca 48 takes a focused table with a selection for its selected
// line, read without the table's name. The history's help text is its own,
// it offers no selection to be taken for it, and each line that becomes
// current is still the focus a screen reader reads.
void AccessibilityTest::theHistoryIsNamedOnceAndItsCurrentLineFocused()
{
    auto *history = control<QTableWidget>("ListBox1");
    QAccessibleInterface *table = interfaceOf(history);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Заданые вопросы:"));
    QCOMPARE(table->text(QAccessible::Help), history->whatsThis());
    QVERIFY(table->text(QAccessible::Help).isEmpty());
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QVERIFY(!table->selectionInterface());
#endif
    startGame();
    const QString secret = QString::number(form->gameState().secret);
    const QString rotated = secret.mid(1) + secret.front();  // every digit out of its place
    for (int time = 0; time < 3; ++time)
        guess(rotated);
    QCOMPARE(table->tableInterface()->rowCount(), 3);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    history->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([history] { return history->hasFocus(); }));
    focusedNames.clear();
    history->setCurrentCell(1, 0);
    history->setCurrentCell(2, 0);
    const auto line = [&rotated](int attempt) { return shown(expected::historyLine(attempt, rotated.toStdString(), 0, 3)); };
    QCOMPARE(focusedNames, (QStringList{line(2), line(3)}));
    QAccessibleInterface *current = table->tableInterface()->cellAt(2, 0);
    QVERIFY(current->state().focused);
    QVERIFY(current->state().selected);
    QCOMPARE(current->parent(), table);
    QCOMPARE(table->child(table->indexOfChild(current)), current);
    QCOMPARE(current->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
             table->text(QAccessible::Name));
}

// The same answer twice, and the same guess twice, are news each time.
void AccessibilityTest::everyJudgedGuessIsNotifiedWithItsLine()
{
    startGame();
    notified.clear();
    const QString secret = QString::number(form->gameState().secret);
    const QString rotated = secret.mid(1) + secret.front();  // every digit out of its place
    for (int time = 0; time < 2; ++time)
        guess(rotated);
    QCOMPARE(notified.size(), 2);
    const QString answer = shown(expected::answer(3, 0));
    const auto line = [&rotated](int attempt) { return shown(expected::historyLine(attempt, rotated.toStdString(), 0, 3)); };
    QCOMPARE(notified.at(0), QStringLiteral("Подсказка:\n") + answer + QLatin1Char('\n') + line(1));
    QCOMPARE(notified.at(1), answer + QLatin1Char('\n') + line(2));
}

void AccessibilityTest::aWinIsNotifiedAndAFailureIsNot()
{
    startGame();
    guess(QString::number(form->gameState().secret));
    guess(QStringLiteral("abc"));  // the error box tells of it
    QCOMPARE(notified, (QStringList{shown(std::string(expected::kWon)) + QLatin1Char('\n') + shown(expected::congratulations(0))}));
    QCOMPARE(boxes->texts().last(), QStringLiteral("'abc' is not a valid integer value."));
}

// A guess that fails to convert has set «Подсказка:» before it failed; the
// error box tells of the failure, and the next guess tells only its own news,
// not that hint again.
void AccessibilityTest::aFailedEntryLeavesNothingToTellWithTheNextGuess()
{
    startGame();
    notified.clear();
    guess(QStringLiteral("abc"));
    QCOMPARE(boxes->texts().last(), QStringLiteral("'abc' is not a valid integer value."));
    QCOMPARE(notified, QStringList{});
    const QString secret = QString::number(form->gameState().secret);
    guess(secret.mid(1) + secret.front());
    auto *history = control<QTableWidget>("ListBox1");
    QCOMPARE(history->rowCount(), 1);
    QCOMPARE(notified, QStringList{control<QLabel>("Label3")->text() + QLatin1Char('\n') + history->item(0, 0)->text()});
}

// Orca reads every line of an alert, a bare number too, and of a dialog only
// lines of three words or more.
void AccessibilityTest::boxesAreAlerts()
{
    QAccessible::Role role = QAccessible::NoRole;
    boxes->whileOpen = [&role](MessageDialog &box) { role = interfaceOf(&box)->role(); };
    startGame();
    QCOMPARE(role, QAccessible::AlertMessage);
}

void AccessibilityTest::thePageStackIsNoLayeredPane()
{
    auto *stack = control<QTabWidget>("PageControl1")->findChild<QStackedWidget *>();
    QVERIFY(stack);
    QCOMPARE(interfaceOf(stack)->role(), QAccessible::Client);
    QCOMPARE(interfaceOf(stack)->childCount(), 2);
}

// A group that holds one control and has its name is read as that control's frame.
void AccessibilityTest::theHistoryGroupIsNamedAsItsTable()
{
    QAccessibleInterface *group = interfaceOf(control<QGroupBox>("GroupBox1"));
    QCOMPARE(group->childCount(), 1);
    QCOMPARE(group->text(QAccessible::Name), group->child(0)->text(QAccessible::Name));
    QCOMPARE(group->child(0)->object(), control<QTableWidget>("ListBox1"));
}

// The caption is in every level's description, and labels none: a label of
// a radio button is read twice by Orca 48, as its group's name and its own.
void AccessibilityTest::levelsAreDescribedByTheCaptionAndTheRange()
{
    auto *lowest = control<QRadioButton>("RadioButton1");
    auto *chosen = control<QRadioButton>("RadioButton2");
    for (QRadioButton *button : {lowest, chosen})
        QVERIFY(interfaceOf(button)->relations(QAccessible::Label).isEmpty());
    QCOMPARE(interfaceOf(lowest)->text(QAccessible::Description),
             QStringLiteral("Выберите уровень сложность: Компьютер загадывает число от 100 до 999"));
    QTest::mouseClick(lowest, Qt::LeftButton);
    for (const char *button : {"RadioButton1", "RadioButton6"})
        QCOMPARE(interfaceOf(control<QRadioButton>(button))->text(QAccessible::Description),
                 QStringLiteral("Выберите уровень сложность: Компьютер загадывает число от 10 до 99"));
}

APPLICATION_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
