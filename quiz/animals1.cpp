#include "quiz/quizzes.h"

// The monotremes quiz, the screen that opens at start-up.

namespace {

using enum ControlKind;
using enum FontWeight;
using enum TextAlignment;
using enum ButtonStyle;

constexpr ControlDescription controls[] = {
    {.name = "Command2", .kind = CommandButton, .parent = "Animals1", .rect = {10320, 2280, 2895, 615}, .Caption = "ЕЩЕ РАЗ", .BackColor = 0x0000C000, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 24, .Style = Graphical},
    {.name = "Command1", .kind = CommandButton, .parent = "Animals1", .rect = {10320, 1320, 2895, 735}, .Caption = "ПРОВЕРКА", .BackColor = 0x0000C000, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 23, .Style = Graphical},
    {.name = "Frame5", .kind = Frame, .parent = "Animals1", .rect = {120, 8520, 9735, 2055}, .Caption = "5. Относятся ли однопроходные к сумчатым?", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Bold}, .TabIndex = 16},
    {.name = "Option15", .kind = OptionButton, .parent = "Frame5", .rect = {360, 360, 2055, 495}, .Caption = "Да", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 19},
    {.name = "Option14", .kind = OptionButton, .parent = "Frame5", .rect = {360, 960, 2055, 375}, .Caption = "Нет", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 18},
    {.name = "Option13", .kind = OptionButton, .parent = "Frame5", .rect = {360, 1320, 4095, 675}, .Caption = "По-разному", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 17},
    {.name = "Label7", .kind = Label, .parent = "Frame5", .rect = {5160, 720, 2415, 615}, .ForeColor = 0x000000FF, .Font = {"Arial Unicode MS", 20.25, Bold}, .TabIndex = 29, .Visible = false, .Alignment = Centre},
    {.name = "Frame4", .kind = Frame, .parent = "Animals1", .rect = {120, 6480, 9735, 2055}, .Caption = "4. \"Свадебную церемонию\"  ехидн возглавляет...", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Bold}, .TabIndex = 12},
    {.name = "Option12", .kind = OptionButton, .parent = "Frame4", .rect = {360, 1320, 4095, 675}, .Caption = "Детёныш                                                     ", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 15},
    {.name = "Option11", .kind = OptionButton, .parent = "Frame4", .rect = {360, 960, 2055, 375}, .Caption = "Самка", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 14},
    {.name = "Option10", .kind = OptionButton, .parent = "Frame4", .rect = {360, 360, 2055, 495}, .Caption = "Самец", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 13},
    {.name = "Label4", .kind = Label, .parent = "Frame4", .rect = {5160, 840, 2415, 615}, .ForeColor = 0x000000FF, .Font = {"Arial Unicode MS", 20.25, Bold}, .TabIndex = 28, .Visible = false, .Alignment = Centre},
    {.name = "Frame3", .kind = Frame, .parent = "Animals1", .rect = {120, 4440, 9735, 2055}, .Caption = "3. Утконосы и ехидны - это ...", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Bold}, .TabIndex = 8},
    {.name = "Option9", .kind = OptionButton, .parent = "Frame3", .rect = {360, 360, 4695, 495}, .Caption = "Ядоносные млекопитающие", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 11},
    {.name = "Option8", .kind = OptionButton, .parent = "Frame3", .rect = {360, 960, 2055, 375}, .Caption = "Хищники", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 10},
    {.name = "Option7", .kind = OptionButton, .parent = "Frame3", .rect = {360, 1320, 4095, 675}, .Caption = "Птицы                                                       ", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 9},
    {.name = "Label3", .kind = Label, .parent = "Frame3", .rect = {5160, 720, 2415, 615}, .ForeColor = 0x000000FF, .Font = {"Arial Unicode MS", 20.25, Bold}, .TabIndex = 27, .Visible = false, .Alignment = Centre},
    {.name = "Frame2", .kind = Frame, .parent = "Animals1", .rect = {120, 2160, 9735, 2175}, .Caption = "2. К однопроходным животным относятся?", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Bold}, .TabIndex = 4},
    {.name = "Option6", .kind = OptionButton, .parent = "Frame2", .rect = {240, 1440, 3375, 315}, .Caption = "Утконос и ехидна", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 7},
    {.name = "Option5", .kind = OptionButton, .parent = "Frame2", .rect = {240, 840, 3615, 495}, .Caption = "Листонос и подковонос", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 6},
    {.name = "Option4", .kind = OptionButton, .parent = "Frame2", .rect = {240, 360, 3375, 435}, .Caption = "Коала и опоссум", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 5},
    {.name = "Label2", .kind = Label, .parent = "Frame2", .rect = {5160, 840, 2415, 615}, .ForeColor = 0x000000FF, .Font = {"Arial Unicode MS", 20.25, Bold}, .TabIndex = 26, .Visible = false, .Alignment = Centre},
    {.name = "Frame1", .kind = Frame, .parent = "Animals1", .rect = {120, 0, 9735, 2055}, .Caption = "1. Какой отряд из класса млекопитающих наиболее схож с классом рептилий?", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Bold}, .TabIndex = 0},
    {.name = "Option3", .kind = OptionButton, .parent = "Frame1", .rect = {360, 1320, 4095, 675}, .Caption = "Шерстокрылы                                                       ", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 3},
    {.name = "Option2", .kind = OptionButton, .parent = "Frame1", .rect = {360, 960, 2055, 375}, .Caption = "Рукокрылые", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 2},
    {.name = "Option1", .kind = OptionButton, .parent = "Frame1", .rect = {360, 480, 2055, 495}, .Caption = "Однопроходные", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 1},
    {.name = "Label1", .kind = Label, .parent = "Frame1", .rect = {5160, 720, 2415, 615}, .ForeColor = 0x000000FF, .Font = {"Arial Unicode MS", 20.25, Bold}, .TabIndex = 25, .Visible = false, .Alignment = Centre},
    {.name = "Выход", .kind = Label, .parent = "Animals1", .rect = {10320, 7080, 2895, 735}, .Caption = "Выход", .BackColor = 0x0080C0FF, .ForeColor = 0x00000000, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 22, .Alignment = Centre},
    {.name = "Далее", .kind = Label, .parent = "Animals1", .rect = {10320, 6240, 2895, 735}, .Caption = "Далее", .BackColor = 0x0080C0FF, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 21, .Alignment = Centre},
    {.name = "Библиотека", .kind = Label, .parent = "Animals1", .rect = {10320, 5400, 2895, 735}, .Caption = "В библиотеку             ", .BackColor = 0x0080C0FF, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 20, .Alignment = Centre},
};

} // namespace

constexpr QuizScreen Animals1 = {
    .screen = {
        .name = "Animals1",
        .Caption = "Однопроходные животные",
        .BackColor = 0x00000080,
        .WindowState = WindowOpening::Maximized,
        .StartUpPosition = WindowPlacement::WindowSystemDefault,
        .restored = {120, 450, 13350, 8895},
        .controls = controls,
    },
    .questions = {{
        {.number = 1, .frame = "Frame1", .options = {"Option1", "Option2", "Option3"}, .rightOption = "Option1", .verdictLabel = "Label1"},
        {.number = 2, .frame = "Frame2", .options = {"Option4", "Option5", "Option6"}, .rightOption = "Option6", .verdictLabel = "Label2"},
        {.number = 3, .frame = "Frame3", .options = {"Option9", "Option8", "Option7"}, .rightOption = "Option9", .verdictLabel = "Label3"},
        {.number = 4, .frame = "Frame4", .options = {"Option10", "Option11", "Option12"}, .rightOption = "Option11", .verdictLabel = "Label4"},
        {.number = 5, .frame = "Frame5", .options = {"Option15", "Option14", "Option13"}, .rightOption = "Option14", .verdictLabel = "Label7"},
    }},
};
