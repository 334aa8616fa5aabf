// SPDX-License-Identifier: MIT
#pragma once

#include "form_description.h"

#include <windows.h>
#include <commctrl.h>

// How each kind of control of the form is drawn by Windows: its window class
// and styles. A tab sheet is no control class of its own: it is a child
// dialog over the page control's page area, made by the window.
struct ControlLook {
    const wchar_t *windowClass;
    DWORD style;
    DWORD exStyle;
};

constexpr ControlLook lookOf(form::Kind kind)
{
    switch (kind) {
    case form::Kind::PageControl:
        return {WC_TABCONTROLW, WS_TABSTOP | WS_CLIPSIBLINGS, 0};
    case form::Kind::TabSheet:
        return {nullptr, WS_CHILD | DS_CONTROL, 0};
    case form::Kind::Label:
        return {WC_STATICW, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    case form::Kind::WrappingLabel:
        return {WC_STATICW, SS_LEFT | SS_NOPREFIX, 0};
    case form::Kind::Edit:
        return {WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case form::Kind::GroupBox:
        return {WC_BUTTONW, BS_GROUPBOX, 0};
    case form::Kind::ListBox:
        return {WC_LISTBOXW, WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS, WS_EX_CLIENTEDGE};
    case form::Kind::Button:
        return {WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, 0};
    case form::Kind::RadioButton:
        // The checked one of a group is its only tab stop; the window moves it.
        return {WC_BUTTONW, BS_AUTORADIOBUTTON, 0};
    }
    return {WC_STATICW, 0, 0};
}

// Radio buttons created one after another are one group, which the arrow
// keys walk round: WS_GROUP on the first of them and on the first control
// after them.
constexpr bool startsGroup(form::Kind previous, form::Kind kind)
{
    return (kind == form::Kind::RadioButton) != (previous == form::Kind::RadioButton);
}
