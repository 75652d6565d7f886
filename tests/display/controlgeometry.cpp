// Tells the display tests what the program's own description says: with no
// argument, its screens, "name<TAB>title" a line, the start-up screen first;
// given a screen, where its controls lie in its client area, in pixels, one
// control a line, "name left top width height"; given a control too, that
// line alone.
//
//     control-geometry [SCREEN [CONTROL]]

#include "app/mammalsquiz.h"
#include "app/toolkit/units.h"

#include <cstdio>
#include <map>
#include <string_view>

namespace {

struct Origin
{
    int left = 0;
    int top = 0;
};

void printScreen(const ScreenDescription &screen)
{
    std::printf("%.*s\t%.*s\n", int(screen.name.size()), screen.name.data(), int(screen.Caption.size()),
                screen.Caption.data());
}

void printScreens()
{
    printScreen(findScreen(mammalsQuiz, mammalsQuiz.startUpScreen)->description);
    for (const ProgramScreen &screen : mammalsQuiz.screens) {
        if (screen.description.name != mammalsQuiz.startUpScreen)
            printScreen(screen.description);
    }
}

// Prints the controls, or the wanted one alone; false if it is not there.
bool printControls(const ScreenDescription &screen, std::string_view wanted)
{
    std::map<std::string_view, Origin> origins{{screen.name, {}}};
    bool found = wanted.empty();
    for (const ControlDescription &control : screen.controls) {
        const Origin parent = origins[control.parent];
        const Origin own{parent.left + twipsToPixels(control.rect.left),
                         parent.top + twipsToPixels(control.rect.top)};
        origins[control.name] = own;
        if (!wanted.empty() && control.name != wanted)
            continue;
        found = true;
        std::printf("%.*s %d %d %d %d\n", int(control.name.size()), control.name.data(), own.left,
                    own.top, twipsToPixels(control.rect.width), twipsToPixels(control.rect.height));
    }
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 3) {
        std::fprintf(stderr, "usage: control-geometry [SCREEN [CONTROL]]\n");
        return 2;
    }
    if (argc == 1) {
        printScreens();
        return 0;
    }
    const ProgramScreen *screen = findScreen(mammalsQuiz, argv[1]);
    if (!screen) {
        std::fprintf(stderr, "control-geometry: no screen %s\n", argv[1]);
        return 2;
    }
    if (!printControls(screen->description, argc == 3 ? argv[2] : "")) {
        std::fprintf(stderr, "control-geometry: no control %s on %s\n", argv[2], argv[1]);
        return 2;
    }
    return 0;
}
