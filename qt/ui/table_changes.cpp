// SPDX-License-Identifier: MIT
#include "table_changes.h"

#include <QAccessible>
#include <QTableWidget>

namespace {

QAccessibleTableInterface *tableOf(QTableWidget &table)
{
    if (!QAccessible::isActive())
        return nullptr;
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(&table);
    return interface ? interface->tableInterface() : nullptr;
}

} // namespace

// One child-added event for the line's first cell: one per line, whatever
// the table's length, so a long game costs no more per guess.
void tellLineAdded(QTableWidget &table, int row)
{
    QAccessibleTableInterface *cells = tableOf(table);
    if (!cells || row < 0 || row >= cells->rowCount())
        return;
    if (QAccessibleInterface *cell = cells->cellAt(row, 0)) {
        QAccessibleEvent added(cell, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&added);
    }
}

// A removed cell can no longer be named, and Orca drops a child-removed
// event whose child it cannot reach. So the emptied table tells of a child
// it still has, its column header, as Qt's own reorder event would name
// each child again (Qt 6.8 sends nothing for that event). One event is
// enough, and one only: Orca takes a second event of a kind within a tenth
// of a second for a repeat and drops it.
void tellLinesCleared(QTableWidget &table)
{
    if (!tableOf(table))
        return;
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(&table);
    for (int i = 0; i < interface->childCount(); ++i) {
        QAccessibleInterface *child = interface->child(i);
        if (child && child->isValid() && child->role() == QAccessible::ColumnHeader) {
            QAccessibleEvent told(child, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&told);
            return;
        }
    }
}
