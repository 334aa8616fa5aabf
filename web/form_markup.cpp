// SPDX-License-Identifier: MIT
// Writes the main window's page markup, or its layout at the form's size, from
// the form's one description, at build time; the packer puts both into the
// page. Run with "markup", "layout" or "title".
//
// The form's controls become the browser's own: a tab list for the page
// control, <fieldset> for a group box, <select> for the history list,
// <input> for the entry and the level buttons. On a screen as wide as the
// form, every control stands at its rectangle; on a narrower one the same
// controls flow down the page.
#include "application_title.h"
#include "form_description.h"

#include <cctype>
#include <iostream>
#include <string>
#include <string_view>

namespace {

using form::Control;
using form::Kind;
using form::Name;

// The tab strip's height and the sheet's inset inside the page control.
constexpr int kTabStripHeight = 24;
constexpr int kSheetInset = 4;
// A caption bar, a menu bar and the window's edge around the client area.
constexpr int kWindowEdge = 3;

std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string str(std::string_view text)
{
    return std::string(text);
}

// The texts the rules change while the player looks at them: announced.
bool isAnnounced(Name name)
{
    return name == Name::Label2 || name == Name::Label3;
}

// The control that a label names: the one after it, when that one takes text.
const Control *namedBy(const Control &label)
{
    const auto index = static_cast<std::size_t>(label.name);
    if (index + 1 >= form::kControls.size())
        return nullptr;
    const Control &next = form::kControls[index + 1];
    return next.parent == label.parent && next.kind == Kind::Edit ? &next : nullptr;
}

const Control *labelOf(const Control &control)
{
    for (const Control &label : form::kControls) {
        if ((label.kind == Kind::Label) && namedBy(label) == &control)
            return &label;
    }
    return nullptr;
}

void writeChildren(std::ostream &out, Name parent);

void writeRadioGroup(std::ostream &out, const Control &label)
{
    out << "<div role=\"radiogroup\" aria-labelledby=\"" << label.id << "\">";
    for (std::size_t level = 0; level < form::kLevelButtons.size(); ++level) {
        const Control &button = form::control(form::kLevelButtons[level]);
        out << "<label class=\"RadioButton\" id=\"" << button.id << "\" data-rect>"
            << "<input type=\"radio\" name=\"level\" value=\"" << level << '"' << (button.checked ? " checked" : "")
            << ">" << escaped(button.text) << "</label>";
    }
    out << "</div>";
}

void writeControl(std::ostream &out, const Control &control)
{
    const std::string id = str(control.id);
    switch (control.kind) {
    case Kind::Label:
    case Kind::WrappingLabel: {
        const char *kindClass = control.kind == Kind::Label ? "Label" : "Label WrappingLabel";
        if (const Control *named = namedBy(control)) {
            out << "<label class=\"" << kindClass << "\" id=\"" << id << "\" for=\"" << named->id << "\" data-rect>"
                << escaped(control.text) << "</label>";
        } else {
            out << "<span class=\"" << kindClass << "\" id=\"" << id << "\" data-rect"
                << (isAnnounced(control.name) ? " role=\"status\"" : "") << ">" << escaped(control.text)
                << "</span>";
        }
        if (const auto next = static_cast<std::size_t>(control.name) + 1;
            next < form::kControls.size() && form::levelIndexOf(form::kControls[next].name) == 0)
            writeRadioGroup(out, control);
        break;
    }
    case Kind::Edit:
        out << "<input class=\"Edit\" id=\"" << id << "\" type=\"text\" value=\"" << escaped(control.text)
            << "\" autocomplete=\"off\" spellcheck=\"false\" data-rect"
            << (labelOf(control) ? "" : " aria-label=\"" + escaped(control.text) + '"') << ">";
        break;
    case Kind::GroupBox:
        out << "<fieldset class=\"GroupBox\" id=\"" << id << "\" data-rect><legend id=\"" << id << "Caption\">"
            << escaped(control.text) << "</legend>";
        writeChildren(out, control.name);
        out << "</fieldset>";
        break;
    case Kind::ListBox: {
        const Control &parent = form::control(control.parent);
        out << "<select class=\"ListBox\" id=\"" << id << "\" size=\"" << control.rect.height / form::kLineHeight
            << "\" aria-labelledby=\"" << parent.id << "Caption\" data-rect></select>";
        break;
    }
    case Kind::Button:
        out << "<button class=\"Button\" id=\"" << id << "\" type=\"button\"" << (control.enabled ? "" : " disabled")
            << " data-rect>" << escaped(control.text) << "</button>";
        break;
    case Kind::RadioButton:
        break;  // written with the label that names their group
    case Kind::PageControl:
    case Kind::TabSheet:
        break;  // written by writePageControl
    }
}

void writeChildren(std::ostream &out, Name parent)
{
    for (const Control &control : form::kControls) {
        if (control.parent == parent)
            writeControl(out, control);
    }
}

void writePageControl(std::ostream &out, const Control &pageControl)
{
    out << "<div class=\"PageControl\" id=\"" << pageControl.id << "\" data-rect><div class=\"TabStrip\" role=\"tablist\">";
    for (const Control &sheet : form::kControls) {
        if (sheet.parent != pageControl.name)
            continue;
        const bool selected = static_cast<std::size_t>(sheet.tabOrder) == form::kSelectedSheetAtStart;
        // At start the tab strip has the focus: the browser gives it when it
        // first lays the page out, which no script then has to force.
        out << "<button class=\"Tab\" type=\"button\" role=\"tab\" id=\"" << sheet.id << "Tab\" aria-controls=\""
            << sheet.id << "\" aria-selected=\"" << (selected ? "true" : "false") << "\" tabindex=\""
            << (selected ? "0\" autofocus" : "-1\"") << ">" << escaped(sheet.text) << "</button>";
    }
    out << "</div>";
    for (const Control &sheet : form::kControls) {
        if (sheet.parent != pageControl.name)
            continue;
        const bool selected = static_cast<std::size_t>(sheet.tabOrder) == form::kSelectedSheetAtStart;
        out << "<div class=\"TabSheet\" role=\"tabpanel\" id=\"" << sheet.id << "\" aria-labelledby=\"" << sheet.id
            << "Tab\"" << (selected ? "" : " hidden") << ">";
        writeChildren(out, sheet.name);
        out << "</div>";
    }
    out << "</div>";
}

void writeMenu(std::ostream &out)
{
    out << "<div class=\"MenuBar\" role=\"menubar\" aria-label=\"" << escaped(form::kMenuText) << "\">"
        << "<button class=\"MenuTitle\" type=\"button\" role=\"menuitem\" id=\"" << form::kMenuId
        << "\" aria-haspopup=\"menu\" aria-expanded=\"false\" aria-controls=\"" << form::kMenuId << "Menu\">"
        << escaped(form::kMenuText) << "</button></div>"
        << "<div class=\"Menu\" role=\"menu\" id=\"" << form::kMenuId << "Menu\" aria-labelledby=\"" << form::kMenuId
        << "\" hidden>";
    for (const form::MenuItem &item : form::kMenuItems) {
        if (item.command == form::Command::None) {
            out << "<div class=\"MenuSeparator\" role=\"separator\" id=\"" << item.id << "\"></div>";
            continue;
        }
        out << "<button class=\"MenuItem\" type=\"button\" role=\"menuitem\" tabindex=\"-1\" id=\"" << item.id << '"';
        if (!item.shortcut.empty())
            out << " aria-keyshortcuts=\"" << item.shortcut << '"';
        out << "><span>" << escaped(item.text) << "</span>";
        if (!item.shortcut.empty())
            out << "<span class=\"Shortcut\" aria-hidden=\"true\">" << item.shortcut << "</span>";
        out << "</button>";
    }
    out << "</div>";
}

// The caption bar's close box is no tab stop, as on a desktop; "Выход" in
// the menu does the same from the keyboard.
void writeMarkup(std::ostream &out)
{
    out << "<div class=\"Form\" id=\"Form1\" role=\"main\" aria-labelledby=\"Form1Caption\">"
        << "<div class=\"CaptionBar\"><h1 class=\"Caption\" id=\"Form1Caption\">" << escaped(form::kCaption)
        << "</h1><button class=\"CloseBox\" id=\"Form1Close\" type=\"button\" tabindex=\"-1\" aria-label=\"Закрыть\"></button></div>";
    writeMenu(out);
    out << "<div class=\"ClientArea\">";
    writePageControl(out, form::control(Name::PageControl1));
    out << "</div></div>\n";
}

// The form's width on a page. Where the page's content is at least this wide
// (the page's body is the query's container, so its own margins and a scroll
// bar are already taken off), every control stands at its rectangle.
int formWidth()
{
    return form::kStoredPlace.width + 2 * kWindowEdge;
}

void writeRect(std::ostream &out, std::string_view selector, const form::Rect &rect)
{
    out << selector << "{left:" << rect.left << "px;top:" << rect.top << "px;width:" << rect.width
        << "px;height:" << rect.height << "px}\n";
}

void writeLayout(std::ostream &out)
{
    const form::Rect client = form::kStoredPlace;
    const form::Rect pageControl = form::control(Name::PageControl1).rect;
    out << "@container (min-width: " << formWidth() << "px) {\n"
        << ".Form{width:" << formWidth() << "px}\n"
        << ".ClientArea{position:relative;width:" << client.width << "px;height:" << client.height << "px}\n"
        << "[data-rect]{position:absolute;margin:0;box-sizing:border-box}\n"
        << ".TabStrip{height:" << kTabStripHeight << "px}\n"
        << ".TabSheet{position:absolute;left:" << kSheetInset << "px;top:" << kTabStripHeight
        << "px;width:" << pageControl.width - 2 * kSheetInset << "px;height:"
        << pageControl.height - kTabStripHeight - kSheetInset << "px}\n"
        << "[role=radiogroup]{display:contents}\n";
    for (const Control &control : form::kControls) {
        if (control.kind == Kind::TabSheet)
            continue;
        writeRect(out, "#" + str(control.id), control.rect);
        // A wrapping label's width changes with its text (page.js).
        if (control.kind == Kind::WrappingLabel)
            out << '#' << control.id << "{width:var(--wrap-width," << control.rect.width << "px)}\n";
    }
    out << "}\n";
}

// The title of the page under the name the build gives it; the page makes it
// again from its own name when it opens.
void writeTitle(std::ostream &out)
{
    const std::string_view name = TSIFRYANKA_PAGE_NAME;
    const std::u16string title = applicationTitle(std::u16string(name.begin(), name.end()), [](std::u16string_view text) {
        std::u16string lower(text);
        for (char16_t &c : lower) {
            if (c < 0x80)
                c = static_cast<char16_t>(std::tolower(static_cast<unsigned char>(c)));
        }
        return lower;
    });
    out << std::string(title.begin(), title.end());
}

} // namespace

int main(int argc, char **argv)
{
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (what == "markup")
        writeMarkup(std::cout);
    else if (what == "layout")
        writeLayout(std::cout);
    else if (what == "title")
        writeTitle(std::cout);
    else {
        std::cerr << "usage: form_markup markup|layout|title\n";
        return 2;
    }
    return 0;
}
