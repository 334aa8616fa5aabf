// SPDX-License-Identifier: MIT
// Writes the main window's Designer form from the game's description of it,
// at build time, so that the form is kept in one place: tform1.ui is made,
// never edited. Usage: form_to_ui OUTPUT.ui
#include "form_description.h"
#include "markup_text.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

using form::Kind;
using form::Name;

// Writes the .ui file line by line; each helper takes the nesting depth and indents by that many
// spaces.
class UiWriter {
public:
    explicit UiWriter(std::ostream &out) : out_(out) {}

    void line(int depth, const std::string &text) { out_ << std::string(static_cast<std::size_t>(depth), ' ') << text << '\n'; }

    void property(int depth, std::string_view name, const std::string &value)
    {
        // A property is three lines: the opening tag, its value one level deeper, and the closing
        // tag.
        line(depth, "<property name=\"" + std::string(name) + "\">");
        line(depth + 1, value);
        line(depth, "</property>");
    }
    void string(int depth, std::string_view name, std::string_view text)
    {
        // Only text passed through here is escaped with escapedForMarkup; every other property
        // value is written as given, so callers pass it as ready markup.
        property(depth, name, "<string>" + escapedForMarkup(text) + "</string>");
    }
    void boolean(int depth, std::string_view name, bool value)
    {
        property(depth, name, value ? "<bool>true</bool>" : "<bool>false</bool>");
    }
    void geometry(int depth, const form::Rect &rect)
    {
        // The form's left and top become Designer's x and y, with width and height unchanged.
        property(depth, "geometry",
                 "<rect><x>" + std::to_string(rect.left) + "</x><y>" + std::to_string(rect.top) + "</y><width>"
                     + std::to_string(rect.width) + "</width><height>" + std::to_string(rect.height)
                     + "</height></rect>");
    }

private:
    std::ostream &out_;
};

// Label and WrappingLabel both become QLabel and differ only in the properties kindProperties
// writes; a kind outside the switch falls back to a plain QWidget.
const char *qtClass(Kind kind)
{
    switch (kind) {
    case Kind::PageControl: return "QTabWidget";
    case Kind::TabSheet: return "QWidget";
    case Kind::Label:
    case Kind::WrappingLabel: return "QLabel";
    case Kind::Edit: return "QLineEdit";
    case Kind::GroupBox: return "QGroupBox";
    // A one-column table: unlike a list view it does not lay out every line
    // again when one is added, so a long game stays quick.
    case Kind::ListBox: return "QTableWidget";
    case Kind::Button: return "QPushButton";
    case Kind::RadioButton: return "QRadioButton";
    }
    return "QWidget";
}

