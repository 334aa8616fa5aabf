// SPDX-License-Identifier: MIT
// The DOM calls behind the web port's window operations (page_dom.h). The
// elements are the ones page.js found once; a text from C++ is UTF-8, and a
// line break in it is a carriage return, which the page shows as a new line.
mergeInto(LibraryManager.library, {
  page_clear_history: function () {
    Page.control('ListBox1').replaceChildren();
  },
  page_add_history_line: function (line) {
    Page.control('ListBox1').append(new Option(UTF8ToString(line)));
  },
  page_show_box: function (text, isError) {
    Page.showBox(UTF8ToString(text), isError !== 0);
  },
  page_active_tab_index: function () {
    return Page.activeTabIndex();
  },
  page_entry_text__deps: ['malloc'],
  page_entry_text: function () {
    var text = Page.control('Edit1').value;
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },
  page_set_hint: function (text, left) {
    Page.setLabel('Label2', UTF8ToString(text), left);
  },
  page_set_answer: function (text, left, hasLeft) {
    Page.setLabel('Label3', UTF8ToString(text), hasLeft ? left : null);
    Page.fitToLines(Page.control('Label3'));
  },
  page_set_range_text: function (text, left) {
    Page.setLabel('Label5', UTF8ToString(text), left);
  },
  page_enable_guess_button: function () {
    Page.control('Button1').disabled = false;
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
