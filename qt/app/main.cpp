// SPDX-License-Identifier: MIT
#include "application.h"
#include "random_source.h"
#include "tform1.h"

int main(int argc, char *argv[])
{
    // Built first, since Qt needs the application object before any widget exists.
    Application application(argc, argv);
    ClockSeededRandom random;
    TForm1 form(random);
    form.show();
    return application.exec();
}
