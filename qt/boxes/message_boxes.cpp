// SPDX-License-Identifier: MIT
#include "message_boxes.h"

#include "failure_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

void showBox(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // Closing the box gives the focus back where it was.
    QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    box.exec();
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
    showErrorBoxText(currentFailureMessage());
}
