// SPDX-License-Identifier: MIT
#include "word_breaking_label.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

WordBreakingLabel::WordBreakingLabel(const QString &text, QWidget *parent) : QLabel(parent)
{
    // Plain text, no interaction and no focus: the label only shows its text, and paintEvent draws
    // that text itself from displayText rather than through QLabel's own painting.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setText(text);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // With height-for-width a layout can ask heightForWidth once it has settled the width, so the
    // label's height follows the number of wrapped lines.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// A text layout breaks lines at the Unicode line separator, not at '\n'.
QString WordBreakingLabel::displayText() const
{
    QString shown = text();
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return shown;
}

qreal WordBreakingLabel::layOut(QTextLayout &layout, qreal width) const
{
    layout.setText(displayText());
    layout.setFont(font());
    QTextOption option(Qt::AlignLeft);
    // Breaks at a word boundary where one fits, and otherwise anywhere in the word, so no line
    // runs past the width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

int WordBreakingLabel::naturalWidth() const
{
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    // Splits at '\n' because displayText turns each one into a line break; the widest of these
    // unwrapped lines is the natural width.
    for (const QString &line : text().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Rounded up, so 120.3 becomes 121 and the widest line fits within the width returned.
    return static_cast<int>(std::ceil(widest));
}

QList<qreal> WordBreakingLabel::lineWidths() const
{
    QTextLayout layout;
    // Laid out at the label's current width, the same width paintEvent uses, so the widths match
    // the lines drawn.
    layOut(layout, width());
    QList<qreal> widths;
    for (int i = 0; i < layout.lineCount(); ++i)
        widths << layout.lineAt(i).naturalTextWidth();
    return widths;
}

int WordBreakingLabel::heightForWidth(int width) const
{
    QTextLayout layout;
    return static_cast<int>(std::ceil(layOut(layout, width)));
}

QSize WordBreakingLabel::sizeHint() const
{
    const int width = naturalWidth();
    return {width, heightForWidth(width)};
}

QSize WordBreakingLabel::minimumSizeHint() const
{
    // One average character by one line: because a word may break anywhere, the text still fits at
    // that width, only in more lines.
    return {fontMetrics().averageCharWidth(), fontMetrics().height()};
}

void WordBreakingLabel::paintEvent(QPaintEvent *)
{
    QTextLayout layout;
    // The text is laid out again on every paint at the current width, as heightForWidth does, and
    // drawn from the top-left corner.
    layOut(layout, width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
}

#include "moc_word_breaking_label.cpp"
