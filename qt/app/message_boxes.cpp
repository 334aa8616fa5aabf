// SPDX-License-Identifier: MIT
#include "message_boxes.h"

#include "failure_text.h"

#include <QApplication>
#include <QPointer>
#include <QMessageBox>

namespace {

// Laying out a message of a megabyte (a long paste into the entry) would keep
// the box from opening for seconds; past this length the middle is left out.
constexpr qsizetype kLongestShownText = 2000;

QString shortenedForDisplay(const QString &text)
{
    if (text.size() <= kLongestShownText)
        return text;
    constexpr qsizetype half = kLongestShownText / 2;
    return text.left(half) + QChar(0x2026) + text.right(half);
}

void showBox(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, QApplication::applicationName(), shortenedForDisplay(text), QMessageBox::Ok);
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

} // namespace

void showMessageBox(const QString &text)
{
    showBox(QMessageBox::NoIcon, text);
}

void showErrorBox(const QString &failureMessage)
{
    showBox(QMessageBox::Critical, QString::fromStdString(errorBoxText(failureMessage.toStdString())));
}
