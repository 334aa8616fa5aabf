// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QMessageBox>

class QPushButton;
class QScrollArea;
class WordBreakingLabel;

// One of the program's boxes: the application's name as its caption, the
// stop icon or none, the text, and one "OK" centred below it that is both
// the default and the cancel button. The text wraps to at most half the
// screen's width, breaking a word too long for a line, and scrolls only
// where it is taller than the screen, by the wheel, its scroll bar or Page
// Up, Page Down, Home and End. Only OK takes the focus.
class MessageDialog : public QDialog {
    Q_OBJECT

public:
    // Sized for the screen area given; Qt centres the box on its screen.
    MessageDialog(const QString &text, QMessageBox::Icon icon, const QRect &screen);

    QString text() const;
    QMessageBox::Icon icon() const { return icon_; }
    QPushButton *okButton() const { return ok_; }
    const WordBreakingLabel &textLabel() const { return *text_; }
    // Whether the text is in a scrolling area, being taller than the screen.
    bool scrolls() const { return area_ != nullptr; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *placeText(const QRect &screen, int iconWidth, int buttonHeight);

    QMessageBox::Icon icon_;
    WordBreakingLabel *text_ = nullptr;
    QPushButton *ok_ = nullptr;
    QScrollArea *area_ = nullptr;
};
