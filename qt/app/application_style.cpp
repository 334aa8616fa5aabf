// SPDX-License-Identifier: MIT
#include "application_style.h"

#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>

#include <algorithm>

namespace {

// Qt blends a run of this many pixels or more, stroked, in its pool of threads.
constexpr int kShortestThreadedLine = 96;

// A colour drawn over another, blended as the painter blends it.
QColor over(const QColor &below, const QColor &above)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(below);
    QPainter painter(&pixel);
    painter.fillRect(0, 0, 1, 1, above);
    painter.end();
    return pixel.pixelColor(0, 0);
}

// The one-pixel edge of an area, filled as rectangles rather than stroked,
// with as many pixels left out at each corner as asked.
void fillEdge(QPainter &painter, const QRect &area, const QColor &colour, int cornerCut = 0)
{
    const int across = area.width() - 2 * cornerCut;
    painter.fillRect(QRect(area.left() + cornerCut, area.top(), across, 1), colour);
    painter.fillRect(QRect(area.left() + cornerCut, area.bottom(), across, 1), colour);
    painter.fillRect(QRect(area.left(), area.top() + 1, 1, area.height() - 2), colour);
    painter.fillRect(QRect(area.right(), area.top() + 1, 1, area.height() - 2), colour);
}

} // namespace

// A menu bar asks at once for the picture of its overflow button, which our
// one-menu bar never shows.
QIcon ApplicationStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return {};
    return QProxyStyle::standardIcon(icon, option, widget);
}

void ApplicationStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    if (baseStyle()->name() == QLatin1String("fusion")) {
        if (element == PE_FrameGroupBox) {
            drawGroupBoxFrame(*option, *painter, widget);
            return;
        }
        // A low frame is Fusion's to draw: its sides are short.
        if (element == PE_FrameTabWidget && qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(option)
            && option->rect.height() >= kShortestThreadedLine) {
            drawTabWidgetFrame(*option, *painter);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// A menu bar that holds the keyboard with no list open (after Alt or F10,
// or Escape in the list) takes every key; some styles, Fusion among them,
// would draw its chosen item as plain as the rest. It is drawn as with its
// list open, so that the player sees where the keys go.
void ApplicationStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    if (element == CE_MenuBarItem && (option->state & State_Selected) && !(option->state & State_Sunken)
        && qobject_cast<const QMenuBar *>(widget) && widget->hasFocus()) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem open = *item;
            open.state |= State_Sunken;
            QProxyStyle::drawControl(element, &open, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int ApplicationStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_MenuBar_AltKeyNavigation:
        return 1;
    // The tab changes only by a click or the keyboard: a turn of the wheel
    // over the strip would start a new game or leave the one under way.
    case SH_TabBar_AllowWheelScrolling:
    // The boxes' OK is a word alone, as the system's is.
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return 0;
    default:
        break;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// Fusion draws a group box's frame from a picture file; this is that frame
// below the title, where Fusion places it: a light box with a grey edge and
// its corners cut.
void ApplicationStyle::drawGroupBoxFrame(const QStyleOption &option, QPainter &painter, const QWidget *widget) const
{
    constexpr int kMarginBelowTitle = 3;
    const int titleHeight =
        std::max(proxy()->pixelMetric(PM_ExclusiveIndicatorHeight, &option, widget), option.fontMetrics.height());
    const QRect frame = option.rect.adjusted(0, titleHeight + kMarginBelowTitle, 0, 0);
    const QColor window = option.palette.window().color();
    painter.fillRect(frame.adjusted(1, 1, -1, -1), window.lighter(104));
    fillEdge(painter, frame, window.darker(110), 1);
}

// Fusion's frame round a tab widget's pages, pixel for pixel, filled where
// Fusion strokes: Qt blends a stroked line a pixel at a time, and a long run
// of those in its pool of threads, but a filled rectangle a row at a time.
// The light line inside the outline lies on the frame's own colour, so it is
// blended once here and filled opaque.
void ApplicationStyle::drawTabWidgetFrame(const QStyleOption &option, QPainter &painter) const
{
    const QPalette &palette = option.palette;
    // Fusion's colours, from the palette as Fusion takes them.
    QColor button = palette.button().color();
    button = button.lighter(100 + std::max(1, (180 - qGray(button.rgb())) / 6));
    button.setHsv(button.hue(), static_cast<int>(button.saturation() * 0.75), button.value());
    const QColor fill = button.lighter(104);
    const QColor outline = palette.window().color().darker(140);
    const QColor highlight = over(fill, QColor(255, 255, 255, 30));

    QRect rect = option.rect.adjusted(0, 0, -1, -1);
    painter.fillRect(rect, fill);
    const auto &frame = static_cast<const QStyleOptionTabWidgetFrame &>(option);
    if (frame.shape != QTabBar::RoundedSouth) {
        rect.adjust(0, 0, 0, -1);
        // A shadow under the bottom edge, over whatever lies below.
        painter.fillRect(QRect(option.rect.bottomLeft(), option.rect.bottomRight()), QColor(0, 0, 0, 15));
    }
    // The outline, then a light line inside it, on the pixels Fusion's
    // strokes of rect and of rect less a pixel all round would cover.
    fillEdge(painter, rect.adjusted(0, 0, 1, 1), outline);
    fillEdge(painter, rect.adjusted(1, 1, 0, 0), highlight);
}
