/*
 * Marks and clears the verdict labels of a quiz screen, looking up each question's widgets by
 * name. A failure is returned at once with nothing undone, so earlier questions keep what was
 * already written.
 */
#include "quiz/quizcommands.h"

#include "app/toolkit/form.h"

#include <QLabel>
#include <QRadioButton>

namespace {

struct Verdict
{
    QStringView text;
    Colour colour;
};

constexpr Verdict right = {u"Верно!", 0x0000FF00};
constexpr Verdict wrong = {u"Неверно!", 0x000000FF};

} // namespace

toolkit::Status CheckAnswers(Form &screen, std::span<const Question> questions)
{
    for (const Question &question : questions) {
        auto *label = screen.control<QLabel>(question.verdictLabel);
        if (toolkit::Status shown = toolkit::writeVisible(label, true); shown.failed())
            return shown;
        const auto selected = toolkit::readValue(screen.control<QRadioButton>(question.rightOption));
        if (selected.status.failed())
            return selected.status;
        // Only the right option is read, so a question with no option selected counts as wrong,
        // like one answered wrongly.
        const Verdict &verdict = selected.value ? right : wrong;
        if (toolkit::Status written = toolkit::writeCaption(label, verdict.text.toString()); written.failed())
            return written;
        if (toolkit::Status coloured = toolkit::writeForeColor(label, verdict.colour); coloured.failed())
            return coloured;
    }
    return {};
}

toolkit::Status ResetVerdicts(Form &screen, std::span<const Question> questions)
{
    for (const Question &question : questions) {
        auto *label = screen.control<QLabel>(question.verdictLabel);
        // Emptied before hiding, so a failure in between leaves a label that is blank rather than
        // an old verdict.
        if (toolkit::Status emptied = toolkit::writeCaption(label, QString()); emptied.failed())
            return emptied;
        if (toolkit::Status hidden = toolkit::writeVisible(label, false); hidden.failed())
            return hidden;
    }
    return {};
}
