// SPDX-License-Identifier: MIT
#pragma once

#include "message_dialog.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// What a player saw in one box before answering it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool okIsDefault = false;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::TextFormat textFormat = Qt::AutoText;
};

// Watches for message boxes as a player would: every box that opens is read
// and then closed by a click on its OK button. While it is alive, no box can
// stall a test.
class BoxAnswerer : public QObject {
    Q_OBJECT

public:
    explicit BoxAnswerer(QObject *parent = nullptr);

    QList<SeenBox> boxes;
    QStringList texts() const;
    // Runs while a box is open, before it is answered.
    std::function<void(MessageDialog &)> whileOpen;

private:
    void answerOpenBox();
    QTimer poll_;
};
