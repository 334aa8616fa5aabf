// SPDX-License-Identifier: MIT
#include "history_accessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QTableWidget>
#include <QWindow>

namespace {

// A slot of the table's children: a line's cell, a header, or the corner
// where the headers meet (row or column -1).
class HistorySlot : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // A slot is known only by its table, row and column; it has no QObject of its own, so Qt
    // reaches it through the id HistoryTable registers for it. A row or column of -1 marks a
    // header or the corner.
    HistorySlot(QTableWidget *view, int row, int column) : view_(view), row_(row), column_(column) {}

    bool isValid() const override
    {
        // The QPointer is null once the table is gone; a negative row or column passes, so headers
        // stay valid, while a slot beyond the table's rows or columns does not.
        return view_ && row_ < view_->rowCount() && column_ < view_->columnCount();
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // Looked up again on every call, so the parent is whatever interface Qt currently holds for
    // the view.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        // Only the name has text; a cell's name is its data, so the slot at row -1 and column 0 is
        // named by the first column's horizontal header.
        if (t != QAccessible::Name || !isValid())
            return {};
        if (row_ >= 0 && column_ >= 0)
            return view_->model()->index(row_, column_).data().toString();
        if (row_ < 0 && column_ >= 0)
            return view_->model()->headerData(column_, Qt::Horizontal).toString();
        if (column_ < 0 && row_ >= 0)
            return view_->model()->headerData(row_, Qt::Vertical).toString();
        // The corner, at row and column -1, has no name.
        return {};
    }

    QAccessible::Role role() const override
    {
        if (row_ >= 0 && column_ >= 0)
            return QAccessible::Cell;
        if (row_ < 0 && column_ >= 0)
            return QAccessible::ColumnHeader;
        if (column_ < 0 && row_ >= 0)
            return QAccessible::RowHeader;
        return QAccessible::Pane;
    }

