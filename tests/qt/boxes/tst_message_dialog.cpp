// SPDX-License-Identifier: MIT
#include "application_style.h"
#include "application_test_main.h"
#include "message_dialog.h"
#include "word_breaking_label.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

// The program's two boxes as a player meets them: all of the text in sight,
// and only OK to press.
class MessageDialogTest : public QObject {
    Q_OBJECT

private slots:
    void longWordsBreakWithinTheBox_data();
    void longWordsBreakWithinTheBox();
    void aClickOnTheTextLeavesTheFocusOnOk_data();
    void aClickOnTheTextLeavesTheFocusOnOk();
    void everyWayOfClosingCloses_data();
    void everyWayOfClosingCloses();
    void okIsCentredBelowTheTextWithNoPicture_data();
    void okIsCentredBelowTheTextWithNoPicture();
};

namespace {

// Builds the error text for an entry that is not an integer, full stop included, so that rows can
// pass any entry of any length.
QString notAnInteger(const QString &entry)
{
    return QStringLiteral("'%1' is not a valid integer value.").arg(entry);
}

// Screen rectangles handed to each box. The box's width and height limits are checked against
// these known sizes.
const QRect kScreen(0, 0, 1024, 768);
const QRect kSmallScreen(0, 0, 640, 480);

// Shows the box and waits until it is the active window, so the focus checks and keys that follow
// reach it.
void showAndWait(MessageDialog &box)
{
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
}

} // namespace

void MessageDialogTest::longWordsBreakWithinTheBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("scrolls");
    // Forty copies of the ten digits make a single unbroken word 400 characters long.
    const QString digits = QString::number(1234567890).repeated(40);
    // Every row holds a word far wider than the box, so the label must break inside words. Only
    // the last row, on the smaller screen, is tall enough to need scrolling.
    QTest::newRow("300 letters") << notAnInteger(QString(300, QChar(0x0436))) << kScreen << false;
    QTest::newRow("1970 letters") << notAnInteger(QString(1970, QLatin1Char('a'))) << kScreen << false;
    QTest::newRow("a line of digits") << notAnInteger(digits) << kScreen << false;
    QTest::newRow("words and a long one") << notAnInteger(QStringLiteral("a b ") + QString(200, QLatin1Char('W')))
                                          << kScreen << false;
    QTest::newRow("1970 letters, taller than a small screen")
        << notAnInteger(QString(1970, QLatin1Char('W'))) << kSmallScreen << true;
}

void MessageDialogTest::longWordsBreakWithinTheBox()
{
    QFETCH(QString, text);
    QFETCH(QRect, screen);
    QFETCH(bool, scrolls);

    MessageDialog box(text, QMessageBox::Critical, screen);
    showAndWait(box);
    const WordBreakingLabel &label = box.textLabel();
    QCOMPARE(label.text(), text);
    // The box may take at most half the given screen's width and no more than its full height.
    QVERIFY2(box.width() <= screen.width() / 2, "at most half the screen wide");
    QVERIFY2(box.height() <= screen.height(), "no taller than the screen");
    const QList<qreal> lines = label.lineWidths();
    // More than one line shows that the long word was broken rather than left on one line.
    QVERIFY(lines.size() > 1);
    for (const qreal line : lines)
        QVERIFY2(line <= label.width(), "every line within the text's width");
    QCOMPARE(box.scrolls(), scrolls);

    // The text's width lies wholly inside the box, and so does its height
    // or the area that scrolls it.
    const QRect shown = scrolls ? box.findChild<QScrollArea *>()->geometry()
                                : QRect(label.mapTo(&box, QPoint(0, 0)), label.size());
    QVERIFY(box.rect().contains(shown));
    if (scrolls) {
        const QScrollArea *area = box.findChild<QScrollArea *>();
        QVERIFY(label.width() <= area->viewport()->width());
        // The scroll range is exactly how far the label's height exceeds the viewport's, so the
        // end of the text can be reached and nothing past it.
        QCOMPARE(area->verticalScrollBar()->maximum(), label.height() - area->viewport()->height());
        // End and Page Up go to the focused widget, yet they must scroll the text. Focus must
        // still rest on OK afterwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QCOMPARE(area->verticalScrollBar()->value(), area->verticalScrollBar()->maximum());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        QVERIFY(area->verticalScrollBar()->value() < area->verticalScrollBar()->maximum());
        QCOMPARE(QApplication::focusWidget(), box.okButton());
    }
}

