// SPDX-License-Identifier: MIT
#pragma once

// The page's counterpart of the Win32 and Qt calls: the DOM functions of
// page_library.js. Texts are UTF-8 unless they say UTF-16; a text the page
// hands back is allocated with malloc and belongs to the caller.
extern "C" {
void page_clear_history();
void page_add_history_line(const char *line);
void page_show_box(const char *text, int isError);
int page_active_tab_index();
char *page_entry_text();
void page_set_hint(const char *text, int left);
void page_set_answer(const char *text, int left, int hasLeft);
void page_set_range_text(const char *text, int left);
void page_enable_guess_button();
void page_close_window();

// The page's address as UTF-16: its path, or "" when it names no file.
char16_t *page_file_path();
char16_t *page_lower_case(const char16_t *text, int length);
void page_set_title(const char16_t *title, int length);
}
