// SPDX-License-Identifier: MIT
// The DOM calls behind the web port's window operations (page_dom.h). The
// elements are the ones page.js found once; a text from C++ is UTF-8, and a
// line break in it is a carriage return, which the page shows as a new line.
mergeInto(LibraryManager.library, {
  page_clear_list: function (id) {
    Page.clearList(UTF8ToString(id));
  },
  page_add_list_line: function (id, line) {
    Page.addListLine(UTF8ToString(id), UTF8ToString(line));
  },
  page_show_box: function (text, isError) {
    Page.showBox(UTF8ToString(text), isError !== 0);
  },
  page_active_tab_index: function () {
    return Page.activeTabIndex();
  },
  page_entry_text__deps: ['malloc'],
  page_entry_text: function (id) {
    var text = Page.control(UTF8ToString(id)).value;
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },
  page_show_in_label: function (id, text, left, hasLeft) {
    Page.showInLabel(UTF8ToString(id), UTF8ToString(text), hasLeft ? left : null);
  },
  page_enable: function (id) {
    Page.control(UTF8ToString(id)).disabled = false;
  },
  page_close_window: function () {
    Page.closeWindow();
  },
  page_file_path__deps: ['malloc'],
  page_file_path: function () {
    return Page.utf16Copy(Page.filePath());
  },
  page_lower_case__deps: ['malloc'],
  page_lower_case: function (text, length) {
    return Page.utf16Copy(UTF16ToString(text, 2 * length).toLowerCase());
  },
  page_set_title: function (title, length) {
    Page.setTitle(UTF16ToString(title, 2 * length));
  },
});
