// SPDX-License-Identifier: MIT
#include "application.h"

#include "application_title.h"
#include "failure_text.h"
#include "icon_pixels.h"
#include "message_boxes.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// The platform's look, with the menu bar reachable by a lone Alt press.
class KeyboardMenuStyle : public QProxyStyle {
public:
    // A menu bar asks at once for the picture of its overflow button, which
    // our one-menu bar never shows; reading that picture file would load
    // every image format plugin at start-up.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    // Fusion draws a group box's frame from a picture file, with the same
    // cost; this is that frame, drawn.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_FrameGroupBox || baseStyle()->name() != QLatin1String("fusion")) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Below the title, as Fusion places it: a light box with a grey edge.
        constexpr int kMarginBelowTitle = 3;
        const int titleHeight =
            std::max(proxy()->pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
        const QRectF frame = QRectF(option->rect).adjusted(0.5, titleHeight + kMarginBelowTitle + 0.5, -0.5, -0.5);
        const QColor window = option->palette.window().color();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(window.darker(110));
        painter->setBrush(window.lighter(104));
        painter->drawRoundedRect(frame, 2, 2);
        painter->restore();
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // The name is also the window class on X11; the caption stays the window's.
    setApplicationName(titleOfExecutable(applicationFilePath()));
    setDesktopFileName(QStringLiteral(TSIFRYANKA_DESKTOP_ID));
    // From pixels in the program: decoding a file would load Qt's image
    // format plugins, and naming one its icon engine plugins.
    const QImage icon(reinterpret_cast<const uchar *>(kIconPixels), kIconSize, kIconSize, QImage::Format_ARGB32);
    setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    setStyle(new KeyboardMenuStyle);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentFailure();
    }
    return false;
}

int Application::run()
{
    for (;;) {
        try {
            return exec();
        } catch (...) {
            reportCurrentFailure();
        }
    }
}

void reportCurrentFailure()
{
    showErrorBox(QString::fromStdString(currentFailureMessage()));
}

QString titleOfExecutable(const QString &executablePath)
{
    const auto lower = [](std::u16string_view text) {
        return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdU16String();
    };
    return QString::fromStdU16String(applicationTitle(executablePath.toStdU16String(), lower));
}
