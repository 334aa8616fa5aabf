// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

// The application object: derives the program's title from its executable.
// The window's handlers show their own failures; whatever else fails while
// an event is delivered is caught here, the last place Qt lets a failure
// reach, shown in the error box, and event dispatch goes on.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

// The program's title from its executable's path, by the shared rule, with
// Qt's case mapping.
QString titleOfExecutable(const QString &executablePath);
