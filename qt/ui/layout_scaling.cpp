// SPDX-License-Identifier: MIT
#include "layout_scaling.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

// The line height in pixels the stored form was drawn for: a font 16 pixels a line gives a factor
// of 16 / 13, about 1.23.
constexpr double kStoredLineHeight = 13.0;

} // namespace

LayoutScale LayoutScale::forForm(const QWidget &form)
{
    double factor = QFontMetricsF(form.font()).height() / kStoredLineHeight;
    for (const QLabel *label : form.findChildren<QLabel *>()) {
        // A wrapping label's width does not bound its text, and a zero width would divide by zero.
        if (label->wordWrap() || label->width() <= 0)
            continue;
        const double textWidth = QFontMetricsF(label->font()).horizontalAdvance(label->text());
        // A label stored 60 pixels wide whose text measures 75 raises the factor to 1.25 if the
        // line height gave less.
        factor = std::max(factor, textWidth / label->width());
    }
    return LayoutScale(factor);
}

int LayoutScale::operator()(int layoutPixels) const
{
    // Rounds to the nearest pixel: 10 at a factor of 1.23 gives 12.
    return qRound(layoutPixels * factor_);
}

QRect LayoutScale::operator()(const QRect &layoutRect) const
{
    return {(*this)(layoutRect.x()), (*this)(layoutRect.y()), (*this)(layoutRect.width()),
            (*this)(layoutRect.height())};
}

void LayoutScale::applyToChildrenOf(QWidget &container) const
{
    // Only direct children are moved; a group box's children lie in its own coordinates, so they
    // are scaled by recursing into it.
    for (QWidget *child : container.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        child->setGeometry((*this)(child->geometry()));
        if (auto *group = qobject_cast<QGroupBox *>(child))
            applyToChildrenOf(*group);
    }
}

void fitLabelToText(QLabel &label)
{
    const QFontMetrics metrics(label.font());
    if (!label.wordWrap()) {
        label.resize(metrics.horizontalAdvance(label.text()), metrics.height());
        return;
    }
    // A height far beyond any text leaves only the width to break the lines; the result is kept at
    // least one line high for an empty label.
    const QRect lines = metrics.boundingRect(QRect(0, 0, label.width(), INT_MAX / 2),
                                             Qt::TextWordWrap, label.text());
    label.resize(lines.width(), std::max(lines.height(), metrics.height()));
}
