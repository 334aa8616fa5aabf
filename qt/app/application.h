// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

// The application object: derives the program's title from its executable,
// and catches every failure that leaves an event handler, shows it in the
// error box and goes on dispatching events.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Runs the event loop until the main window closes. A failure that
    // escapes the loop itself is shown too, and the loop goes on.
    int run();
};

// Shows whatever is being thrown, from inside a catch block.
void reportCurrentFailure();

// The program's title from its executable's path, by the shared rule, with
// Qt's case mapping.
QString titleOfExecutable(const QString &executablePath);
