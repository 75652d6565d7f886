// Two clicks a few milliseconds apart on the real quiz, as a quick learner or
// a double-clicking child makes them: the first switches screens, the second
// is aimed at the screen that the first one leaves. However they arrive,
// exactly one screen must be visible afterwards: the second click does
// nothing on a screen that has been hidden. Bursts for every kind of switch,
// hide first and show first, to a screen built by the switch and to one
// built before; each a few milliseconds apart, and once while the quiz is
// busy, so that both clicks wait in its queue before the first is handled.
//
//     burst-driver QUIZ

#include "quizrun.h"

#include <cstdio>

namespace {

using namespace std::chrono_literals;

struct Burst
{
    const char *kind;
    std::vector<std::string_view> road; // clicked from start-up, one control a step
    std::string_view first;
    std::string_view second;
};

const Burst bursts[] = {
    {"hide first, new target", {}, "Далее", "Библиотека"},
    {"hide first, built target", {"Далее", "назад"}, "Далее", "Выход"},
    {"show first, new target", {"Далее", "Далее"}, "вбиблиотеку", "назад"},
    {"show first, built target", {"Далее", "Далее", "вбиблиотеку", "Label3"}, "вбиблиотеку", "Out"},
    {"hide first from the library, new target", {"Библиотека"}, "Label3", "Label2"},
    {"hide first from the library, built target", {"Библиотека", "Label2", "вбиблиотеку"}, "Label2", "Label4"},
};

QPoint middleOf(const QuizRun &run, std::string_view control)
{
    for (const PlacedControl &placed : run.current().controls) {
        if (placed.name == control)
            return placed.rect.center();
    }
    std::fprintf(stderr, "burst: no control %.*s\n", int(control.size()), control.data());
    std::exit(2);
}

// Empty, or what went wrong on the burst's way.
std::string runBurst(QuizRun &run, const Burst &burst, std::chrono::milliseconds gap, bool whileBusy)
{
    if (std::string fault = run.start(); !fault.empty())
        return "start: " + fault;
    for (std::string_view control : burst.road) {
        if (std::string fault = run.check(run.clickOn(control)); !fault.empty())
            return "on the way: " + fault;
    }
    const Step step = run.clickTwice(middleOf(run, burst.first), middleOf(run, burst.second), gap, whileBusy);
    if (std::string fault = run.check(step); !fault.empty())
        return step.what + ": " + fault;
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: burst-driver QUIZ\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QuizRun run(argv[1]);
    int failures = 0;
    for (const Burst &burst : bursts) {
        struct Timing { std::chrono::milliseconds gap; bool whileBusy; };
        for (const Timing timing : {Timing{1ms, true}, Timing{3ms, false}, Timing{8ms, false}}) {
            const std::string fault = runBurst(run, burst, timing.gap, timing.whileBusy);
            std::printf("%s: %s, %lld ms%s%s%s\n", fault.empty() ? "ok" : "FAIL", burst.kind,
                        static_cast<long long>(timing.gap.count()), timing.whileBusy ? ", busy" : "",
                        fault.empty() ? "" : ": ", fault.c_str());
            failures += !fault.empty();
        }
    }
    run.stop();
    std::printf(failures ? "FAIL\n" : "PASS\n");
    return failures ? 1 : 0;
}
