// SPDX-License-Identifier: MIT
#pragma once

class QTableWidget;

// Tells a screen reader that a table's lines changed, as a change of the
// table's children, which is what Orca follows: Orca 48 keeps a table's row
// count until the table says a child came or went, and Qt 6.8 tells of new
// or removed rows only by AT-SPI's row events, which Orca does not follow,
// so it would go on naming the count it read first (0 lines for a history
// that holds 3). Nothing is told while no screen reader listens.

// The line just appended at `row`: its cell is a new child.
void tellLineAdded(QTableWidget &table, int row);
// Every line just removed: a child left, the column header, is told again.
void tellLinesCleared(QTableWidget &table);
