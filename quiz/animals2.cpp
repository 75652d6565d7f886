#include "quiz/quizzes.h"

// The marsupials quiz.

namespace {

using enum ControlKind;
using enum FontWeight;
using enum TextAlignment;
using enum ButtonStyle;

constexpr ControlDescription controls[] = {
    {.name = "Command2", .kind = CommandButton, .parent = "Animals2", .rect = {10080, 2640, 2295, 615}, .Caption = "Еще раз", .BackColor = 0x0000C000, .Font = {"Tahoma", 20.25, Bold}, .TabIndex = 30, .Style = Graphical},
    {.name = "Command1", .kind = CommandButton, .parent = "Animals2", .rect = {10080, 1800, 2295, 615}, .Caption = "Проверка", .BackColor = 0x0000C000, .Font = {"Tahoma", 20.25, Bold}, .TabIndex = 25, .Style = Graphical},
    {.name = "Frame5", .kind = Frame, .parent = "Animals2", .rect = {0, 8280, 9735, 2055}, .Caption = " 5. Сумка у сумчатых предназначена для...", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Bold}, .TabIndex = 16},
    {.name = "Option15", .kind = OptionButton, .parent = "Frame5", .rect = {360, 480, 3735, 495}, .Caption = "Недоразвитых детёнышей", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 19},
    {.name = "Option14", .kind = OptionButton, .parent = "Frame5", .rect = {360, 840, 2775, 615}, .Caption = "Кенгуру", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 18},
    {.name = "Option13", .kind = OptionButton, .parent = "Frame5", .rect = {360, 1320, 4095, 675}, .Caption = "Фруктов", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 17},
    {.name = "Label5", .kind = Label, .parent = "Frame5", .rect = {5640, 600, 2895, 735}, .Font = {"Georgia", 20.25, Bold}, .TabIndex = 29, .Visible = false, .Alignment = Centre},
    {.name = "Frame3", .kind = Frame, .parent = "Animals2", .rect = {0, 6120, 9735, 2055}, .Caption = "4. Какое животное относится к семейству сумчатых хищников?", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Bold}, .TabIndex = 12},
    {.name = "Option9", .kind = OptionButton, .parent = "Frame3", .rect = {360, 1320, 4095, 675}, .Caption = "Коала", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 15},
    {.name = "Option8", .kind = OptionButton, .parent = "Frame3", .rect = {360, 840, 2775, 615}, .Caption = "Кенгуру ", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 14},
    {.name = "Option7", .kind = OptionButton, .parent = "Frame3", .rect = {360, 480, 2055, 495}, .Caption = "Сумчатая куница", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 13},
    {.name = "Label4", .kind = Label, .parent = "Frame3", .rect = {5640, 480, 2895, 735}, .Font = {"Georgia", 20.25, Bold}, .TabIndex = 28, .Visible = false, .Alignment = Centre},
    {.name = "Frame2", .kind = Frame, .parent = "Animals2", .rect = {0, 4080, 9735, 2055}, .Caption = "3. Какое другое название имеет сумчатый муравьед?", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Bold}, .TabIndex = 8},
    {.name = "Option6", .kind = OptionButton, .parent = "Frame2", .rect = {360, 360, 2055, 495}, .Caption = "Намбат", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 11},
    {.name = "Option5", .kind = OptionButton, .parent = "Frame2", .rect = {360, 840, 2775, 615}, .Caption = "Тамандуа", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 10},
    {.name = "Option4", .kind = OptionButton, .parent = "Frame2", .rect = {360, 1320, 4095, 675}, .Caption = "Вомбат", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 9},
    {.name = "Label3", .kind = Label, .parent = "Frame2", .rect = {5640, 480, 3015, 735}, .Font = {"Georgia", 20.25, Bold}, .TabIndex = 27, .Visible = false, .Alignment = Centre},
    {.name = "Frame1", .kind = Frame, .parent = "Animals2", .rect = {0, 2040, 9735, 2055}, .Caption = "2. Какое сумчатое животное не имеет тёзку из другого класса животных?", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Bold}, .TabIndex = 4},
    {.name = "Option3", .kind = OptionButton, .parent = "Frame1", .rect = {360, 1320, 4095, 675}, .Caption = "Сумчатая летяга", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 7},
    {.name = "Option2", .kind = OptionButton, .parent = "Frame1", .rect = {360, 840, 2775, 615}, .Caption = "Кроличий бандикут ", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 6},
    {.name = "Option1", .kind = OptionButton, .parent = "Frame1", .rect = {360, 360, 2055, 495}, .Caption = "Сумчатый крот", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 5},
    {.name = "Label2", .kind = Label, .parent = "Frame1", .rect = {5640, 600, 3015, 735}, .Font = {"Georgia", 20.25, Bold}, .TabIndex = 26, .Visible = false, .Alignment = Centre},
    {.name = "Frame4", .kind = Frame, .parent = "Animals2", .rect = {0, 0, 9735, 2055}, .Caption = "1. Какое животное не относится к сумчатым?", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Bold}, .TabIndex = 0},
    {.name = "Option10", .kind = OptionButton, .parent = "Frame4", .rect = {360, 360, 3975, 495}, .Caption = "Скальный валлаби", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 3},
    {.name = "Option11", .kind = OptionButton, .parent = "Frame4", .rect = {360, 960, 2055, 375}, .Caption = "Коала", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 2},
    {.name = "Option12", .kind = OptionButton, .parent = "Frame4", .rect = {360, 1320, 4095, 675}, .Caption = "Тупайя", .BackColor = 0x0080FF80, .Font = {"MS Sans Serif", 9.75, Normal}, .TabIndex = 1},
    {.name = "Label1", .kind = Label, .parent = "Frame4", .rect = {5640, 720, 3015, 735}, .Font = {"Georgia", 20.25, Bold}, .TabIndex = 24, .Visible = false, .Alignment = Centre},
    {.name = "Out", .kind = Label, .parent = "Animals2", .rect = {10080, 7800, 2295, 975}, .Caption = "Выход", .BackColor = 0x0080C0FF, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 23, .Alignment = Centre},
    {.name = "Далее", .kind = Label, .parent = "Animals2", .rect = {10080, 6600, 2295, 975}, .Caption = " Далее", .BackColor = 0x0080C0FF, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 22, .Alignment = Centre},
    {.name = "назад", .kind = Label, .parent = "Animals2", .rect = {10080, 5400, 2295, 975}, .Caption = "Назад", .BackColor = 0x0080C0FF, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 21, .Alignment = Centre},
    {.name = "вбиблиотеку", .kind = Label, .parent = "Animals2", .rect = {10080, 4200, 2295, 975}, .Caption = "В библиотеку", .BackColor = 0x0080C0FF, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 20, .Alignment = Centre},
};

} // namespace

