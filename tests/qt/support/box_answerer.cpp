// SPDX-License-Identifier: MIT
#include "box_answerer.h"

#include "word_breaking_label.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

BoxAnswerer::BoxAnswerer(QObject *parent) : QObject(parent)
{
    // Polls every 5 ms through the event loop, which also runs inside a box's own modal loop.
    poll_.setInterval(5);
    connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::answerOpenBox);
    poll_.start();
}

QStringList BoxAnswerer::texts() const
{
    QStringList result;
    for (const SeenBox &box : boxes)
        result << box.text;
    return result;
}

void BoxAnswerer::answerOpenBox()
{
    auto *box = qobject_cast<MessageDialog *>(QApplication::activeModalWidget());
    // Does nothing unless a visible MessageDialog is the active modal widget.
    if (!box || !box->isVisible())
        return;
    SeenBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (const QPushButton *button : box->findChildren<QPushButton *>())
        seen.buttons << button->text();
    QPushButton *ok = box->okButton();
    seen.okIsDefault = ok->isDefault();
    seen.modality = box->windowModality();
    seen.textFormat = box->textLabel().textFormat();
    // Recorded before whileOpen runs, so the callback can find this box in boxes.
    boxes << seen;
    if (whileOpen)
        whileOpen(*box);
    // The click closes the box; a later tick answers the next one.
    QTest::mouseClick(ok, Qt::LeftButton);
}

#include "moc_box_answerer.cpp"
