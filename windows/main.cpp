// SPDX-License-Identifier: MIT
#include "application.h"
#include "random_source.h"
#include "tform1.h"

#include <windows.h>
#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    Application application(instance);
    ClockSeededRandom random;
    TForm1 form(application, random);
    return application.run(form);
}
