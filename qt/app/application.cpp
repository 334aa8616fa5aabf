// SPDX-License-Identifier: MIT
#include "application.h"

#include "application_style.h"
#include "application_title.h"
#include "icon_pixels.h"
#include "message_boxes.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // The name is also the window class on X11; the caption stays the window's.
    setApplicationName(titleOfExecutable(applicationFilePath()));
    setDesktopFileName(QStringLiteral(TSIFRYANKA_DESKTOP_ID));
    // From pixels in the program: decoding a file would load Qt's image
    // format plugins, and naming one its icon engine plugins.
    const QImage icon(reinterpret_cast<const uchar *>(kIconPixels), kIconSize, kIconSize, QImage::Format_ARGB32);
    setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    setStyle(new ApplicationStyle);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showCurrentFailure();
    }
    return false;
}

QString titleOfExecutable(const QString &executablePath)
{
    const auto lower = [](std::u16string_view text) {
        return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdU16String();
    };
    return QString::fromStdU16String(applicationTitle(executablePath.toStdU16String(), lower));
}

#include "moc_application.cpp"