// What each kind needs of Qt to behave as the stored form's control does.
void kindProperties(UiWriter &ui, int depth, const form::Control &control)
{
    switch (control.kind) {
    case Kind::PageControl:
        // The tab widget opens on the sheet given by kSelectedSheetAtStart.
        ui.property(depth, "currentIndex", "<number>" + std::to_string(form::kSelectedSheetAtStart) + "</number>");
        break;
    case Kind::TabSheet:
        // A tab's title is written as an attribute of the page widget, not as one of its
        // properties, since the tab widget reads the page's title from there.
        ui.line(depth, "<attribute name=\"title\">");
        ui.line(depth + 1, "<string>" + escapedForMarkup(control.text) + "</string>");
        ui.line(depth, "</attribute>");
        break;
    case Kind::Label:
    case Kind::WrappingLabel:
        ui.string(depth, "text", control.text);
        ui.property(depth, "textFormat", "<enum>Qt::PlainText</enum>");
        // Only the wrapping label gets top-left alignment and word wrap; a plain label keeps
        // QLabel's defaults.
        if (control.kind == Kind::WrappingLabel) {
            ui.property(depth, "alignment", "<set>Qt::AlignLeading|Qt::AlignLeft|Qt::AlignTop</set>");
            ui.boolean(depth, "wordWrap", true);
        }
        // Each caption naming this label as its label makes the captioned control its buddy, so
        // the label's shortcut moves the focus to that control.
        for (const auto &caption : form::kCaptions) {
            if (caption.label == control.name)
                ui.property(depth, "buddy", "<cstring>" + std::string(form::control(caption.control).id) + "</cstring>");
        }
        break;
    case Kind::Edit:
        ui.string(depth, "text", control.text);
        // Like the stored form's entry box: no limit on its length.
        ui.property(depth, "maxLength", "<number>2147483647</number>");
        break;
    case Kind::GroupBox:
        ui.string(depth, "title", control.text);
        break;
    case Kind::ListBox:
        // The list shows one column of read-only lines: no editing, no Tab moves between cells,
        // one whole row chosen at a time, no eliding, grid or headers.
        ui.property(depth, "horizontalScrollBarPolicy", "<enum>Qt::ScrollBarAlwaysOff</enum>");
        ui.property(depth, "editTriggers", "<set>QAbstractItemView::NoEditTriggers</set>");
        ui.boolean(depth, "tabKeyNavigation", false);
        ui.property(depth, "selectionMode", "<enum>QAbstractItemView::SingleSelection</enum>");
        ui.property(depth, "selectionBehavior", "<enum>QAbstractItemView::SelectRows</enum>");
        ui.property(depth, "textElideMode", "<enum>Qt::ElideNone</enum>");
        ui.boolean(depth, "showGrid", false);
        ui.boolean(depth, "wordWrap", false);
        ui.boolean(depth, "cornerButtonEnabled", false);
        for (const char *attribute : {"horizontalHeaderVisible", "verticalHeaderVisible"}) {
            ui.line(depth, "<attribute name=\"" + std::string(attribute) + "\">");
            ui.line(depth + 1, "<bool>false</bool>");
            ui.line(depth, "</attribute>");
        }
        // The last and only column stretches to fill the table's width.
        ui.line(depth, "<attribute name=\"horizontalHeaderStretchLastSection\">");
        ui.line(depth + 1, "<bool>true</bool>");
        ui.line(depth, "</attribute>");
        // Both the minimum and the default row size are kLineHeight, so each line is that tall.
        for (const char *attribute : {"verticalHeaderMinimumSectionSize", "verticalHeaderDefaultSectionSize"}) {
            ui.line(depth, "<attribute name=\"" + std::string(attribute) + "\">");
            ui.line(depth + 1, "<number>" + std::to_string(form::kLineHeight) + "</number>");
            ui.line(depth, "</attribute>");
        }
        break;
    case Kind::Button:
        ui.string(depth, "text", control.text);
        // Enter presses the button while it has the focus, and only then.
        ui.boolean(depth, "autoDefault", true);
        ui.boolean(depth, "default", false);
        break;
    case Kind::RadioButton:
        ui.string(depth, "text", control.text);
        // Only a checked button writes the property; unchecked is Qt's default.
        if (control.checked)
            ui.boolean(depth, "checked", true);
        break;
    }
}

// Writes each control whose parent is the given name, in table order, then its own children nested
// one level deeper; the whole table is scanned again for each control, and the parent links must
// form no cycle or the recursion would not end.
void writeChildren(UiWriter &ui, int depth, Name parent)
{
    for (const auto &control : form::kControls) {
        if (control.parent != parent)
            continue;
        ui.line(depth, std::string("<widget class=\"") + qtClass(control.kind) + "\" name=\"" + std::string(control.id)
                           + "\">");
        // Enabled is Qt's default, so only a disabled control writes the property.
        if (!control.enabled)
            ui.boolean(depth + 1, "enabled", false);
        // A tab sheet gets no geometry because the tab widget places its pages itself.
        if (control.kind != Kind::TabSheet)
            ui.geometry(depth + 1, control.rect);
        kindProperties(ui, depth + 1, control);
        writeChildren(ui, depth + 1, control.name);
        ui.line(depth, "</widget>");
    }
}

