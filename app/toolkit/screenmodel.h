#pragma once

// A screen as data: its window and the tree of its controls, in the units
// that the screen tables are written in (twips, 0x00BBGGRR colours, points).
// Only the builder turns a description into widgets.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// 24-bit RGB written 0x00BBGGRR: red in the low byte, blue in the high one.
using Colour = std::uint32_t;

// Left, top, width and height in twips (1/1440 inch), relative to the parent.
struct TwipRect {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
};

// A screen's restored client area in twips; left and top are used only when
// the screen is placed by hand.
struct ClientArea {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

enum class FontWeight { Normal = 400, Bold = 700 };

inline constexpr int CyrillicCharset = 204;

struct FontDescription {
    std::string_view face;
    double points = 0;
    FontWeight weight = FontWeight::Normal;
    int charset = CyrillicCharset;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
};

enum class ControlKind { Label, Frame, OptionButton, CommandButton, Image };

enum class TextAlignment { Left = 0, Centre = 2 };
enum class ButtonStyle { Standard = 0, Graphical = 1 };
enum class ImageBorder { None = 0, FixedSingle = 1 };

// One control. A property left out takes the default written here; a colour
// left out is the window system's button face (back) or button text (fore).
struct ControlDescription {
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    std::string_view parent;
    TwipRect rect;
    std::string_view Caption;
    std::optional<Colour> BackColor;
    std::optional<Colour> ForeColor;
    FontDescription Font;
    std::optional<std::int16_t> TabIndex;
    bool Visible = true;
    TextAlignment Alignment = TextAlignment::Left;
    ButtonStyle Style = ButtonStyle::Standard;
    std::string_view Picture;   // resource path of a built-in bitmap
    bool Stretch = false;
    ImageBorder BorderStyle = ImageBorder::None;
};

enum class WindowOpening { Maximized = 2 };
enum class WindowPlacement { WindowSystemDefault = 3 };

// One screen: its window and its controls in stored order, each Frame
// followed at once by its children.
struct ScreenDescription {
    std::string_view name;
    std::string_view Caption;
    Colour BackColor = 0;
    std::optional<Colour> ForeColor;
    std::optional<FontDescription> Font;
    WindowOpening WindowState = WindowOpening::Maximized;
    WindowPlacement StartUpPosition = WindowPlacement::WindowSystemDefault;
    ClientArea restored;
    std::span<const ControlDescription> controls;
};
