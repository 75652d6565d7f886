// A seeded random walk over the real quiz on an X display with a window
// manager: clicks anywhere in its window, on controls and between them,
// bursts of two clicks a few milliseconds apart, key presses and now and then
// a close from the window frame. After every event the quiz must answer
// within a second, show exactly one window, maximised, of a screen that the
// event leads to, and have built at most four screens. It may end only on an
// exit label or a close, with code 0; the walk then starts it again.
//
//     soak-driver QUIZ
//
// SOAK_SEED sets the seed (printed, so that a failing walk can be repeated),
// SOAK_EVENTS the number of events.

#include "quizrun.h"

#include "app/mammalsquiz.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>

#include <X11/keysym.h>

namespace {

class RandomWalk
{
public:
    RandomWalk(QuizRun &run, unsigned seed)
        : m_run(run), m_random(seed)
    {
    }

    Step takeStep()
    {
        const int kind = pick(0, 99);
        if (kind < 50)
            return m_run.clickAt(pointOnControl(anyControl()));
        if (kind < 72)
            return m_run.clickAt(pointAnywhere());
        if (kind < 80)
            return burst();
        if (kind < 99)
            return pressKey();
        return m_run.closeFromFrame();
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    const PlacedControl &anyControl()
    {
        const auto &controls = m_run.current().controls;
        return controls[std::size_t(pick(0, int(controls.size()) - 1))];
    }

    QPoint pointOnControl(const PlacedControl &control)
    {
        const QRect inside = control.rect.adjusted(1, 1, -1, -1);
        return {pick(inside.left(), inside.right()), pick(inside.top(), inside.bottom())};
    }

    QPoint pointAnywhere()
    {
        const QSize size = m_run.windowSize();
        return {pick(0, size.width() - 1), pick(0, size.height() - 1)};
    }

    // A switch, and a second click anywhere 1 to 8 ms after it, now and then
    // while the quiz is busy.
    Step burst()
    {
        std::vector<const PlacedControl *> switches;
        for (const ClickBinding &binding : mammalsQuiz.bindings) {
            if (binding.screen != m_run.screen() || binding.action != ClickAction::SwitchScreen)
                continue;
            for (const PlacedControl &control : m_run.current().controls) {
                if (control.name == binding.control)
                    switches.push_back(&control);
            }
        }
        const PlacedControl &first = *switches[std::size_t(pick(0, int(switches.size()) - 1))];
        return m_run.clickTwice(pointOnControl(first), pointAnywhere(), std::chrono::milliseconds(pick(1, 8)),
                                pick(0, 3) == 0);
    }

    Step pressKey()
    {
        struct Key { KeySym symbol; bool shifted; const char *name; };
        static constexpr Key keys[] = {
            {XK_Tab, false, "Tab"},    {XK_Tab, true, "Shift+Tab"}, {XK_space, false, "Space"},
            {XK_Return, false, "Return"}, {XK_Up, false, "Up"},      {XK_Down, false, "Down"},
            {XK_Left, false, "Left"},  {XK_Right, false, "Right"},  {XK_Escape, false, "Escape"},
            {XK_a, false, "a"},
        };
        const Key &key = keys[std::size_t(pick(0, int(std::size(keys)) - 1))];
        return m_run.pressKey(key.symbol, key.shifted, key.name);
    }

    QuizRun &m_run;
    std::mt19937 m_random;
};

unsigned long fromEnvironment(const char *name, unsigned long fallback)
{
    const char *value = std::getenv(name);
    return value && *value ? std::strtoul(value, nullptr, 10) : fallback;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: soak-driver QUIZ\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const auto seed = unsigned(fromEnvironment("SOAK_SEED", 20240117));
    const auto events = fromEnvironment("SOAK_EVENTS", 2000);
    std::printf("soak: seed %u, %lu events (SOAK_SEED and SOAK_EVENTS set them)\n", seed, events);

    QuizRun run(argv[1]);
    RandomWalk walk(run, seed);
    std::deque<std::string> recent;
    std::map<std::string_view, int> eventsOn;
    std::string fault = run.start();
    for (unsigned long event = 1; event <= events && fault.empty(); ++event) {
        ++eventsOn[run.screen()];
        const Step step = walk.takeStep();
        recent.push_back(std::to_string(event) + ": " + step.what);
        if (recent.size() > 20)
            recent.pop_front();
        fault = run.check(step);
    }
    if (fault.empty() && eventsOn.size() < mammalsQuiz.screens.size())
        fault = "the walk reached only " + std::to_string(eventsOn.size()) + " screens";

    for (const auto &[screen, count] : eventsOn)
        std::printf("soak: %d events on %.*s\n", count, int(screen.size()), screen.data());
    std::printf("soak: the quiz was started %d times\n", run.starts());
    if (!fault.empty()) {
        std::printf("FAIL: %s\nsoak: the last events, seed %u:\n", fault.c_str(), seed);
        for (const std::string &line : recent)
            std::printf("  %s\n", line.c_str());
        return 1;
    }
    std::printf("PASS\n");
    return 0;
}
