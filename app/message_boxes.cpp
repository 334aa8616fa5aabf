/*
 * Shows application-modal boxes titled with the application's name, each with one OK button that
 * both Enter and Escape choose. Error text first passes through errorBoxText, which appends a full
 * stop. When a box closes, the window that was active before it is activated again, if that window
 * still exists.
 */
#include "message_boxes.h"

#include <QApplication>
#include <QPointer>
#include <QMessageBox>
#include <QPushButton>

namespace {

void showBox(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok);
    // Plain text, so any markup inside a failure message is shown as typed.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // Closing the box gives the focus back where it was.
    QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    box.exec();
    // The QPointer turns null if that window was destroyed while the box was open.
    if (previouslyActive)
        previouslyActive->activateWindow();
}

} // namespace

void showMessageBox(const QString &text)
{
    showBox(QMessageBox::NoIcon, text);
}

void showErrorBox(const QString &failureMessage)
{
    showBox(QMessageBox::Critical, errorBoxText(failureMessage));
}

QString errorBoxText(const QString &failureMessage)
{
    // "Failed" becomes "Failed."; "Stop!" stays as it is, because '!' sorts before '.'.
    if (!failureMessage.isEmpty() && failureMessage.back() > QLatin1Char('.'))
        return failureMessage + QLatin1Char('.');
    return failureMessage;
}