// One menu bar holding one menu; an item whose command is None becomes a separator.
void writeMenu(UiWriter &ui, int depth)
{
    ui.line(depth, "<widget class=\"QMenuBar\" name=\"MainMenu1\">");
    ui.line(depth + 1, "<widget class=\"QMenu\" name=\"" + std::string(form::kMenuId) + "\">");
    ui.string(depth + 2, "title", form::kMenuText);
    for (const auto &item : form::kMenuItems) {
        const bool separator = item.command == form::Command::None;
        ui.line(depth + 2, "<addaction name=\"" + (separator ? std::string("separator") : std::string(item.id)) + "\"/>");
    }
    ui.line(depth + 1, "</widget>");
    ui.line(depth + 1, "<addaction name=\"" + std::string(form::kMenuId) + "\"/>");
    ui.line(depth, "</widget>");
    // The actions are declared after the menu bar, one for each item that is not a separator; a
    // shortcut is written only where one is given.
    for (const auto &item : form::kMenuItems) {
        if (item.command == form::Command::None)
            continue;
        ui.line(depth, "<action name=\"" + std::string(item.id) + "\">");
        ui.string(depth + 1, "text", item.text);
        if (!item.shortcut.empty())
            ui.string(depth + 1, "shortcut", item.shortcut);
        ui.line(depth, "</action>");
    }
}

// Labels, group boxes and tab sheets never take the focus, so they never appear among the tab
// stops.
bool takesFocus(Kind kind)
{
    return kind == Kind::PageControl || kind == Kind::Edit || kind == Kind::ListBox || kind == Kind::Button
        || kind == Kind::RadioButton;
}

// The XML is written in the order Designer's format expects: the window with its geometry, font
// and caption, then its central widget, then the menu, then the tab stops.
void writeForm(std::ostream &out)
{
    UiWriter ui(out);
    ui.line(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    ui.line(0, "<!-- Made from the game's description of its form; edit that, not this. -->");
    ui.line(0, "<ui version=\"4.0\">");
    ui.line(1, "<class>TForm1</class>");
    ui.line(1, "<widget class=\"QMainWindow\" name=\"TForm1\">");
    ui.geometry(2, form::kStoredPlace);
    ui.property(2, "font", "<font><pointsize>" + std::to_string(form::kFontPoints) + "</pointsize></font>");
    ui.string(2, "windowTitle", form::kCaption);
    ui.line(2, "<widget class=\"QWidget\" name=\"centralwidget\">");
    // Controls with no parent sit directly in the central widget.
    writeChildren(ui, 3, Name::None);
    ui.line(2, "</widget>");
    writeMenu(ui, 2);
    ui.line(1, "</widget>");
    // The table's order is the tab order.
    ui.line(1, "<tabstops>");
    // A control is listed when it has a tab order other than kNoTabStop and its kind takes the
    // focus; the tabOrder value decides only whether it is listed, not where.
    for (const auto &control : form::kControls) {
        if (control.tabOrder != form::kNoTabStop && takesFocus(control.kind))
            ui.line(2, "<tabstop>" + std::string(control.id) + "</tabstop>");
    }
    ui.line(1, "</tabstops>");
    ui.line(1, "<resources/>");
    ui.line(1, "<connections/>");
    ui.line(0, "</ui>");
}

} // namespace

int main(int argc, char *argv[])
{
    // Exits with 2 on wrong usage, 1 when the file could not be written and 0 otherwise.
    if (argc != 2) {
        std::cerr << "usage: form_to_ui OUTPUT.ui\n";
        return 2;
    }
    // Binary mode keeps each '\n' as it is, without turning it into a carriage return and line
    // feed; trunc replaces any earlier file.
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    writeForm(out);
    // Closing first flushes the buffer, so a failure to write it shows in the stream's state; a
    // file that could not be opened leaves the stream failed as well.
    out.close();
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
