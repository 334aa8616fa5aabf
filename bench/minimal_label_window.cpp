// SPDX-License-Identifier: MIT
// The least a Qt Widgets program can show with text in it: the one-off cost
// of loading the font system, which any window with text pays, is in here.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Компьютер загадывает число"));
    window.setWindowTitle(QStringLiteral("Minimal with text"));
    window.resize(458, 289);
    window.show();
    return application.exec();
}