void MessageDialogTest::aClickOnTheTextLeavesTheFocusOnOk_data()
{
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("screen");
    QTest::newRow("message box") << QMessageBox::NoIcon << QStringLiteral("Новая игра началась!") << kScreen;
    QTest::newRow("error box") << QMessageBox::Critical << notAnInteger(QStringLiteral("abc")) << kScreen;
    QTest::newRow("error box that scrolls")
        << QMessageBox::Critical << notAnInteger(QString(1970, QLatin1Char('W'))) << kSmallScreen;
}

void MessageDialogTest::aClickOnTheTextLeavesTheFocusOnOk()
{
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, text);
    QFETCH(QRect, screen);

    MessageDialog box(text, icon, screen);
    showAndWait(box);
    QCOMPARE(QApplication::focusWidget(), box.okButton());
    // A click, and a double click as one who would select a word.
    auto *label = box.findChild<WordBreakingLabel *>();
    // The clicks land in the middle of the label's visible part. For a box that scrolls, this is
    // the area in view, not the label's own centre.
    const QPoint middle = label->visibleRegion().boundingRect().center();
    QTest::mouseClick(label, Qt::LeftButton, {}, middle);
    QTest::mouseDClick(label, Qt::LeftButton, {}, middle);
    QCOMPARE(QApplication::focusWidget(), box.okButton());

    // Space on the focused OK must accept the box and hide it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int{QDialog::Accepted});
}

void MessageDialogTest::everyWayOfClosingCloses_data()
{
    QTest::addColumn<int>("key");
    // In this column, 0 means a click on OK and -1 means the window's close box. Every other value
    // is a key sent to the box's window.
    QTest::newRow("OK clicked") << 0;
    QTest::newRow("Enter") << int{Qt::Key_Return};
    QTest::newRow("Escape") << int{Qt::Key_Escape};
    QTest::newRow("space bar") << int{Qt::Key_Space};
    QTest::newRow("close box") << -1;
}

void MessageDialogTest::everyWayOfClosingCloses()
{
    QFETCH(int, key);
    MessageDialog box(QStringLiteral("Вы ввели число, которое компьютер не мог загадать по правилам!"),
                      QMessageBox::NoIcon, kScreen);
    showAndWait(box);
    if (key == 0)
        QTest::mouseClick(box.okButton(), Qt::LeftButton);
    else if (key == -1)
        box.close();
    else
        QTest::keyClick(box.windowHandle(), static_cast<Qt::Key>(key));
    // Whichever way was used, the box must be hidden afterwards.
    QVERIFY(!box.isVisible());
}

void MessageDialogTest::okIsCentredBelowTheTextWithNoPicture_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QMessageBox::Icon>("icon");
    // The rows cover every style that QStyleFactory lists, each with a box that has no icon and
    // one with the Critical icon.
    for (const QString &style : QStyleFactory::keys()) {
        QTest::addRow("%s, message box", qPrintable(style)) << style << QMessageBox::NoIcon;
        QTest::addRow("%s, error box", qPrintable(style)) << style << QMessageBox::Critical;
    }
}

void MessageDialogTest::okIsCentredBelowTheTextWithNoPicture()
{
    QFETCH(QString, style);
    QFETCH(QMessageBox::Icon, icon);
    // Set for the whole application, so the boxes built below and their buttons are drawn with it
    // over the chosen base style. QApplication takes ownership of the style.
    auto *ours = new ApplicationStyle;
    ours->setBaseStyle(QStyleFactory::create(style));
    QApplication::setStyle(ours);

    // One short text and one long one, so OK's place is checked both when the text fits on one
    // line and when it wraps.
    for (const QString &text : {QStringLiteral("Новая игра началась!"), notAnInteger(QString(300, QLatin1Char('a')))}) {
        MessageDialog box(text, icon, kScreen);
        showAndWait(box);
        const QPushButton *ok = box.okButton();
        const QRect okPlace(ok->mapTo(&box, QPoint(0, 0)), ok->size());
        const QRect textPlace(box.textLabel().mapTo(&box, QPoint(0, 0)), box.textLabel().size());
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY2(ok->icon().isNull(), "no picture on the button");
        // OK's centre may lie one pixel off the box's centre, which allows for a box of odd width.
        QVERIFY2(qAbs(okPlace.center().x() - box.rect().center().x()) <= 1, "OK in the middle of the box");
        QVERIFY2(okPlace.top() > textPlace.bottom(), "OK below the text");
        // OK must be the only push button in the box.
        QCOMPARE(box.findChildren<QPushButton *>().size(), 1);
        const auto pictures = box.findChildren<QLabel *>();
        // The text itself is one QLabel. The error box must have exactly one more label for its
        // picture, and the box with no icon none.
        QCOMPARE(pictures.size() - 1, icon == QMessageBox::Critical ? 1 : 0);  // beside the text
    }
}

APPLICATION_TEST_MAIN(MessageDialogTest)
#include "tst_message_dialog.moc"
