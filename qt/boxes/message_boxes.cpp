// SPDX-License-Identifier: MIT
#include "message_boxes.h"

#include "failure_text.h"
#include "message_dialog.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>

namespace {

void showBox(QMessageBox::Icon icon, const QString &text)
{
    // Closing the box gives the focus back where it was.
    QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    // Places the box within the available area of the active window's screen, else the primary
    // screen's, else a fixed 640 by 480 area.
    const QScreen *screen = previouslyActive ? previouslyActive->screen() : QGuiApplication::primaryScreen();
    MessageDialog box(text, icon, screen ? screen->availableGeometry() : QRect(0, 0, 640, 480));
    box.exec();
    // The QPointer is null if that window was destroyed while the box was open, and then nothing
    // is activated.
    if (previouslyActive)
        previouslyActive->activateWindow();
}

void showErrorBoxText(const std::string &failureMessage)
{
    showBox(QMessageBox::Critical, QString::fromStdString(errorBoxText(failureMessage)));
}

} // namespace

void showMessageBox(const QString &text)
{
    showBox(QMessageBox::NoIcon, text);
}

void showErrorBox(const QString &failureMessage)
{
    showErrorBoxText(failureMessage.toStdString());
}

void showCurrentFailure()
{
    // Application::notify calls this from its catch block, so a failure is being handled at this
    // point.
    showErrorBoxText(currentFailureMessage());
}
