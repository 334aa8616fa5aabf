// SPDX-License-Identifier: MIT
#include "menu_bar_keys.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

MenuBarKeys::MenuBarKeys(QMainWindow &window) : QObject(&window)
{
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    connect(f10, &QShortcut::activated, this, [&window] { pressLoneAlt(*window.menuBar()); });
    for (QLineEdit *edit : window.findChildren<QLineEdit *>())
        edit->installEventFilter(this);
}

// An entry box drops its selection when the bar takes the focus from it, so
// the selection is noted as it goes and put back when the focus returns.
bool MenuBarKeys::eventFilter(QObject *watched, QEvent *event)
{
    const bool focusOut = event->type() == QEvent::FocusOut;
    if ((focusOut || event->type() == QEvent::FocusIn)
        && static_cast<QFocusEvent *>(event)->reason() == Qt::MenuBarFocusReason) {
        auto *edit = static_cast<QLineEdit *>(watched);
        if (focusOut && edit->hasSelectedText()) {
            const int start = edit->selectionStart();
            const int end = start + static_cast<int>(edit->selectedText().size());
            const bool cursorAtStart = edit->cursorPosition() == start;
            kept_ = {edit, cursorAtStart ? end : start, cursorAtStart ? start : end};
        } else if (focusOut) {
            kept_ = {};
        } else if (kept_.edit == edit) {
            edit->setSelection(kept_.anchor, kept_.cursor - kept_.anchor);
            kept_ = {};
        }
    }
    return QObject::eventFilter(watched, event);
}

// The bar watches its window for Alt going down with nothing else, and the
// application for Alt coming up again before another key or a click. The
// modifiers are those held before the key, as the platform reports them.
void pressLoneAlt(QMenuBar &bar)
{
    QKeyEvent down(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(bar.window(), &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(bar.window(), &up);
}

#include "moc_menu_bar_keys.cpp"
