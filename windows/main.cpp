// SPDX-License-Identifier: MIT
#include "application.h"
#include "boxes.h"
#include "executable_title.h"
#include "random_source.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    // The title is declared outside the try so the failure box can still show it. If getting the
    // title itself threw, it is empty.
    std::wstring title;
    try {
        title = titleOfThisExecutable();
        // The standard and tab control classes are registered before the application makes its
        // window.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
        InitCommonControlsEx(&controls);
        Application application(instance, title);
        ClockSeededRandom random;
        return application.run(random);
    } catch (...) {
        // The program could not start: say why, with the system's words.
        Boxes(nullptr, title).showCurrentFailure();
        return 1;
    }
}
