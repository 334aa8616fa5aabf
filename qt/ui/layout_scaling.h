// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

class QLabel;
class QWidget;

// The stored form is laid out in pixels for an 8-point font of 13 pixels a
// line. Where the font in use is taller or wider, every position and size is
// scaled by one factor, so that no text is cut and the arrangement is kept.
class LayoutScale {
public:
    explicit LayoutScale(double factor = 1.0) : factor_(factor) {}

    // The factor for the form's font: the larger of its line height over 13
    // and, for each one-line label, its text's width over its stored width.
    static LayoutScale forForm(const QWidget &form);

    double factor() const { return factor_; }
    int operator()(int layoutPixels) const;
    QRect operator()(const QRect &layoutRect) const;

    // Scales the geometry of every child placed by the form: the children of
    // each given container, and of the group boxes among them.
    void applyToChildrenOf(QWidget &container) const;

private:
    double factor_;
};

// Sizes a label to its text as the form expects: a one-line label takes the
// width of its text; a word-wrapping one wraps within its current width and
// then takes the width of its widest line and the height of all its lines.
void fitLabelToText(QLabel &label);