    QRect rect() const override
    {
        // Only a cell has a place on the screen: its rectangle in the viewport is moved into
        // global coordinates.
        if (!isValid() || role() != QAccessible::Cell)
            return {};
        const QRect inViewport = view_->visualRect(view_->model()->index(row_, column_));
        return QRect(view_->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid() || role() != QAccessible::Cell)
            return st;
        const QModelIndex index = view_->model()->index(row_, column_);
        // A cell counts as invisible when its rectangle lies wholly outside the table's rectangle
        // on the screen, as when it is scrolled away.
        const QRect shown(view_->mapToGlobal(QPoint(0, 0)), view_->size());
        st.invisible = !shown.intersects(rect());
        // A cell is selectable and focusable exactly when its item can be selected.
        st.selectable = st.focusable = (index.flags() & Qt::ItemIsSelectable) != 0;
        st.selected = view_->selectionModel()->isSelected(index);
        // The focused cell is the selection model's current index.
        st.focused = view_->selectionModel()->currentIndex() == index;
        return st;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only a cell offers the table-cell interface; a header or the corner offers no interface
        // at all.
        return type == QAccessible::TableCellInterface && role() == QAccessible::Cell
            ? static_cast<QAccessibleTableCellInterface *>(this)
            : nullptr;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    int row() const { return row_; }
    int column() const { return column_; }

private:
    // Guarded, so a slot that outlives its table reports itself invalid instead of reaching a
    // deleted widget.
    QPointer<QTableWidget> view_;
    const int row_;
    const int column_;
};

// The table's children are HistorySlots made only when asked for, registered with Qt and cached by
// row and column in slots_, so asking twice for a slot gives the same object.
class HistoryTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit HistoryTable(QTableWidget *view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~HistoryTable() override
    {
        // Each slot is deleted through Qt's registry, which holds it by its id.
        for (QAccessible::Id id : std::as_const(slots_))
            QAccessible::deleteAccessibleInterface(id);
    }

    QTableWidget *view() const { return static_cast<QTableWidget *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Children as Qt's item views number them: row by row, the header row
    // and the header column first.
    int childCount() const override { return (view()->rowCount() + 1) * (view()->columnCount() + 1); }
    // An index becomes a row and a column offset by one: with one column each row has two
    // children, so 0 is the corner, 1 the column header, 2 the first row's header and 3 its cell.
    QAccessibleInterface *child(int index) const override
    {
        const int width = view()->columnCount() + 1;
        if (index < 0 || index >= childCount())
            return nullptr;
        return slotAt(index / width - 1, index % width - 1);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Only a slot whose parent is this table is its child; its index is the inverse of
        // child(), so with one column the cell at row 0 and column 0 is 1 × 2 + 0 + 1 = 3.
        const auto *found = dynamic_cast<const HistorySlot *>(child);
        if (!found || child->parent() != this)
            return -1;
        return (found->row() + 1) * (view()->columnCount() + 1) + found->column() + 1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point is global, so it is mapped into the viewport first; only cells are found
        // there, never headers.
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? slotAt(index.row(), index.column()) : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // Unlike child(), this gives cells only: a negative row or column returns null.
        if (row < 0 || column < 0 || row >= view()->rowCount() || column >= view()->columnCount())
            return nullptr;
        return slotAt(row, column);
    }
    // Counts selected cells, one for each selected index.
    int selectedCellCount() const override { return static_cast<int>(view()->selectionModel()->selectedIndexes().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        for (const QModelIndex &index : view()->selectionModel()->selectedIndexes())
            cells << slotAt(index.row(), index.column());
        return cells;
    }
    QString columnDescription(int column) const override { return view()->model()->headerData(column, Qt::Horizontal).toString(); }
    QString rowDescription(int row) const override { return view()->model()->headerData(row, Qt::Vertical).toString(); }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override { return view()->columnCount(); }
    int rowCount() const override { return view()->rowCount(); }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        for (const QModelIndex &index : view()->selectionModel()->selectedColumns())
            columns << index.column();
        return columns;
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        for (const QModelIndex &index : view()->selectionModel()->selectedRows())
            rows << index.row();
        return rows;
    }
    bool isColumnSelected(int column) const override { return view()->selectionModel()->isColumnSelected(column, {}); }
    bool isRowSelected(int row) const override { return view()->selectionModel()->isRowSelected(row, {}); }
    // Selecting a row goes through the view, so the view's selection mode applies.
    bool selectRow(int row) override
    {
        if (row < 0 || row >= view()->rowCount())
            return false;
        view()->selectRow(row);
        return true;
    }
    // Columns can be neither selected nor unselected.
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }  // one line stays chosen, as the list allows
    bool unselectColumn(int) override { return false; }

    // A slot names its row and column; those that moved are dropped, and
    // made again when asked for.
    void modelChange(QAccessibleTableModelChangeEvent *event) override
    {
        // A reset or a change of columns drops every slot; an inserted or removed row drops each
        // slot at or below the first changed row, its row header included, while the header row
        // and the rows above it keep theirs. A slot whose interface Qt no longer holds is dropped
        // too.
        const bool reset = event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset;
        const bool rows = event->modelChangeType() == QAccessibleTableModelChangeEvent::RowsInserted
            || event->modelChangeType() == QAccessibleTableModelChangeEvent::RowsRemoved;
        const bool columns = event->modelChangeType() == QAccessibleTableModelChangeEvent::ColumnsInserted
            || event->modelChangeType() == QAccessibleTableModelChangeEvent::ColumnsRemoved;
        for (auto it = slots_.begin(); it != slots_.end();) {
            // Every id in slots_ comes from slotAt, so each one stands for a HistorySlot.
            const auto *found = static_cast<HistorySlot *>(QAccessible::accessibleInterface(it.value()));
            const bool moved = !found || reset || columns || (rows && found->row() >= event->firstRow());
            if (!moved) {
                ++it;
                continue;
            }
            QAccessible::deleteAccessibleInterface(it.value());
            it = slots_.erase(it);
        }
    }

    // Const, because Qt asks for children through const calls; the cache it fills is mutable for
    // that reason.
    QAccessibleInterface *slotAt(int row, int column) const
    {
        const auto key = std::pair(row, column);
        if (auto it = slots_.constFind(key); it != slots_.constEnd())
            return QAccessible::accessibleInterface(it.value());
        auto *made = new HistorySlot(view(), row, column);
        slots_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

private:
    mutable QHash<std::pair<int, int>, QAccessible::Id> slots_;
};

// A cell's column header is the slot at row -1 of its column; if the parent is not a HistoryTable
// the list is empty.
QList<QAccessibleInterface *> HistorySlot::columnHeaderCells() const
{
    auto *table = dynamic_cast<HistoryTable *>(parent());
    return table ? QList<QAccessibleInterface *>{table->slotAt(-1, column_)} : QList<QAccessibleInterface *>{};
}

// A cell's row header is the slot at column -1 of its row.
QList<QAccessibleInterface *> HistorySlot::rowHeaderCells() const
{
    auto *table = dynamic_cast<HistoryTable *>(parent());
    return table ? QList<QAccessibleInterface *>{table->slotAt(row_, -1)} : QList<QAccessibleInterface *>{};
}

} // namespace

// Makes a new interface for the table on each call; it is not registered or cached here.
QAccessibleInterface *historyTableInterface(QTableWidget *table)
{
    return new HistoryTable(table);
}
