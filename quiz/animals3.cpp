/*
 * Describes one quiz screen entirely as compile-time data: a flat table of controls and, built on
 * it, a QuizScreen that pairs the screen with its five questions. The two halves are joined only
 * by strings: a question names its frame, options, right option and verdict label, and
 * CheckAnswers and ResetVerdicts in quizcommands.cpp find the widgets they need by those names.
 * questionsOf hands the questions out when asked for the screen by name. A renamed control must be
 * changed in the table, in its children's parent fields and in any question or click binding that
 * uses it, since the compiler compares none of these strings.
 */
#include "quiz/quizzes.h"

// The placental mammals quiz.

namespace {

using enum ControlKind;
using enum FontWeight;
using enum TextAlignment;
using enum ButtonStyle;

// A parent must stand above its children, because placeScreens adds a child's position to the
// origin recorded for its parent, and an unrecorded parent counts as (0, 0). Positions are in
// twips relative to the parent: Option14 at (360, 960) in Frame5 at (120, 8640) lies at (480,
// 9600) on the screen. Order also decides overlaps, where the later sibling lies on top: Option14
// ends at 960 + 375 = 1335, past the top of Option15 at 1320, and wins that strip because it is
// listed later. Verdict labels start hidden and without a caption; CheckAnswers fills them.
constexpr ControlDescription controls[] = {
    {.name = "Frame5", .kind = Frame, .parent = "Animals3", .rect = {120, 8640, 9735, 2055}, .Caption = " 5. Плацентарные - это самые ... ", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Bold}, .TabIndex = 25},
    {.name = "Option15", .kind = OptionButton, .parent = "Frame5", .rect = {360, 1320, 6495, 675}, .Caption = "Развитые насекомые", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 28},
    {.name = "Option14", .kind = OptionButton, .parent = "Frame5", .rect = {360, 960, 3855, 375}, .Caption = "Развитые млекопитающие", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 27},
    {.name = "Option13", .kind = OptionButton, .parent = "Frame5", .rect = {360, 360, 3255, 495}, .Caption = "Развитые рептилии", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 26},
    {.name = "Label6", .kind = Label, .parent = "Frame5", .rect = {6120, 600, 2415, 735}, .Font = {"MS Sans Serif", 24, Bold}, .TabIndex = 29, .Visible = false, .Alignment = Centre},
    {.name = "Command1", .kind = CommandButton, .parent = "Animals3", .rect = {11640, 1320, 2295, 615}, .Caption = "Проверка", .BackColor = 0x0000C000, .Font = {"Tahoma", 20.25, Bold}, .TabIndex = 17, .Style = Graphical},
    {.name = "Command2", .kind = CommandButton, .parent = "Animals3", .rect = {11640, 2160, 2295, 615}, .Caption = "Еще раз", .BackColor = 0x0000C000, .Font = {"Tahoma", 20.25, Bold}, .TabIndex = 16, .Style = Graphical},
    {.name = "Frame1", .kind = Frame, .parent = "Animals3", .rect = {120, 2160, 9735, 2055}, .Caption = " 2. Какое плацентарное животное имеет тёзку среди сумчатых? ", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Bold}, .TabIndex = 4},
    {.name = "Option3", .kind = OptionButton, .parent = "Frame1", .rect = {360, 360, 3975, 495}, .Caption = " Тамандуа", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 7},
    {.name = "Option2", .kind = OptionButton, .parent = "Frame1", .rect = {360, 960, 2055, 375}, .Caption = " Лисица", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 6},
    {.name = "Option1", .kind = OptionButton, .parent = "Frame1", .rect = {360, 1320, 4095, 675}, .Caption = "Звёздорыл", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 5},
    {.name = "Label2", .kind = Label, .parent = "Frame1", .rect = {6120, 720, 2655, 735}, .Font = {"MS Sans Serif", 24, Bold}, .TabIndex = 22, .Visible = false, .Alignment = Centre},
    {.name = "Frame4", .kind = Frame, .parent = "Animals3", .rect = {120, 0, 9735, 2055}, .Caption = "1. Какие животные относятся к разным инфраклассам?", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Bold}, .TabIndex = 0},
    {.name = "Option12", .kind = OptionButton, .parent = "Frame4", .rect = {360, 1320, 4095, 675}, .Caption = "Шимпанзе и звёздорыл", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 3},
    {.name = "Option11", .kind = OptionButton, .parent = "Frame4", .rect = {360, 960, 2055, 375}, .Caption = "Тупайя и Коала  ", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 2},
    {.name = "Option10", .kind = OptionButton, .parent = "Frame4", .rect = {360, 360, 3975, 615}, .Caption = "Койот и Синий кит", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 1},
    {.name = "Label1", .kind = Label, .parent = "Frame4", .rect = {6120, 600, 2775, 735}, .Font = {"MS Sans Serif", 24, Bold}, .TabIndex = 21, .Visible = false, .Alignment = Centre},
    {.name = "Frame3", .kind = Frame, .parent = "Animals3", .rect = {120, 6480, 9735, 2055}, .Caption = " 4. Животные какого отряда самые несчастные? ", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Bold}, .TabIndex = 12},
    {.name = "Option9", .kind = OptionButton, .parent = "Frame3", .rect = {360, 360, 3255, 495}, .Caption = "Парнокопытные", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 15},
    {.name = "Option8", .kind = OptionButton, .parent = "Frame3", .rect = {360, 960, 2535, 375}, .Caption = "Непарнокопытные ", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 14},
    {.name = "Option7", .kind = OptionButton, .parent = "Frame3", .rect = {360, 1320, 6495, 675}, .Caption = "Хищники", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 13},
    {.name = "Label4", .kind = Label, .parent = "Frame3", .rect = {6120, 600, 2535, 735}, .Font = {"MS Sans Serif", 24, Bold}, .TabIndex = 24, .Visible = false, .Alignment = Centre},
    {.name = "Frame2", .kind = Frame, .parent = "Animals3", .rect = {120, 4320, 9735, 2055}, .Caption = "3. Найдите главное отличие плацентарных животных от яйцекладущих и сумчатых:", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Bold}, .TabIndex = 8},
    {.name = "Option6", .kind = OptionButton, .parent = "Frame2", .rect = {360, 1320, 7935, 675}, .Caption = "Рожают полностью развитых детёнышей (для существования)", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 11},
    {.name = "Option5", .kind = OptionButton, .parent = "Frame2", .rect = {360, 960, 4695, 375}, .Caption = " Откладывают яйца", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 10},
    {.name = "Option4", .kind = OptionButton, .parent = "Frame2", .rect = {360, 360, 4335, 495}, .Caption = "Имеют выводковую сумку", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 9},
    {.name = "Label3", .kind = Label, .parent = "Frame2", .rect = {6120, 600, 2535, 735}, .Font = {"MS Sans Serif", 24, Bold}, .TabIndex = 23, .Visible = false, .Alignment = Centre},
    {.name = "вбиблиотеку", .kind = Label, .parent = "Animals3", .rect = {11640, 3720, 2295, 975}, .Caption = "В библиотеку", .BackColor = 0x0080C0FF, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 20, .Alignment = Centre},
    {.name = "назад", .kind = Label, .parent = "Animals3", .rect = {11640, 4920, 2295, 975}, .Caption = "Назад", .BackColor = 0x0080C0FF, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 19, .Alignment = Centre},
    {.name = "Out", .kind = Label, .parent = "Animals3", .rect = {11640, 7320, 2295, 975}, .Caption = "Выход", .BackColor = 0x0080C0FF, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 18, .Alignment = Centre},
};

} // namespace

