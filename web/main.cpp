// SPDX-License-Identifier: MIT
// The page's entry points: one exported function for each of the main
// window's handlers, called by the page's event listeners (page.js). Each is
// where a failure stops: it is shown in the error box and play goes on.
#include "failure_text.h"
#include "form_handlers.h"
#include "page_clock.h"
#include "page_dom.h"
#include "page_title.h"
#include "random_source.h"
#include "web_form.h"

#include <emscripten/emscripten.h>

#include <cstddef>

namespace {

WebForm form;
ClockSeededRandom random(pageClockNanoseconds);
FormHandlers handlers(form, random);

template <typename Handler>
void dispatch(Handler handler)
{
    try {
        handler();
    } catch (...) {
        form.showError(errorBoxText(currentFailureMessage()));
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

EMSCRIPTEN_KEEPALIVE void RadioButtonClick(int levelIndex)
{
    dispatch([levelIndex] { handlers.RadioButtonClick(static_cast<std::size_t>(levelIndex)); });
}

EMSCRIPTEN_KEEPALIVE void PageControl1Change()
{
    dispatch([] { handlers.PageControl1Change(); });
}

EMSCRIPTEN_KEEPALIVE void N2Click()
{
    dispatch([] { handlers.N2Click(); });
}

EMSCRIPTEN_KEEPALIVE void N4Click()
{
    dispatch([] { handlers.N4Click(); });
}

EMSCRIPTEN_KEEPALIVE void Button1Click()
{
    dispatch([] { handlers.Button1Click(); });
}

EMSCRIPTEN_KEEPALIVE void BoxClosed()
{
    dispatch([] { form.boxClosed(); });
}

} // extern "C"
