// SPDX-License-Identifier: MIT
#include "screen_reader_roles.h"

#include "announcer.h"

#include <QAccessibleWidget>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

QAccessibleInterface *roleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(static_cast<Announcer *>(object), QAccessible::Notification);
    if (className == QLatin1String("QStackedWidget") && qobject_cast<QTabWidget *>(object->parent()))
        return new QAccessibleWidget(static_cast<QStackedWidget *>(object), QAccessible::Client);
    return nullptr;
}

} // namespace

void installScreenReaderRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(roleFor);
        return true;
    }();
    (void)installed;
}
