// SPDX-License-Identifier: MIT
#include "message_dialog.h"

#include "word_breaking_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
constexpr const char *kLatinLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// A box is an alert to a screen reader, as Qt's own message box is. Orca
// reads every label of an alert as it opens; of a dialog, only labels of
// three words or more, which would leave out a number or a short message.
QAccessibleInterface *alertRole(const QString &className, QObject *object)
{
    if (className == QLatin1String("MessageDialog"))
        return new QAccessibleWidget(static_cast<MessageDialog *>(object), QAccessible::AlertMessage);
    return nullptr;
}

void installAlertRole()
{
    static const bool installed = [] {
        QAccessible::installFactory(alertRole);
        return true;
    }();
    (void)installed;
}

} // namespace

MessageDialog::MessageDialog(const QString &text, QMessageBox::Icon icon, const QRect &screen)
    : QDialog(nullptr, kBoxFlags), icon_(icon), text_(new WordBreakingLabel(text))
{
    setWindowTitle(QApplication::applicationName());
    setWindowModality(Qt::ApplicationModal);
    installAlertRole();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->setCenterButtons(true);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // The system's box, measured in the font's average letter and its line:
    // two letters at either side, a line above and below, a line and a
    // quarter above OK, and OK twelve and a half letters wide and a line and
    // three quarters high.
    const int letter = (fontMetrics().horizontalAdvance(QString::fromLatin1(kLatinLetters)) + 26) / 52;
    const int line = fontMetrics().height();
    ok_->setMinimumSize(letter * 25 / 2, line * 7 / 4);
    auto *rows = new QVBoxLayout(this);
    rows->setSizeConstraint(QLayout::SetFixedSize);
    rows->setContentsMargins(2 * letter, line, 2 * letter, line);
    rows->setSpacing(line * 5 / 4);
    auto *textRow = new QHBoxLayout;
    textRow->setSpacing(2 * letter);
    int iconWidth = 0;
    if (icon == QMessageBox::Critical) {
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        auto *picture = new QLabel;
        picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(size));
        textRow->addWidget(picture, 0, Qt::AlignTop);
        iconWidth = size + textRow->spacing();
    }
    rows->addLayout(textRow);
    rows->addWidget(buttons);
    textRow->addWidget(placeText(screen, iconWidth, buttons->sizeHint().height()), 1, Qt::AlignTop);
    ok_->setFocus();
}

// The text's width is what half the screen leaves beside the icon; what the
// screen's height leaves below the caption and above OK is the most the text
// shows at once.
QWidget *MessageDialog::placeText(const QRect &screen, int iconWidth, int buttonHeight)
{
    const QMargins margins = layout()->contentsMargins();
    const int widest = std::max(screen.width() / 2 - margins.left() - margins.right() - iconWidth, 1);
    const int tallest = std::max(screen.height() - style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this)
                                     - margins.top() - margins.bottom() - layout()->spacing() - buttonHeight,
                                 fontMetrics().height());
    int width = std::min(text_->naturalWidth(), widest);
    if (text_->heightForWidth(width) <= tallest) {
        text_->setFixedSize(width, text_->heightForWidth(width));
        return text_;
    }
    area_ = new QScrollArea;
    area_->setFrameShape(QFrame::NoFrame);
    area_->setFocusPolicy(Qt::NoFocus);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    width = widest - area_->verticalScrollBar()->sizeHint().width();
    text_->setFixedSize(width, text_->heightForWidth(width));
    area_->setWidget(text_);
    area_->setFixedSize(widest, tallest);
    return area_;
}

QString MessageDialog::text() const
{
    return text_->text();
}

// A screen reader tells of a box as it tells of an alert.
void MessageDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// OK keeps the focus, so the keys that scroll a long text are the box's.
void MessageDialog::keyPressEvent(QKeyEvent *event)
{
    static constexpr std::pair<Qt::Key, QAbstractSlider::SliderAction> kScrollKeys[] = {
        {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
        {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
        {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
        {Qt::Key_End, QAbstractSlider::SliderToMaximum},
    };
    for (const auto &[key, action] : kScrollKeys) {
        if (area_ && event->key() == key && event->modifiers() == Qt::NoModifier) {
            area_->verticalScrollBar()->triggerAction(action);
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

#include "moc_message_dialog.cpp"