constexpr QuizScreen Animals2 = {
    .screen = {
        .name = "Animals2",
        .Caption = "Сумчатые животные",
        .BackColor = 0x00000080,
        .ForeColor = 0x00000000,
        .Font = FontDescription{"Gill Sans MT", 20.25, Normal, 0},
        .WindowState = WindowOpening::Maximized,
        .StartUpPosition = WindowPlacement::WindowSystemDefault,
        .restored = {225, 555, 15120, 10215},
        .controls = controls,
    },
    .questions = {{
        {.number = 1, .frame = "Frame4", .options = {"Option10", "Option11", "Option12"}, .rightOption = "Option12", .verdictLabel = "Label1"},
        {.number = 2, .frame = "Frame1", .options = {"Option1", "Option2", "Option3"}, .rightOption = "Option2", .verdictLabel = "Label2"},
        {.number = 3, .frame = "Frame2", .options = {"Option6", "Option5", "Option4"}, .rightOption = "Option6", .verdictLabel = "Label3"},
        {.number = 4, .frame = "Frame3", .options = {"Option7", "Option8", "Option9"}, .rightOption = "Option7", .verdictLabel = "Label4"},
        {.number = 5, .frame = "Frame5", .options = {"Option15", "Option14", "Option13"}, .rightOption = "Option15", .verdictLabel = "Label5"},
    }},
};
