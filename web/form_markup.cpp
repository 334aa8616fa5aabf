// SPDX-License-Identifier: MIT
// Writes the main window's page markup, or its layout at the form's size, from
// the form's one description, at build time; the packer puts both into the
// page. Run with "markup", "layout" or "title".
//
// The form's controls become the browser's own: a tab list for the page
// control, <fieldset> for a group box, <select> for the history list,
// <input> for the entry and the level buttons. On a screen as wide as the
// form, every control stands at its rectangle; on a narrower one the same
// controls flow down the page. A control the game changes opts out of the
// browser's restoring it after a reload (autocomplete="off"): the page shows
// what the game starts with, never the state before the reload.
#include "application_title.h"
#include "form_description.h"
#include "markup_text.h"
#include "texts.h"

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

std::string str(std::string_view text)
{
    return std::string(text);
}

// The texts the rules change while the player looks at them: page.js
// announces each text they are given, a repeated one too, and the hint,
// which every press sets before judging, only when it changed.
std::string_view announced(Name name)
{
    if (name == form::kHintLabel)
        return " data-announced=\"when-changed\"";
    if (name == form::kAnswerLabel)
        return " data-announced";
    return "";
}

// The ids of what describes a level: the labels of the panel that shows the
// chosen level's range, in the form's order (its lines top to bottom), with
// the level's own range where the panel shows the chosen one's.
std::string levelDescriptionIds(const Control &button)
{
    const Name panel = form::control(form::kRangeLabel).parent;
    std::string ids;
    for (const Control &control : form::kControls) {
        if (control.parent != panel)
            continue;
        const std::string id = control.name == form::kRangeLabel ? str(button.id) + "Range" : str(control.id);
        ids += (ids.empty() ? "" : " ") + id;
    }
    return ids;
}

// The control that a label names, for a screen reader.
const Control *namedBy(const Control &label)
{
    for (const form::Caption &caption : form::kCaptions) {
        if (caption.label == label.name)
            return &form::control(caption.control);
    }
    return nullptr;
}

const Control *labelOf(const Control &control)
{
    for (const form::Caption &caption : form::kCaptions) {
        if (caption.control == control.name)
            return &form::control(caption.label);
    }
    return nullptr;
}

// What the page's script passes to the core when the player clicks the
// control: its name's number in the description.
std::string clickedAs(Name name)
{
    return " data-button=\"" + std::to_string(static_cast<int>(name)) + '"';
}

void writeChildren(std::ostream &out, Name parent);

void writeRadioGroup(std::ostream &out, const Control &label)
{
    // Each level is described by the caption and its own range, which the
    // panel shows once the level is chosen: heard whenever the focus comes
    // to it. The description never changes, so a screen reader reads it once
    // with the focus, not again as a change when the arrows choose the level
    // they reach. Orca reads no group's description, and a group's name only
    // when the focus comes from outside it, so the group is not named too.
    out << "<div role=\"radiogroup\">";
    for (std::size_t level = 0; level < form::kLevelButtons.size(); ++level) {
        const Control &button = form::control(form::kLevelButtons[level]);
        out << "<label class=\"RadioButton\" id=\"" << button.id << "\" data-rect>"
            << "<input type=\"radio\" name=\"level\" value=\"" << level << "\" autocomplete=\"off\"" << clickedAs(button.name)
            << (button.checked ? " checked" : "") << " aria-describedby=\"" << str(label.id) << ' '
            << levelDescriptionIds(button) << "\">" << escapedForMarkup(button.text) << "</label>"
            << "<span id=\"" << button.id << "Range\" hidden>" << escapedForMarkup(kLevels[level].rangeText)
            << "</span>";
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
                << escapedForMarkup(control.text) << "</label>";
        } else {
            // The levels' caption is read with the chosen level only, not
            // once more as a line of text before it.
            out << "<span class=\"" << kindClass << "\" id=\"" << id << "\" data-rect"
                << announced(control.name)
                << (control.name == form::kLevelGroupLabel ? " aria-hidden=\"true\"" : "") << ">"
                << escapedForMarkup(control.text) << "</span>";
        }
        if (control.name == form::kLevelGroupLabel)
            writeRadioGroup(out, control);
        break;
    }
    case Kind::Edit:
        out << "<input class=\"Edit\" id=\"" << id << "\" type=\"text\" value=\"" << escapedForMarkup(control.text)
            << "\" autocomplete=\"off\" spellcheck=\"false\" data-rect"
            << (labelOf(control) ? "" : " aria-label=\"" + escapedForMarkup(control.text) + '"') << ">";
        break;
    case Kind::GroupBox:
        // Not a named group: a screen reader would say its caption again
        // before the list it names, or before the labels it frames.
        out << "<fieldset class=\"GroupBox\" id=\"" << id << "\" role=\"none\" data-rect><legend id=\"" << id << "Caption\">"
            << escapedForMarkup(control.text) << "</legend>";
        writeChildren(out, control.name);
        out << "</fieldset>";
        break;
    case Kind::ListBox: {
        const Control &parent = form::control(control.parent);
        out << "<select class=\"ListBox\" id=\"" << id << "\" size=\"" << control.rect.height / form::kLineHeight
            << "\" aria-labelledby=\"" << parent.id << "Caption\" tabindex=\"-1\" data-rect></select>";
        break;
    }
    case Kind::Button:
        out << "<button class=\"Button\" id=\"" << id << "\" type=\"button\" autocomplete=\"off\"" << clickedAs(control.name)
            << (control.enabled ? "" : " disabled") << " data-rect>" << escapedForMarkup(control.text) << "</button>";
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

