/*
 * Turns a ScreenDescription into a Form with its child widgets. buildScreen sets up the window
 * first, then makes the controls in stored order, looking up each parent by name among the widgets
 * already made, so a parent must come before its children. The make functions choose the widget
 * class and its colours, while the loop in buildScreen sets what the kinds share, such as name and
 * geometry. The focus order comes last, once all the widgets exist.
 */
#include "app/toolkit/screenbuilder.h"

#include "app/toolkit/bitmap.h"
#include "app/toolkit/clickablelabel.h"
#include "app/toolkit/commandbutton.h"
#include "app/toolkit/fonts.h"
#include "app/toolkit/form.h"
#include "app/toolkit/optionbutton.h"
#include "app/toolkit/units.h"
#include "app/toolkit/titledframe.h"

#include <QApplication>
#include <QPixmap>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// Position and size are rounded separately, so a right edge can differ by a pixel from its own
// rounding: left 8 and width 8 give 1 + 1 = 2, while 16 twips give 1.
QRect toPixels(const TwipRect &rect)
{
    return {twipsToPixels(rect.left), twipsToPixels(rect.top), twipsToPixels(rect.width),
            twipsToPixels(rect.height)};
}

// Buttons and options take "&" for an access key; these captions have none.
QString literalCaption(std::string_view caption)
{
    // Qt draws a doubled ampersand as one, so "A & B" is passed as "A && B" and shows as written.
    return toQString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QColor backColour(const ControlDescription &control)
{
    return control.BackColor ? toQColor(*control.BackColor)
                             : QApplication::palette().color(QPalette::Button);
}

QColor textColour(const ControlDescription &control)
{
    return control.ForeColor ? toQColor(*control.ForeColor)
                             : QApplication::palette().color(QPalette::ButtonText);
}

// Fills the widget with the control's back colour and writes its text in its
// fore colour, whichever roles its kind of widget paints with.
void paint(QWidget &widget, const ControlDescription &control)
{
    QPalette palette = widget.palette();
    // TitledFrame paints with Window and WindowText directly, so these are set as well as the
    // widget's own two roles.
    for (QPalette::ColorRole role : {QPalette::Window, widget.backgroundRole()})
        palette.setColor(role, backColour(control));
    for (QPalette::ColorRole role : {QPalette::WindowText, widget.foregroundRole()})
        palette.setColor(role, textColour(control));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

Qt::Alignment horizontal(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Left: return Qt::AlignLeft;
    case TextAlignment::Centre: return Qt::AlignHCenter;
    }
    Q_UNREACHABLE();
    return Qt::AlignLeft;
}

QWidget *makeLabel(const ControlDescription &control, QWidget *parent)
{
    auto *label = new ClickableLabel(parent);
    // Without this Qt guesses the format, and a caption that looks like markup would be drawn as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(toQString(control.Caption));
    label->setWordWrap(true);
    label->setAlignment(horizontal(control.Alignment) | Qt::AlignTop);
    paint(*label, control);
    return label;
}

QWidget *makeFrame(const ControlDescription &control, QWidget *parent)
{
    auto *frame = new TitledFrame(toQString(control.Caption), parent);
    paint(*frame, control);
    return frame;
}

QWidget *makeOption(const ControlDescription &control, QWidget *parent)
{
    auto *option = new OptionButton(literalCaption(control.Caption), parent);
    paint(*option, control);
    return option;
}

QWidget *makeButton(const ControlDescription &control, QWidget *parent)
{
    auto *button = new CommandButton(literalCaption(control.Caption), parent);
    QPalette palette = button->palette();
    // A Standard button ignores BackColor and keeps the palette's Button colour, which
    // CommandButton paints as its face.
    if (control.Style == ButtonStyle::Graphical)
        palette.setColor(QPalette::Button, backColour(control));
    palette.setColor(QPalette::ButtonText, textColour(control));
    button->setPalette(palette);
    return button;
}

QWidget *makeImage(const ControlDescription &control, QWidget *parent)
{
    auto *image = new QLabel(parent);
    image->setPixmap(QPixmap::fromImage(loadBitmap(toQString(control.Picture))));
    image->setScaledContents(control.Stretch);
    if (control.BorderStyle == ImageBorder::FixedSingle)
        image->setFrameStyle(QFrame::Box | QFrame::Plain);
    return image;
}

QWidget *makeWidget(const ControlDescription &control, QWidget *parent)
{
    switch (control.kind) {
    case ControlKind::Label: return makeLabel(control, parent);
    case ControlKind::Frame: return makeFrame(control, parent);
    case ControlKind::OptionButton: return makeOption(control, parent);
    case ControlKind::CommandButton: return makeButton(control, parent);
    case ControlKind::Image: return makeImage(control, parent);
    }
    // A new ControlKind needs a case above: reaching this point is undefined behaviour, not a
    // nullptr result.
    Q_UNREACHABLE();
    return nullptr;
}

void setUpWindow(Form &form, const ScreenDescription &screen)
{
    form.setWindowTitle(toQString(screen.Caption));
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, toQColor(screen.BackColor));
    if (screen.ForeColor)
        palette.setColor(QPalette::WindowText, toQColor(*screen.ForeColor));
    form.setPalette(palette);
    form.setAutoFillBackground(true);
    if (screen.Font)
        form.setFont(toQFont(*screen.Font));
    // Set before the window is maximised, so that this is the size it returns to when restored.
    form.resize(twipsToPixels(screen.restored.width), twipsToPixels(screen.restored.height));
    switch (screen.WindowState) {
    case WindowOpening::Maximized: form.setWindowState(Qt::WindowMaximized); break;
    }
    switch (screen.StartUpPosition) {
    case WindowPlacement::WindowSystemDefault: break; // the window system places it
    }
}

