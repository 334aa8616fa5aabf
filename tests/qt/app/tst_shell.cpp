// SPDX-License-Identifier: MIT
#include "application_test_main.h"
#include "box_answerer.h"
#include "message_boxes.h"
#include "application.h"

#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <stdexcept>

// The application object, its title and the two boxes it speaks through.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void titleFromTheExecutableName_data();
    void titleFromTheExecutableName();
    void theApplicationGoesByItsTitle();
    void messageBoxHasNoIconAndOneOkButton();
    void errorBoxHasTheStopIcon();
    void aFailureInAHandlerIsShownAndPlayGoesOn();
};

// The rule itself is the core's; here it meets Qt's case mapping.
void ShellTest::titleFromTheExecutableName_data()
{
    // Each row pairs a path with the title expected from it. The folders and the extension are
    // dropped, an all-capitals name such as "GAME.EXE" comes out as "Game", and a lower-case name
    // such as "my.game" keeps its case as "my".
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper case") << "C:\\Games\\GAME.EXE" << "Game";
    QTest::newRow("Cyrillic") << "D:\\ЦИФРЯНКА.EXE" << "Цифрянка";
    QTest::newRow("Unix folders") << "/usr/games/my.game" << "my";
}

void ShellTest::titleFromTheExecutableName()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(titleOfExecutable(path), title);
}

void ShellTest::theApplicationGoesByItsTitle()
{
    // The test's application takes its name from its own executable, here tst_shell, and carries a
    // window icon whose first size is 32 by 32.
    QCOMPARE(QApplication::applicationName(), QStringLiteral("tst_shell"));
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(QApplication::windowIcon().availableSizes().value(0), QSize(32, 32));
}

void ShellTest::messageBoxHasNoIconAndOneOkButton()
{
    BoxAnswerer answerer;
    QPoint centre;
    // The callback runs while the box is still open, so the box's centre can be recorded and
    // compared with the screen's below.
    answerer.whileOpen = [&centre](MessageDialog &box) { centre = box.frameGeometry().center(); };
    showMessageBox(QStringLiteral("Первая строка\nвторая <b>строка</b>"));

    QCOMPARE(answerer.boxes.size(), 1);
    const SeenBox &seen = answerer.boxes.first();
    QCOMPARE(seen.title, QApplication::applicationName());
    QCOMPARE(seen.text, QStringLiteral("Первая строка\nвторая <b>строка</b>"));
    // The markup in the text must show as written, so the box must use plain text rather than rich
    // text.
    QCOMPARE(seen.textFormat, Qt::PlainText);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(seen.okIsDefault);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The box's centre may lie up to four pixels from the centre of the screen's available area.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 4, "centred on the screen");
}

void ShellTest::errorBoxHasTheStopIcon()
{
    BoxAnswerer answerer;
    showErrorBox(QStringLiteral("'x' is not a valid integer value"));
    QCOMPARE(answerer.boxes.size(), 1);
    const SeenBox &seen = answerer.boxes.first();
    QCOMPARE(seen.title, QApplication::applicationName());
    // The error box adds a full stop to the text it is given.
    QCOMPARE(seen.text, QStringLiteral("'x' is not a valid integer value."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(seen.modality, Qt::ApplicationModal);
}

// Fails on every event of the given type, once with a standard exception
// and then with something else.
class FailingReceiver : public QObject {
public:
    // Counts the User events that reached the handler, including those that threw.
    int handled = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        // The first User event throws a standard exception and every later one throws an int, so
        // both kinds of failure leave the handler.
        if (handled++ == 0)
            throw std::runtime_error("Сбой в обработчике");
        throw 42;
    }
};

// A failure leaving an event handler is caught where events are dispatched:
// what the handler did before it stays done, and the program goes on.
void ShellTest::aFailureInAHandlerIsShownAndPlayGoesOn()
{
    BoxAnswerer answerer;
    FailingReceiver receiver;
    QEvent direct(QEvent::User);
    // One event is sent directly and one is posted and then processed, so a throwing handler is
    // met on both delivery paths.
    QCoreApplication::sendEvent(&receiver, &direct);
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::processEvents();

    // The standard exception's message is shown with a full stop added. The int carries no message
    // and shows as "Unknown failure."
    QCOMPARE(answerer.texts(), (QStringList{QStringLiteral("Сбой в обработчике."), QStringLiteral("Unknown failure.")}));
    QCOMPARE(answerer.boxes.first().icon, QMessageBox::Critical);
    // A count of two means the first failure did not keep the second event from reaching the
    // handler.
    QCOMPARE(receiver.handled, 2);

    // A click on a new button still arrives after both failures, which shows that the event loop
    // goes on.
    QPushButton button;
    int clicks = 0;
    connect(&button, &QPushButton::clicked, &button, [&clicks] { ++clicks; });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
}

APPLICATION_TEST_MAIN(ShellTest)
#include "tst_shell.moc"