// The keys that turn the sheets, as a tab announces them, and each with its
// step for the page's script.
std::string sheetKeys(bool withSteps)
{
    std::string keys;
    for (const form::SheetKey &key : form::kPageSheetKeys) {
        keys += (keys.empty() ? "" : " ") + str(key.keys);
        if (withSteps)
            keys += '=' + std::to_string(key.step);
    }
    return keys;
}

void writePageControl(std::ostream &out, const Control &pageControl)
{
    out << "<div class=\"PageControl\" id=\"" << pageControl.id
        << "\" data-rect><div class=\"TabStrip\" role=\"tablist\" data-sheet-keys=\"" << sheetKeys(true) << "\">";
    for (const Control &sheet : form::kControls) {
        if (sheet.parent != pageControl.name)
            continue;
        const bool selected = static_cast<std::size_t>(sheet.tabOrder) == form::kSelectedSheetAtStart;
        // At start the tab strip has the focus: the browser gives it when it
        // first lays the page out, which no script then has to force.
        out << "<button class=\"Tab\" type=\"button\" role=\"tab\" id=\"" << sheet.id << "Tab\" aria-controls=\""
            << sheet.id << "\" aria-selected=\"" << (selected ? "true" : "false") << "\" aria-keyshortcuts=\""
            << sheetKeys(false) << "\" tabindex=\""
            << (selected ? "0\" autofocus" : "-1\"") << ">" << escapedForMarkup(sheet.text) << "</button>";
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
    out << "<div class=\"MenuBar\" role=\"menubar\" aria-label=\"" << escapedForMarkup(form::kMenuText) << "\">"
        << "<button class=\"MenuTitle\" type=\"button\" role=\"menuitem\" id=\"" << form::kMenuId
        << "\" aria-haspopup=\"menu\" aria-expanded=\"false\" aria-controls=\"" << form::kMenuId << "Menu\">"
        << escapedForMarkup(form::kMenuText) << "</button></div>"
        << "<div class=\"Menu\" role=\"menu\" id=\"" << form::kMenuId << "Menu\" aria-labelledby=\"" << form::kMenuId
        << "\" hidden>";
    for (const form::MenuItem &item : form::kMenuItems) {
        if (item.command == form::Command::None) {
            out << "<div class=\"MenuSeparator\" role=\"separator\" id=\"" << item.id << "\"></div>";
            continue;
        }
        out << "<button class=\"MenuItem\" type=\"button\" role=\"menuitem\" tabindex=\"-1\" id=\"" << item.id
            << "\" data-command=\"" << static_cast<int>(item.command) << '"';
        if (!item.shortcut.empty())
            out << " aria-keyshortcuts=\"" << item.shortcut << '"';
        out << "><span>" << escapedForMarkup(item.text) << "</span>";
        if (!item.shortcut.empty())
            out << "<span class=\"Shortcut\" aria-hidden=\"true\">" << item.shortcut << "</span>";
        out << "</button>";
    }
    out << "</div>";
}

// A caption bar's close box is no tab stop, as on a desktop: "Выход" in the
// menu, and OK or Escape in a box, do the same from the keyboard.
std::string closeBox(std::string_view id)
{
    return "<button class=\"CloseBox\" id=\"" + str(id) + "\" type=\"button\" tabindex=\"-1\" aria-label=\""
        + escapedForMarkup(texts::closeBox) + "\"></button>";
}

// The one box the page shows its messages and failures in; page.js fills it.
void writeBox(std::ostream &out)
{
    out << "<dialog class=\"Box\" id=\"Box\" popover=\"manual\" aria-labelledby=\"BoxCaption\" aria-describedby=\"BoxText\">\n"
        << "<div class=\"CaptionBar\"><div class=\"Caption\" id=\"BoxCaption\"></div>" << closeBox("BoxClose")
        << "</div>\n<div class=\"BoxBody\">\n"
        << "<svg class=\"BoxIcon\" id=\"BoxIcon\" viewBox=\"0 0 32 32\" width=\"32\" height=\"32\" aria-hidden=\"true\" "
           "hidden><circle cx=\"16\" cy=\"16\" r=\"15\" fill=\"#d20000\" stroke=\"#7a0000\"/><path d=\"M10 10l12 "
           "12M22 10L10 22\" stroke=\"#fff\" stroke-width=\"3.5\" stroke-linecap=\"round\"/></svg>\n"
        << "<p class=\"BoxText\" id=\"BoxText\"></p>\n</div>\n"
        << "<div class=\"BoxButtons\"><button class=\"Button BoxOk\" id=\"BoxOk\" type=\"button\">OK</button></div>\n"
        << "</dialog>\n";
}

// Once the form is closed, a message and a button that opens it again stand
// in its place. All of it, with the box and what is announced, is one
// application named by the caption: a screen reader that has the player
// typing in the entry stays in its focus mode on «Принять», a level or the
// menu, as in a desktop window, where in a mere group Orca 48 falls back to
// its reading mode there, and its arrows then read the next level instead
// of choosing it.
void writeMarkup(std::ostream &out)
{
    const std::string caption = escapedForMarkup(form::kCaption);
    out << "<div class=\"Desktop\" role=\"main\" aria-label=\"" << caption << "\"><div role=\"application\" aria-label=\""
        << caption << "\">\n"
        << "<div class=\"Form\" id=\"Form1\">"
        << "<div class=\"CaptionBar\"><h1 class=\"Caption\" id=\"Form1Caption\">" << escapedForMarkup(form::kCaption)
        << "</h1>" << closeBox("Form1Close") << "</div>";
    writeMenu(out);
    out << "<div class=\"ClientArea\">";
    writePageControl(out, form::control(form::kPages));
    out << "</div></div>\n"
        << "<div class=\"Ended\" id=\"Ended\" hidden>\n"
        << "<h1 class=\"EndedCaption\" id=\"EndedCaption\"></h1>\n"
        << "<p>" << escapedForMarkup(texts::formClosed) << "</p>\n"
        << "<button class=\"Button\" id=\"StartAgain\" type=\"button\">" << escapedForMarkup(texts::startAgain)
        << "</button>\n</div>\n"
        // What the rules show after a player's action, read out once by a
        // screen reader (page.js): outside the form, so that the form leaving
        // and coming back around a box reads nothing again.
        << "<div class=\"Announcer\" id=\"Announcer\" aria-live=\"polite\"></div>\n";
    writeBox(out);
    out << "</div></div>\n";
}

// The form's width on a page. Where the viewport holds it and the body's
// padding, every control stands at its rectangle.
int formWidth()
{
    return form::kStoredPlace.width + 2 * kWindowEdge;
}

// The body's padding on either side (style.css).
constexpr int kBodyPadding = 8;

void writeRect(std::ostream &out, std::string_view selector, const form::Rect &rect)
{
    out << selector << "{left:" << rect.left << "px;top:" << rect.top << "px;width:" << rect.width
        << "px;height:" << rect.height << "px}\n";
}

void writeLayout(std::ostream &out)
{
    const form::Rect client = form::kStoredPlace;
    const form::Rect pageControl = form::control(form::kPages).rect;
    // Judged by the viewport's width, which every engine measures in the
    // zoomed pixels the player really has (a container query on the body is
    // judged unzoomed in WebKit), with room for the body's padding.
    out << "@media (min-width: " << formWidth() + 2 * kBodyPadding << "px) {\n"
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
    // The form's sizes that the style sheet uses at every width.
    const form::Control &button = form::control(form::kGuessButton);
    out << ":root{--form-width:" << client.width << "px;--line-height:" << form::kLineHeight
        << "px;--button-width:" << button.rect.width << "px;--button-height:" << button.rect.height
        << "px;--edit-height:" << form::control(form::kGuessEntry).rect.height
        << "px;--list-height:" << form::control(form::kHistoryList).rect.height
        << "px;--level-height:" << form::control(form::kLevelButtons.front()).rect.height << "px}\n";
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
