// Prints where the controls of a screen lie in its client area, in pixels,
// computed from the screen's description: one line per control, "name left
// top width height". Given a control's name too, prints that line alone.
//
//     control-geometry SCREEN [CONTROL]

#include "app/project.h"
#include "app/qtconvert.h"

#include <cstdio>
#include <map>
#include <string>
#include <string_view>

namespace {

struct Origin
{
    int left = 0;
    int top = 0;
};

const ScreenDescription *findScreen(std::string_view name)
{
    for (const ScreenDescription *screen : mammalsQuiz.screens) {
        if (screen->name == name)
            return screen;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: control-geometry SCREEN [CONTROL]\n");
        return 2;
    }
    const ScreenDescription *screen = findScreen(argv[1]);
    if (!screen) {
        std::fprintf(stderr, "control-geometry: no screen %s\n", argv[1]);
        return 2;
    }
    const std::string_view wanted = argc == 3 ? argv[2] : "";
    std::map<std::string_view, Origin> origins{{screen->name, {}}};
    bool found = wanted.empty();
    for (const ControlDescription &control : screen->controls) {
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
    if (!found) {
        std::fprintf(stderr, "control-geometry: no control %s on %s\n", argv[2], argv[1]);
        return 2;
    }
    return 0;
}
