// SPDX-License-Identifier: MIT
// The page's entry points, called by the page's event listeners (page.js):
// the form's create event, a change of tab, a click on a button of the form
// and a command of the menu, each of these last two given by its number in
// the form's description, and the closing of a box. Each is where a failure
// stops: it is shown in the error box and play goes on.
#include "failure_text.h"
#include "form_description.h"
#include "form_handlers.h"
#include "page_clock.h"
#include "page_dom.h"
#include "page_title.h"
#include "random_source.h"
#include "web_form.h"

#include <emscripten/emscripten.h>

namespace {

WebForm window;
ClockSeededRandom random(pageClockNanoseconds);
FormHandlers handlers(window, random);

template <typename Handler>
void dispatch(Handler handler)
{
    try {
        handler();
    } catch (...) {
        window.showError(errorBoxText(currentFailureMessage()));
    }
}

} // namespace

extern "C" {

// The page's markup is in place: the title is made once, then the form's
// create event runs.
EMSCRIPTEN_KEEPALIVE void FormCreate()
{
    dispatch([] {
        const std::u16string title = pageTitle();
        page_set_title(title.data(), static_cast<int>(title.size()));
        handlers.FormCreate();
    });
}

EMSCRIPTEN_KEEPALIVE void PageControl1Change()
{
    dispatch([] { handlers.PageControl1Change(); });
}

// A click on a button or a level button of the form, given by its name's
// number in the form's description.
EMSCRIPTEN_KEEPALIVE void ButtonClick(int name)
{
    dispatch([name] { handlers.click(static_cast<form::Name>(name)); });
}

// A command of the menu or its shortcut, given by its number in the form's
// description.
EMSCRIPTEN_KEEPALIVE void MenuCommand(int command)
{
    dispatch([command] { handlers.run(static_cast<form::Command>(command)); });
}

EMSCRIPTEN_KEEPALIVE void BoxClosed()
{
    dispatch([] { window.boxClosed(); });
}

} // extern "C"
