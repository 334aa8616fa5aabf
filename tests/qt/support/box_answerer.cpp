// SPDX-License-Identifier: MIT
#include "box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

BoxAnswerer::BoxAnswerer(QObject *parent) : QObject(parent)
{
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
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    SeenBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (QAbstractButton *button : box->buttons())
        seen.buttons << button->text();
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    seen.okIsDefault = ok && box->defaultButton() == ok;
    seen.okIsEscape = ok && box->escapeButton() == ok;
    seen.modality = box->windowModality();
    seen.textFormat = box->textFormat();
    boxes << seen;
    if (whileOpen)
        whileOpen(*box);
    if (ok)
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        box->reject();
}