// Tab follows TabIndex over the controls that take the focus; the lowest of
// them has the focus when the screen is first shown.
void setFocusOrder(std::vector<std::pair<int, QWidget *>> byTabIndex)
{
    // Controls with equal TabIndex values come out in no set order, as std::sort is not stable.
    std::sort(byTabIndex.begin(), byTabIndex.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<QWidget *> focusable;
    for (const auto &[tabIndex, widget] : byTabIndex) {
        // With a label at index 0 that takes no focus and options at 3 and 1, the label drops out,
        // Tab goes from 1 to 3, and 1 starts with the focus.
        if (widget->focusPolicy() & Qt::TabFocus)
            focusable.push_back(widget);
    }
    // The pairs must be linked front to back; linking b to c before a to b would break the chain.
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1], focusable[i]);
    if (!focusable.empty())
        focusable.front()->setFocus();
}

void warnOfFault(const ScreenDescription &screen, const char *fault, std::string_view name)
{
    qWarning("Screen %s: %s %s", qPrintable(toQString(screen.name)), fault,
             qPrintable(toQString(name)));
    // Stops a build that has assertions on; elsewhere the warning is all, and buildScreen goes on
    // to return nullptr.
    Q_ASSERT_X(false, "buildScreen", fault);
}

} // namespace

std::unique_ptr<Form> buildScreen(const ScreenDescription &description)
{
    auto form = std::make_unique<Form>(description.name);
    setUpWindow(*form, description);

    // The keys are views into the description's text, not copies. The window is entered under the
    // screen's name, so top-level controls give that name as their parent.
    std::unordered_map<std::string_view, QWidget *> byName{{description.name, form.get()}};
    std::vector<std::pair<int, QWidget *>> byTabIndex;
    for (const ControlDescription &control : description.controls) {
        const auto parent = byName.find(control.parent);
        if (parent == byName.end()) {
            warnOfFault(description, "unknown parent of", control.name);
            // Destroying the form also deletes the widgets made so far, since they are its
            // descendants.
            return nullptr;
        }
        // Names must be unique over the whole screen, the window included, because Form::control
        // finds a widget by name alone.
        if (byName.contains(control.name)) {
            warnOfFault(description, "second control named", control.name);
            return nullptr;
        }

        QWidget *widget = makeWidget(control, parent->second);
        widget->setObjectName(toQString(control.name));
        form->guardInput(*widget);
        widget->setGeometry(toPixels(control.rect));
        if (control.kind != ControlKind::Image)
            widget->setFont(toQFont(control.Font));
        // Only hiding needs a call: other children appear with the form, while one hidden
        // explicitly stays hidden when the form is shown.
        if (!control.Visible)
            widget->hide();
        byName.emplace(control.name, widget);
        if (control.TabIndex)
            byTabIndex.emplace_back(*control.TabIndex, widget);
    }
    setFocusOrder(std::move(byTabIndex));
    return form;
}
