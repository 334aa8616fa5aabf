// SPDX-License-Identifier: MIT
// The page around the core: finds the form's elements once, turns the
// player's actions into the exported handlers (main.cpp), and gives the
// boxes, the tabs and the menu the keyboard a desktop window has.
var Page = {
  controls: {},
  title: '',

  control: function (id) {
    return Page.controls[id] || (Page.controls[id] = document.getElementById(id));
  },

  tabs: function () {
    return Array.prototype.slice.call(document.querySelectorAll('[role=tab]'));
  },

  activeTabIndex: function () {
    return Page.tabs().findIndex(function (tab) { return tab.getAttribute('aria-selected') === 'true'; });
  },

  // The file the address names, with its folders: '' for a folder's index.
  filePath: function () {
    var path = location.pathname;
    try { path = decodeURIComponent(path); } catch (malformed) { /* keep it as it is */ }
    return path;
  },

  utf16Copy: function (text) {
    var size = 2 * text.length + 2;
    var copy = _malloc(size);
    stringToUTF16(text, copy, size);
    return copy;
  },

  // The build writes the title of the page under its own name; setting the
  // same title again would cost the browser a title change at start-up.
  setTitle: function (title) {
    Page.title = title;
    if (document.title !== title)
      document.title = title;
  },

  // A screen reader reads what a live region gains, and nothing when the
  // same text is set again: what one action of the player shows goes in as
  // one fresh node, read once the action is done, so a repeated answer is
  // heard too; a label set twice in it counts with its last text. An action
  // that opened a box announces nothing: the box says what happened. The
  // next action's node replaces it.
  //
  // Orca takes a node whose text is the same as the last node's for the
  // same message again and drops it, as it once did with a win judged
  // twice in a row: every other node ends in a zero-width space, which is
  // not spoken.
  announce: function (id, text) {
    if (!Page.announcement) {
      Page.announcement = new Map();
      queueMicrotask(function () {
        var told = Array.from(Page.announcement.values());
        Page.announcement = null;
        if (!told.length || Page.boxIsOpen())
          return;
        var said = document.createElement('p');
        Page.announcedTwin = !Page.announcedTwin;
        said.textContent = told.join('\n') + (Page.announcedTwin ? '\u200b' : '');
        Page.control('Announcer').replaceChildren(said);
      });
    }
    Page.announcement.delete(id);
    Page.announcement.set(id, text);
  },

  isBeingAnnounced: function (id) {
    return Page.announcement ? Page.announcement.has(id) : false;
  },

  // A label takes its text, then, where given, its left edge; a wrapping
  // label then fits its width to its lines. The rules' answers are
  // announced; a label marked "when-changed" (the hint, which every press
  // sets before judging) only when its text changes.
  showInLabel: function (id, text, left) {
    var label = Page.control(id);
    var before = label.textContent;
    label.textContent = text.replace(/\r/g, '\n');
    var news = label.dataset.announced === 'when-changed'
      ? label.textContent !== before || Page.isBeingAnnounced(id)
      : label.hasAttribute('data-announced');
    if (news)
      Page.announce(id, label.textContent);
    if (left !== null)
      label.style.left = left + 'px';
    if (label.classList.contains('WrappingLabel'))
      Page.fitToLines(label);
  },

  // A wrapping label wraps its text within its width, and then takes the
  // width of its widest line; on a narrow screen it flows instead.
  fitToLines: function (label) {
    if (getComputedStyle(label).position !== 'absolute')
      return;
    var lines = document.createRange();
    lines.selectNodeContents(label);
    var widest = 0;
    Array.prototype.forEach.call(lines.getClientRects(), function (line) { widest = Math.max(widest, line.width); });
    label.style.setProperty('--wrap-width', Math.ceil(widest) + 'px');
  },

  // The history list is a Tab stop only while it holds a line: empty, it
  // has nothing to read or choose, as the guess button has nothing to do
  // while it is disabled, and a screen reader says nothing at all there.
  // Emptied while it has the focus, it hands the focus to the sheet's first
  // control, the entry, where the next guess goes, once the action is done:
  // to the entry at once, or, when the same action opened a box, as the box
  // closes, and its lines leave then. A focused line that leaves makes the
  // browser tell assistive technology of the list's focus, and a screen
  // reader that deals with that once OK has the focus moves to OK without a
  // word of the box.
  clearList: function (id) {
    var list = Page.control(id);
    list.tabIndex = -1;
    if (document.activeElement !== list) {
      list.replaceChildren();
      return;
    }
    var lines = Array.from(list.options);
    var removeLines = function () { lines.forEach(function (line) { line.remove(); }); };
    queueMicrotask(function () {
      Page.focusFirstControlWhenDone(Page.tabs()[Page.activeTabIndex()]);
      if (Page.boxIsOpen())
        Page.afterBox = removeLines;
      else
        removeLines();
    });
  },

  addListLine: function (id, line) {
    var list = Page.control(id);
    list.append(new Option(line));
    list.tabIndex = 0;
    Page.announce(id + list.options.length, line);
  },

  // Selects tab `index`, shows its sheet and runs the tab-change handler
  // when the selection changed.
  selectTab: function (index, focusPage) {
    var tabs = Page.tabs();
    index = (index + tabs.length) % tabs.length;
    if (index === Page.activeTabIndex())
      return;
    tabs.forEach(function (tab, i) {
      var selected = i === index;
      tab.setAttribute('aria-selected', selected ? 'true' : 'false');
      tab.tabIndex = selected ? 0 : -1;
      document.getElementById(tab.getAttribute('aria-controls')).hidden = !selected;
    });
    if (!focusPage)
      tabs[index].focus();
    Module._PageControl1Change();
    if (focusPage)
      Page.focusFirstControlWhenDone(tabs[index]);
  },

  // The sheet's first control (an entry with its text selected) takes the
  // focus once the action's handler has run: a box the handler opened takes
  // it first, and gives it to that control as it closes. Focused before the
  // box, the control would be what a screen reader goes on reading while
  // the box is open.
  focusFirstControlWhenDone: function (tab) {
    var first = Page.firstControl(tab);
    if (!first)
      return;
    if (Page.boxIsOpen()) {
      Page.giveFocusAfterBox(first, Page.wholeText(first));
      return;
    }
    first.focus();
    if (first.select)
      first.select();
  },

  // The first control of a sheet, as the keyboard reaches it: the entry, or
  // the checked level.
  firstControl: function (tab) {
    var sheet = document.getElementById(tab.getAttribute('aria-controls'));
    return sheet.querySelector('input[type=radio]:checked, input:not([type=radio]), select, button:enabled');
  },

  // The whole text of an entry, as a selection; null for another control.
  wholeText: function (control) {
    if (!control.select)
      return null;
    return {start: 0, end: control.value.length, direction: 'none'};
  },

  // The box opens over the form, in the page's top layer, with the focus
  // on OK. The form stays in the accessibility tree, as a desktop's main
  // window does behind its box, and takes no input meanwhile (wireBox). A
  // modal dialog would take the form out of that tree at once, the focused
  // control with it, and a screen reader then moves to OK without a word.
  showBox: function (text, isError) {
    var box = Page.control('Box');
    Page.control('BoxCaption').textContent = Page.title;
    Page.control('BoxText').textContent = text.replace(/\r/g, '\n');
    Page.control('BoxIcon').toggleAttribute('hidden', !isError);
    box.removeAttribute('data-keys');
    if (!Page.focusBeforeBox)
      Page.giveFocusAfterBox(document.activeElement, Page.selectionOf(document.activeElement));
    box.show();
    box.showPopover();
    Page.control('BoxOk').focus();
  },

  // Where the focus goes when the box closes, with the entry's selection:
  // by default, where it was as the box opened.
  giveFocusAfterBox: function (control, selection) {
    Page.focusBeforeBox = control;
    Page.selectionBeforeBox = selection;
  },

  selectionOf: function (element) {
    if (!element || element.selectionStart === undefined || element.selectionStart === null)
      return null;
    return {start: element.selectionStart, end: element.selectionEnd, direction: element.selectionDirection};
  },

  boxIsOpen: function () {
    return Page.control('Box').open;
  },

  // Closes the box and goes on at once, in the same task, so that focus and
  // whatever waited for the box are back before the next event.
  closeBox: function () {
    var box = Page.control('Box');
    if (!box.open)
      return;
    box.hidePopover();
    box.close();
    var before = Page.focusBeforeBox;
    Page.focusBeforeBox = null;
    if (before && before.isConnected && !before.disabled) {
      before.focus();
      // The browser puts the caret at the start of an entry focused again;
      // a desktop window gives it back its selection.
      var selection = Page.selectionBeforeBox;
      if (selection)
        before.setSelectionRange(selection.start, selection.end, selection.direction);
    }
    Page.selectionBeforeBox = null;
    var afterBox = Page.afterBox;
    Page.afterBox = null;
    if (afterBox)
      afterBox();
    Module._BoxClosed();
  },

  // A box holds the focus on OK, as a desktop's does: Tab and Shift+Tab
  // stay there, as do the arrows, which some browsers would move on to the
  // form behind; Escape closes it. Once a key is pressed in it, it shows the
  // focus on OK itself (data-keys, style.css): a browser that saw the box
  // opened by a click shows no ring for a focus that does not move. Its close
  // box, like OK, closes it. A click on the box or beside it leaves the
  // focus on OK, where Enter closes it; the form behind it takes no pointer
  // (style.css).
  wireBox: function () {
    Page.control('Box').addEventListener('keydown', function (event) {
      var key = Page.keyOf(event);
      Page.control('Box').setAttribute('data-keys', '');
      if (key === 'Tab') {
        event.preventDefault();
        Page.control('BoxOk').focus();
      } else if (/^Arrow/.test(key)) {
        event.preventDefault();
      } else if (key === 'Escape') {
        event.preventDefault();
        Page.closeBox();
      }
    });
    document.addEventListener('mousedown', function (event) {
      if (Page.boxIsOpen() && event.target !== Page.control('BoxOk'))
        event.preventDefault();
    }, true);
    Page.control('BoxClose').addEventListener('click', Page.closeBox);
  },

  closeWindow: function () {
    Page.closeMenu();
    Page.control('EndedCaption').textContent = Page.control('Form1Caption').textContent;
    Page.control('Form1').remove();
    Page.control('Ended').hidden = false;
    Page.control('StartAgain').focus();
  },

  openMenu: function () {
    if (!Page.focusBeforeMenu)
      Page.focusBeforeMenu = document.activeElement;
    Page.control('N1').setAttribute('aria-expanded', 'true');
    Page.control('N1Menu').hidden = false;
    Page.menuItems()[0].focus();
  },

  // Closing the menu gives the focus back to the control that had it.
  closeMenu: function () {
    var menu = Page.control('N1Menu');
    var focusInMenu = menu.contains(document.activeElement);
    Page.control('N1').setAttribute('aria-expanded', 'false');
    menu.hidden = true;
    var before = Page.focusBeforeMenu;
    Page.focusBeforeMenu = null;
    if (focusInMenu && before && before.isConnected && !before.disabled)
      before.focus();
  },

  // Runs the menu command the item stands for, by its number in the form's
  // description.
  runCommand: function (item) {
    Module._MenuCommand(Number(item.dataset.command));
  },

  // A chord as aria-keyshortcuts writes it, the modifiers in one order:
  // "Alt+PageDown", "F2".
  chord: function (keys) {
    var parts = keys.split('+');
    var key = parts.pop();
    return parts.sort().concat([key]).join('+');
  },

  // The key an event stands for. Some engines leave `key` unidentified for a
  // key they know by its place (WebKitGTK's Shift+Tab: code "Tab"); the
  // place then names it, as `key` would for the keys the page uses.
  keyOf: function (event) {
    if (event.key && event.key !== 'Unidentified')
      return event.key;
    var code = event.code || '';
    var modifier = /^(Alt|Control|Shift|Meta)(Left|Right)$/.exec(code);
    return modifier ? modifier[1] : { Space: ' ', NumpadEnter: 'Enter' }[code] || code;
  },

  // The chord a key event is, in the same form.
  chordOf: function (event) {
    var held = [['Alt', event.altKey], ['Control', event.ctrlKey], ['Meta', event.metaKey], ['Shift', event.shiftKey]];
    return held.filter(function (modifier) { return modifier[1]; })
      .map(function (modifier) { return modifier[0]; }).concat([Page.keyOf(event)]).join('+');
  },

  // The form's keys work wherever the focus is, and not while a box is open
  // or once the form is closed, each only with the modifiers it names: a
  // menu command's shortcut, as its item says; the keys that turn the
  // sheets, as the tab strip lists them; F10, which chooses the menu bar.
  wireShortcuts: function () {
    var actions = Object.create(null);
    Page.menuItems().forEach(function (item) {
      if (item.hasAttribute('aria-keyshortcuts')) {
        actions[Page.chord(item.getAttribute('aria-keyshortcuts'))] = function () {
          Page.closeMenu();
          Page.runCommand(item);
        };
      }
    });
    document.querySelector('[role=tablist]').dataset.sheetKeys.split(' ').forEach(function (entry) {
      var keyAndStep = entry.split('=');
      actions[Page.chord(keyAndStep[0])] = function () {
        Page.closeMenu();
        Page.selectTab(Page.activeTabIndex() + Number(keyAndStep[1]), true);
      };
    });
    actions.F10 = Page.toggleMenuBar;
    document.addEventListener('keydown', function (event) {
      var action = actions[Page.chordOf(event)];
      if (action) {
        event.preventDefault();
        if (Page.formTakesKeys())
          action();
      }
    });
    // Alt pressed and let go with no other key between chooses the menu bar
    // too, as on a desktop.
    var altAlone = false;
    document.addEventListener('keydown', function (event) {
      altAlone = Page.chordOf(event) === 'Alt+Alt';
    });
    document.addEventListener('keyup', function (event) {
      if (altAlone && Page.keyOf(event) === 'Alt' && Page.formTakesKeys()) {
        event.preventDefault();
        Page.toggleMenuBar();
      }
      altAlone = false;
    });
  },

  formTakesKeys: function () {
    return !Page.boxIsOpen() && Page.control('Form1').isConnected;
  },

  // F10 or Alt chooses the menu bar: its title takes the focus, and Down or
  // Enter opens the list. The same key again, Escape on the title, or a
  // command chosen gives the focus back to the control it came from.
  toggleMenuBar: function () {
    var title = Page.control('N1');
    if (!Page.control('N1Menu').hidden || document.activeElement === title) {
      Page.closeMenu();
      Page.leaveMenuBar();
    } else {
      Page.menuBarFrom = document.activeElement;
      title.focus();
    }
  },

  leaveMenuBar: function () {
    var from = Page.menuBarFrom;
    Page.menuBarFrom = null;
    if (from && from.isConnected && !from.disabled && document.activeElement === Page.control('N1'))
      from.focus();
  },

  menuItems: function () {
    return Array.prototype.slice.call(document.querySelectorAll('#N1Menu [role=menuitem]'));
  },

  wireMenu: function () {
    var title = Page.control('N1');
    // Noted before a click moves the focus to the menu's title (on its
    // mousedown, which a tap on a touch screen fires too). Mouse events, not
    // pointer events: the page's first pointer listener alone costs start-up
    // a quarter of a millisecond.
    title.addEventListener('mousedown', function () {
      if (Page.control('N1Menu').hidden)
        Page.focusBeforeMenu = document.activeElement;
    });
    title.addEventListener('click', function () {
      if (Page.control('N1Menu').hidden)
        Page.openMenu();
      else
        Page.closeMenu();
    });
    title.addEventListener('keydown', function (event) {
      var key = Page.keyOf(event);
      if (key === 'ArrowDown' || key === 'Enter' || key === ' ') {
        event.preventDefault();
        Page.openMenu();
      } else if (key === 'Escape') {
        Page.leaveMenuBar();
      }
    });
    Page.menuItems().forEach(function (item) {
      item.addEventListener('click', function () {
        item.focus();
        Page.closeMenu();
        Page.leaveMenuBar();
        Page.runCommand(item);
      });
    });
    // The menu bar was chosen from a control only while the focus stays in
    // the menu.
    document.addEventListener('focusin', function (event) {
      if (!event.target.closest('#N1, #N1Menu'))
        Page.menuBarFrom = null;
    });
    Page.control('N1Menu').addEventListener('keydown', function (event) {
      var items = Page.menuItems();
      var at = items.indexOf(document.activeElement);
      var key = Page.keyOf(event);
      if (key === 'ArrowDown' || key === 'ArrowUp') {
        event.preventDefault();
        items[(at + (key === 'ArrowDown' ? 1 : items.length - 1)) % items.length].focus();
      } else if (key === 'Escape' || key === 'Tab') {
        event.preventDefault();
        Page.closeMenu();
      }
    });
    document.addEventListener('mousedown', function (event) {
      if (!Page.control('N1Menu').hidden && !event.target.closest('#N1Menu, #N1'))
        Page.closeMenu();
    });
  },

  wireTabs: function () {
    Page.tabs().forEach(function (tab, index) {
      tab.addEventListener('click', function () { Page.selectTab(index, false); });
      tab.addEventListener('keydown', function (event) {
        // As a desktop's tab control: with Ctrl or Shift too, not with Alt.
        var step = { ArrowRight: 1, ArrowLeft: -1 }[Page.keyOf(event)];
        if (step && !event.altKey && !event.metaKey) {
          event.preventDefault();
          Page.selectTab(Page.activeTabIndex() + step, false);
        }
      });
    });
  },

  // The arrows move among the levels and choose the one they reach,
  // wrapping round at either end, as a desktop's radio buttons do; the
  // page's own handling, as not every browser's radio group wraps.
  wireLevels: function () {
    document.querySelectorAll('[role=radiogroup]').forEach(function (group) {
      group.addEventListener('keydown', function (event) {
        var step = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 }[Page.keyOf(event)];
        if (!step || event.altKey || event.ctrlKey || event.metaKey)
          return;
        var levels = Array.prototype.slice.call(group.querySelectorAll('input[type=radio]'));
        var at = levels.indexOf(event.target);
        if (at < 0)
          return;
        event.preventDefault();
        var next = levels[(at + step + levels.length) % levels.length];
        next.focus();
        next.click();
      });
    });
  },

  // A list the focus enters with no line chosen chooses its first line, as
  // a desktop's list box starts at its first line, and Down goes on to the
  // second. Firefox tells assistive technology that the first line has the
  // focus as the list takes it, chosen or not, and a screen reader does not
  // speak a line chosen under the focus: left unchosen, the first Down
  // would only choose it, in silence.
  wireLists: function () {
    document.querySelectorAll('select').forEach(function (list) {
      list.addEventListener('focus', function () {
        if (list.selectedIndex === -1 && list.options.length)
          list.selectedIndex = 0;
      });
    });
  },

  wireControls: function () {
    // The form's buttons and level buttons, each by its number in the form's
    // description; a level button only as it becomes checked.
    document.querySelectorAll('[data-button]').forEach(function (button) {
      button.addEventListener(button.type === 'radio' ? 'change' : 'click', function () {
        Module._ButtonClick(Number(button.dataset.button));
      });
    });
    Page.control('Form1Close').addEventListener('click', function () { Page.closeWindow(); });
    Page.control('BoxOk').addEventListener('click', Page.closeBox);
    Page.control('Box').addEventListener('cancel', function (event) {
      event.preventDefault();
      Page.closeBox();
    });
    Page.control('StartAgain').addEventListener('click', function () { location.reload(); });
  },

  start: function () {
    Page.wireMenu();
    Page.wireShortcuts();
    Page.wireTabs();
    Page.wireLevels();
    Page.wireControls();
    Page.wireLists();
    Page.wireBox();
    Module._FormCreate();
    document.documentElement.setAttribute('data-ready', '');
    performance.mark('tsifryanka-ready');
  },
};

// The core's module, as compile_core.js compiles it off the main thread: this
// script runs only once it is there. Until then the browser may paint the
// form: the markup is already the form as the page starts it (FormCreate
// changes nothing shown). A module that fails to instantiate rejects the
// promise, which the browser reports.
Module['instantiateWasm'] = function (imports, receiveInstance) {
  Core.compiled.then(function (module) {
    receiveInstance(new WebAssembly.Instance(module, imports));
  });
  return {};
};
Module['onRuntimeInitialized'] = Page.start;
