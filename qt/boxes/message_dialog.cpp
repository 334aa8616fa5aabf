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

// A box is an alert to a screen reader, as Qt's own message box is, and
// the box's text is the alert's own text. Orca reads an alert's own text as
// it opens, before any label in it; Orca 43 reads its labels too where it
// has no text of its own, but Orca 48 reads only labels of three words or
// more, which would leave out a number or a short message.
class BoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit BoxAccessible(MessageDialog *box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    // The text, read only, with no caret or selection in it.
    QString text(int startOffset, int endOffset) const override
    {
        return boxText().mid(startOffset, endOffset - startOffset);
    }
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    int characterCount() const override { return static_cast<int>(boxText().size()); }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString boxText() const { return static_cast<const MessageDialog *>(widget())->text(); }
};

QAccessibleInterface *alertRole(const QString &className, QObject *object)
{
    if (className == QLatin1String("MessageDialog"))
        return new BoxAccessible(static_cast<MessageDialog *>(object));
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

// The role is installed before the dialog is made: Qt 6.8 asks for the
// dialog's accessible object while making it, and keeps the one it gets.
MessageDialog::MessageDialog(const QString &text, QMessageBox::Icon icon, const QRect &screen)
    : QDialog((installAlertRole(), nullptr), kBoxFlags), icon_(icon), text_(new WordBreakingLabel(text))
{
    setWindowTitle(QApplication::applicationName());
    setWindowModality(Qt::ApplicationModal);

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
