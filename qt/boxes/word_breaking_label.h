// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

class QTextLayout;

// A label of plain text that wraps at word boundaries and breaks a word too
// long for its line anywhere, as a system's message box does; QLabel would
// let such a word run past its edge. A line break in the text starts a new
// line. It takes no focus and no clicks: it only shows its text.
class WordBreakingLabel : public QLabel {
    Q_OBJECT

public:
    explicit WordBreakingLabel(const QString &text, QWidget *parent = nullptr);

    // The width of the text unwrapped: that of its widest line.
    int naturalWidth() const;
    // The width of each line as laid out at the label's own width.
    QList<qreal> lineWidths() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the text out in lines of the given width; returns its height.
    qreal layOut(QTextLayout &layout, qreal width) const;
    QString displayText() const;
};
