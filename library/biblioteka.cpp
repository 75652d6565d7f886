#include "library/biblioteka.h"

// The library: three reading texts, each beside a photograph, and the labels
// that open the three quizzes or end the program.

namespace {

using enum ControlKind;
using enum FontWeight;
using enum TextAlignment;
using enum ImageBorder;

constexpr std::string_view monotremesText =
    "Отряд однопроходных животных наиболее схож с классом рептилий. В этот "
    "отряд входят всего два семейства и два вида. Семейство утконосовые "
    "состоит из вида утконос. А в семейство ехидновые входит вид ехидна. У "
    "утконоса и ехидны есть ядоносные железы. Эти животные -   ядоносные "
    "млекопитающие. У ехидн необычное поведение во время брачного сезона. У "
    "них получаются \"свадебные церемонии\". Их возглавляет самка. Сумчатые "
    "животные не похожи на однопроходных.";

constexpr std::string_view marsupialsText =
    "Главное отличие сумчатых животных от остальных млекопитающих -  выводковая "
    "сумка, в которой они вынашивают недоразвитых детёнышей. Примеры: коала, "
    "скальный валлаби. Некоторые сумчатые имеют тёзку из плацентарных. "
    "Например, сумчатая летяга и сумчатый крот. Существует даже сумчатый "
    "муравьед (намбат). Есть плотоядные сумчатые - хищники (сумчатая куница, "
    "тасманийский дьявол). ";

constexpr std::string_view placentalText =
    "Главное отличие плацентарных животных от других млекопитающих - это то, "
    "что у них рождаются способные к существованию детеныши. Это отдельный "
    "инфракласс. Примеры: инфракласс плацентарные  - тупайя, инфракласс "
    "сумчатые - коала.  Плацентарные животные имеют тезок среди сумчатых. "
    "Например, тамандуа (муравьед) -  намбат (сумчатый муравьед). "
    "Плацентарные животные - это самые развитые млекопитающие.";

constexpr ControlDescription controls[] = {
    {.name = "Image3", .kind = Image, .parent = "biblioteka", .rect = {600, 7920, 2775, 2775}, .Picture = ":/assets/squirrel.bmp", .Stretch = true, .BorderStyle = FixedSingle},
    {.name = "Label6", .kind = Label, .parent = "biblioteka", .rect = {3480, 7920, 10935, 2775}, .Caption = placentalText, .BackColor = 0x0000FF00, .Font = {"MS Sans Serif", 12, Bold}, .TabIndex = 6, .Alignment = Centre},
    {.name = "Image2", .kind = Image, .parent = "biblioteka", .rect = {11520, 4680, 2895, 3135}, .Picture = ":/assets/kangaroo.bmp", .Stretch = true, .BorderStyle = FixedSingle},
    {.name = "Image1", .kind = Image, .parent = "biblioteka", .rect = {600, 240, 2895, 3135}, .Picture = ":/assets/echidna.bmp", .Stretch = true, .BorderStyle = FixedSingle},
    {.name = "Label5", .kind = Label, .parent = "biblioteka", .rect = {600, 4680, 10815, 3135}, .Caption = marsupialsText, .BackColor = 0x0000FF00, .Font = {"MS Sans Serif", 12, Bold}, .TabIndex = 5, .Alignment = Centre},
    {.name = "Label4", .kind = Label, .parent = "biblioteka", .rect = {11520, 3600, 2895, 855}, .Caption = "Выход  ", .BackColor = 0x0000FF00, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 4, .Alignment = Centre},
    {.name = "Label3", .kind = Label, .parent = "biblioteka", .rect = {7920, 3600, 3015, 855}, .Caption = "3 задание", .BackColor = 0x0000FF00, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 3, .Alignment = Centre},
    {.name = "Label2", .kind = Label, .parent = "biblioteka", .rect = {4200, 3600, 3135, 855}, .Caption = "2 задание", .BackColor = 0x0000FF00, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 2, .Alignment = Centre},
    {.name = "Label1", .kind = Label, .parent = "biblioteka", .rect = {600, 3600, 3015, 855}, .Caption = "1 задание", .BackColor = 0x0000FF00, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 1, .Alignment = Centre},
    {.name = "библиотека1", .kind = Label, .parent = "biblioteka", .rect = {3600, 240, 10815, 3135}, .Caption = monotremesText, .BackColor = 0x0000FF00, .Font = {"MS Sans Serif", 12, Bold}, .TabIndex = 0, .Alignment = Centre},
};

} // namespace

constexpr ScreenDescription biblioteka = {
    .name = "biblioteka",
    .Caption = "Библиотека",
    .BackColor = 0x00000080,
    .WindowState = WindowOpening::Maximized,
    .StartUpPosition = WindowPlacement::WindowSystemDefault,
    .restored = {120, 450, 4560, 3030},
    .controls = controls,
};
