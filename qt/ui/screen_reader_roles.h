// SPDX-License-Identifier: MIT
#pragma once

// Gives the widgets whose accessible role Qt does not choose well for a
// screen reader their role: the Announcer a notification's, and a tab
// widget's stack of pages a plain container's, which a reader passes over
// (the tab already names the page; as a layered pane, Orca names it as
// an unnamed "layered pane" whenever the focus comes back to the window),
// and the history table its own interface (history_accessible.h).
// Installing it twice does no harm.
void installScreenReaderRoles();
