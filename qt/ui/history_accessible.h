// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QTableWidget;

// The history as a screen reader meets it: a table of one column, named by
// its group, each line a cell, laid out among its header slots as Qt's item
// views number their children for the events they send. Qt's own table
// interface answers every text with the table's name, so Qt 6.8, which
// gives AT-SPI a help text, gives the name as one and Orca 48 reads it a
// second time as a tutorial; here the help text is the widget's own, as on
// every other control. And it offers no selection interface: Orca 48 takes
// a table focused with a selected line for that line, and says it without
// the table's name (its cell speech drops the context it has built), so a
// player who tabs back to the history would not hear which list it is.
// The arrow keys still read each line as it becomes current.
QAccessibleInterface *historyTableInterface(QTableWidget *table);
