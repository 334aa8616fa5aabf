// SPDX-License-Identifier: MIT
// The yardstick for start-up: the least a Qt Widgets program can show.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(458, 289);
    window.show();
    return application.exec();
}
