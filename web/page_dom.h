// SPDX-License-Identifier: MIT
#pragma once

// The page's counterpart of the Win32 and Qt calls: the DOM functions of
// page_library.js. A control is given by its id, the name the form's
// description gives it. Texts are UTF-8 unless they say UTF-16; a text the
// page hands back is allocated with malloc and belongs to the caller.
extern "C" {
void page_clear_list(const char *id);
void page_add_list_line(const char *id, const char *line);
void page_show_box(const char *text, int isError);
int page_active_tab_index();
char *page_entry_text(const char *id);
void page_show_in_label(const char *id, const char *text, int left, int hasLeft);
void page_enable(const char *id);
void page_close_window();

// The page's address as UTF-16: its path, or "" when it names no file.
char16_t *page_file_path();
char16_t *page_lower_case(const char16_t *text, int length);
void page_set_title(const char16_t *title, int length);
}
