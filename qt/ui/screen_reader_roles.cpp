// SPDX-License-Identifier: MIT
#include "screen_reader_roles.h"

#include "announcer.h"
#include "history_accessible.h"

#include <QAccessibleWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Qt asks this factory for each object's interface; a null answer leaves Qt to make its own.
QAccessibleInterface *roleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(static_cast<Announcer *>(object), QAccessible::Notification);
    // The form's list boxes are one-column tables (the history).
    if (className == QLatin1String("QTableWidget"))
        return historyTableInterface(static_cast<QTableWidget *>(object));
    // Only a stack that is a tab widget's page area becomes a plain container; other stacks keep
    // Qt's role.
    if (className == QLatin1String("QStackedWidget") && qobject_cast<QTabWidget *>(object->parent()))
        return new QAccessibleWidget(static_cast<QStackedWidget *>(object), QAccessible::Client);
    return nullptr;
}

} // namespace

void installScreenReaderRoles()
{
    // The static is initialised on the first call only, so the factory is installed once.
    static const bool installed = [] {
        QAccessible::installFactory(roleFor);
        return true;
    }();
    (void)installed;
}