// constexpr alone would give this object internal linkage; the extern declaration in quizzes.h,
// seen first, makes it the Animals3 whose address questionsOf takes in another source file.
// Question numbers follow neither control names nor table order: question 1 sits in Frame4 at top
// 0, question 2 in Frame1 at 2160, and question 5 reports in Label6. Options run from top to
// bottom, so question 2 lists Option3 (360), Option2 (960), Option1 (1320). CheckAnswers reads
// only rightOption, so that must be one of the question's own options. The screen's name must
// equal the parent of its top-level controls.
constexpr QuizScreen Animals3 = {
    .screen = {
        .name = "Animals3",
        .Caption = "Плацентарные животные",
        .BackColor = 0x00000080,
        .WindowState = WindowOpening::Maximized,
        .StartUpPosition = WindowPlacement::WindowSystemDefault,
        .restored = {120, 450, 4560, 3030},
        .controls = controls,
    },
    .questions = {{
        {.number = 1, .frame = "Frame4", .options = {"Option10", "Option11", "Option12"}, .rightOption = "Option11", .verdictLabel = "Label1"},
        {.number = 2, .frame = "Frame1", .options = {"Option3", "Option2", "Option1"}, .rightOption = "Option3", .verdictLabel = "Label2"},
        {.number = 3, .frame = "Frame2", .options = {"Option4", "Option5", "Option6"}, .rightOption = "Option6", .verdictLabel = "Label3"},
        {.number = 4, .frame = "Frame3", .options = {"Option9", "Option8", "Option7"}, .rightOption = "Option8", .verdictLabel = "Label4"},
        {.number = 5, .frame = "Frame5", .options = {"Option13", "Option14", "Option15"}, .rightOption = "Option14", .verdictLabel = "Label6"},
    }},
};
