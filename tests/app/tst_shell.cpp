/*
 * Tests the application shell: the title made from an executable's path, the application's name
 * and icon, the full stop added to error texts, the shape of the message and error boxes, and what
 * a failure leaving an event handler does. Each box test reads back the boxes a BoxAnswerer
 * recorded while it lived, with their title, text, icon, buttons and modality.
 */
#include "application_test_main.h"
#include "application_title.h"
#include "box_answerer.h"
#include "message_boxes.h"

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
    void errorTextEndsWithAFullStopWhereNeeded_data();
    void errorTextEndsWithAFullStopWhereNeeded();
    void messageBoxHasNoIconAndOneOkButton();
    void errorBoxHasTheStopIcon();
    void aFailureInAHandlerIsShownAndPlayGoesOn();
};

void ShellTest::titleFromTheExecutableName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // The title is the file name cut at its first dot, with its first letter upper case and the
    // rest lower case: "GAME.EXE" gives "Game", "MyGame" gives "Mygame".
    QTest::newRow("upper case") << "GAME.EXE" << "Game";
    QTest::newRow("cut at the first dot") << "my.game.exe" << "my";
    QTest::newRow("Windows folders") << "C:\\Program Files\\Games\\GAME.EXE" << "Game";
    QTest::newRow("Unix folders") << "/usr/games/tsifryanka" << "tsifryanka";
    // Only the last part of the path counts, after either kind of folder separator, so a dot in a
    // folder cuts nothing.
    QTest::newRow("dots in a folder") << "/opt/v1.2/MyGame" << "Mygame";
    QTest::newRow("Cyrillic") << "D:\\ЦИФРЯНКА.EXE" << "Цифрянка";
    QTest::newRow("no extension") << "Tsifryanka" << "Tsifryanka";
    // Nothing stands before the first dot of ".exe", so the title is empty.
    QTest::newRow("only an extension") << "/tmp/.exe" << "";
    QTest::newRow("empty") << "" << "";
    // "A" and 300 "B"s make a title cut to 255 characters: the "A" and 254 "b"s.
    QTest::newRow("over 255 characters") << "/x/A" + QString(300, QLatin1Char('B')) + ".exe"
                                         << "A" + QString(254, QLatin1Char('b'));
}

void ShellTest::titleFromTheExecutableName()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(applicationTitle(path), title);
}

void ShellTest::theApplicationGoesByItsTitle()
{
    QCOMPARE(QApplication::applicationName(), QStringLiteral("tst_shell"));
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(QApplication::windowIcon().availableSizes().value(0), QSize(32, 32));
}

void ShellTest::errorTextEndsWithAFullStopWhereNeeded_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a letter") << "'abc' is not a valid integer value" << "'abc' is not a valid integer value.";
    QTest::newRow("a full stop") << "Done." << "Done.";
    // The rows around the full stop mark the rule: "!" and "-" come before "." in code order and
    // get no stop, "/" comes just after it and gets one, as letters, digits and Cyrillic do. An
    // empty text stays empty.
    QTest::newRow("below the full stop") << "Stop!" << "Stop!";
    QTest::newRow("just below") << "a-" << "a-";
    QTest::newRow("just above") << "a/" << "a/.";
    QTest::newRow("a digit") << "code 7" << "code 7.";
    QTest::newRow("Cyrillic") << "Сбой" << "Сбой.";
    QTest::newRow("empty") << "" << "";
}

void ShellTest::errorTextEndsWithAFullStopWhereNeeded()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(errorBoxText(message), shown);
}

void ShellTest::messageBoxHasNoIconAndOneOkButton()
{
    BoxAnswerer answerer;
    QPoint centre;
    // Runs while the box is on screen, so its centre is taken before it is answered and checked
    // after.
    answerer.whileOpen = [&centre](QMessageBox &box) { centre = box.frameGeometry().center(); };
    // A line break and markup must come back as given, shown as plain text.
    showMessageBox(QStringLiteral("Первая строка\nвторая <b>строка</b>"));

    QCOMPARE(answerer.boxes.size(), 1);
    const SeenBox &seen = answerer.boxes.first();
    QCOMPARE(seen.title, QApplication::applicationName());
    QCOMPARE(seen.text, QStringLiteral("Первая строка\nвторая <b>строка</b>"));
    QCOMPARE(seen.textFormat, Qt::PlainText);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(seen.okIsDefault);
    QVERIFY(seen.okIsEscape);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Up to 4 pixels of Manhattan distance are allowed for the centre's rounding.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 4, "centred on the screen");
}

void ShellTest::errorBoxHasTheStopIcon()
{
    BoxAnswerer answerer;
    showErrorBox(QStringLiteral("'x' is not a valid integer value"));
    QCOMPARE(answerer.boxes.size(), 1);
    const SeenBox &seen = answerer.boxes.first();
    QCOMPARE(seen.title, QApplication::applicationName());
    // The error box adds the full stop as errorBoxText does.
    QCOMPARE(seen.text, QStringLiteral("'x' is not a valid integer value."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(seen.modality, Qt::ApplicationModal);
}

// Fails on every event of the given type, once with a standard exception
// and then with something else.
class FailingReceiver : public QObject {
public:
    int handled = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        // The first event throws a standard exception; every later one throws an int, which
        // carries no message.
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
    // One event is sent directly and one posted and delivered by processEvents, so both ways of
    // dispatch must catch the failure: the first shows its message with a full stop, the second
    // "Unknown failure.".
    QCoreApplication::sendEvent(&receiver, &direct);
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::processEvents();

    QCOMPARE(answerer.texts(), (QStringList{QStringLiteral("Сбой в обработчике."), QStringLiteral("Unknown failure.")}));
    QCOMPARE(answerer.boxes.first().icon, QMessageBox::Critical);
    // Both events reached the handler, so the first failure did not stop the second delivery.
    QCOMPARE(receiver.handled, 2);

    // A real click afterwards shows the event loop still delivers input.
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
