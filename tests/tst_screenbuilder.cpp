// A screen built from its description: window, geometry in pixels, colours,
// the state it starts in, option groups, literal captions and faulty tables.

#include "app/toolkit/screenbuilder.h"
#include "app/startup.h"
#include "quiz/quizzes.h"
#include "support/testsupport.h"

#include <QKeySequence>
#include <QPainter>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <climits>
#include <memory>

namespace {

using enum ControlKind;
using enum ButtonStyle;
using enum FontWeight;

// The colour is read through the role the widget itself names, so one helper serves buttons,
// frames, labels and the form, whichever palette entry each uses for its back.
QColor backOf(const QWidget &widget)
{
    return widget.palette().color(widget.backgroundRole());
}

// This is the application palette's face, not a widget's. initTestCase runs before the data
// functions, so they read the palette that setUpApplication leaves.
QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

// The dark pixels of a picture's top rows: how many, and from which column
// to which.
struct Ink
{
    int count = 0;
    // The starting values are past either end, so the first dark pixel sets both columns through
    // qMin and qMax. A picture without ink keeps INT_MAX and -1.
    int left = INT_MAX;
    int right = -1;
};

Ink inkOf(const QImage &image, int rows)
{
    Ink ink;
    // The limit is cut to the picture's height, so a caller may pass INT_MAX to mean every row.
    for (int y = 0; y < qMin(rows, image.height()); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels at the soft edge of a letter count only when they are darker than mid-grey,
            // which is why callers compare the counts with a tolerance.
            if (qGray(image.pixel(x, y)) < 128) {
                ++ink.count;
                ink.left = qMin(ink.left, x);
                ink.right = qMax(ink.right, x);
            }
        }
    }
    return ink;
}

// The text as the frame's font and text colour write it on the frame's fill.
QImage textImage(const QWidget &frame, const QString &text)
{
    const QFontMetrics metrics(frame.font());
    // Two spare columns on each side leave room for a letter that reaches past its advance width.
    QImage image(metrics.horizontalAdvance(text) + 4, metrics.height(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill has to come before any text is drawn or ink
    // is counted.
    image.fill(frame.palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(frame.font());
    painter.setPen(frame.palette().color(QPalette::WindowText));
    // The y of this overload is the baseline, so the ascent puts the top of the font at row 0. It
    // draws the string as plain text: an ampersand stays an ampersand.
    painter.drawText(QPoint(2, metrics.ascent()), text);
    return image;
}

// Whether the pixels from one point to another, on one row or column, all
// have that colour.
bool lineOf(const QImage &image, QPoint from, QPoint to, QRgb colour)
{
    // Each coordinate of the step is the sign of the difference: from {right, top} to {right - 20,
    // top} it is (-1, 0). The points must share a row or a column, otherwise the walk misses its
    // end point and leaves the picture.
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    for (QPoint p = from;; p += step) {
        // The pixel is tested before the end is, so both end points belong to the line, and equal
        // points test a single pixel.
        if (image.pixel(p) != colour)
            return false;
        if (p == to)
            return true;
    }
}

// The caption as the button's font writes it in its middle, in those colours.
QImage captionImage(const QAbstractButton &button, const QColor &face, const QColor &text)
{
    // The picture has the button's own size, so positions found in it can be compared directly
    // with those in a grab of the button.
    QImage image(button.size(), QImage::Format_RGB32);
    image.fill(face);
    QPainter painter(&image);
    painter.setFont(button.font());
    painter.setPen(text);
    // TextShowMnemonic treats ampersands as a button does: a doubled one in text() is written as a
    // single character.
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextShowMnemonic, button.text());
    return image;
}

// Within the area, the pixels of the text colour, and the box of all that is
// not the face colour.
struct CaptionInk
{
    // Only pixels of exactly the text colour count here. Blended edge pixels widen the box but do
    // not add to the count.
    int inText = 0;
    QRect box;
};

// The area must lie inside the image. With no caption in it the count stays 0 and the box stays
// null; a null rectangle united with the first pixel's becomes that pixel's.
CaptionInk captionInk(const QImage &image, const QRect &area, const QColor &face, const QColor &text)
{
    CaptionInk ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ink.inText += pixel == text.rgb();
            if (pixel != face.rgb())
                ink.box |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The colours inside a button's two-pixel border and outside its caption's
// box, sorted, one word each.
QString faceColours(const QImage &image, const QRect &caption)
{
    QStringList colours;
    // Two pixels go from each side, so a button of 193 x 49 is examined over 189 x 45.
    const QRect face = image.rect().adjusted(2, 2, -2, -2);
    for (int y = face.top(); y <= face.bottom(); ++y) {
        for (int x = face.left(); x <= face.right(); ++x) {
            const QString colour = image.pixelColor(x, y).name();
            // Each colour is listed once, so a flat face gives a single word that can be compared
            // with face.name().
            if (!caption.contains(x, y) && !colours.contains(colour))
                colours.append(colour);
        }
    }
    // Sorting makes the result independent of which colour the scan meets first, so a test can
    // build its expected string by sorting the names too.
    colours.sort();
    return colours.join(u' ');
}

// The captions hold what Qt would otherwise interpret: an ampersand for a mnemonic, tags for rich
// text, and blanks at both ends. captionsAreLiteral reads the option, the label and the button
// back.
constexpr ControlDescription literalControls[] = {
    {.name = "Frame1", .kind = Frame, .parent = "Fixture", .rect = {0, 0, 3000, 3000}, .Caption = "A&B <b>c</b>", .Font = {"MS Sans Serif", 9.75}},
    {.name = "Option1", .kind = OptionButton, .parent = "Frame1", .rect = {150, 300, 2000, 300}, .Caption = "A&B", .Font = {"MS Sans Serif", 9.75}},
    {.name = "Label1", .kind = Label, .parent = "Fixture", .rect = {3000, 0, 3000, 600}, .Caption = "  A&B  <b>c</b>  ", .Font = {"MS Sans Serif", 9.75}},
    {.name = "Command1", .kind = CommandButton, .parent = "Fixture", .rect = {3000, 900, 3000, 600}, .Caption = "A&B", .Font = {"MS Sans Serif", 9.75}},
};
constexpr ScreenDescription literalFixture = {.name = "Fixture", .Caption = "A&B", .controls = literalControls};

// A standard button beside a graphical one, both with a back colour, and each
// a Tab stop; the graphical one has a fore colour too.
constexpr ControlDescription buttonControls[] = {
    {.name = "Standard", .kind = CommandButton, .parent = "Buttons", .rect = {0, 0, 2895, 735}, .Caption = "ПРОВЕРКА", .BackColor = 0x0000C000, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 0},
    {.name = "Graphical", .kind = CommandButton, .parent = "Buttons", .rect = {0, 1200, 2895, 735}, .Caption = "ЕЩЕ РАЗ", .BackColor = 0x00800000, .ForeColor = 0x00FFFFFF, .Font = {"MS Sans Serif", 18, Bold}, .TabIndex = 1, .Style = Graphical},
};
// Stored colours have red in the low byte, so Graphical's 0x00800000 is navy and Standard's
// 0x0000C000 is green. The form measures 300 x 200 pixels, and its two Tab stops let
// commandButtonLook leave a button and come back to it.
constexpr ScreenDescription buttonFixture = {.name = "Buttons", .restored = {0, 0, 4500, 3000}, .controls = buttonControls};

// Frame9 is not in the table, so the option has nowhere to go.
constexpr ControlDescription orphanControls[] = {
    {.name = "Option1", .kind = OptionButton, .parent = "Frame9", .rect = {0, 0, 100, 100}},
};
constexpr ScreenDescription orphanFixture = {.name = "Fixture", .controls = orphanControls};

// The two labels differ in position, so the shared name is the only clash.
constexpr ControlDescription twinControls[] = {
    {.name = "Label1", .kind = Label, .parent = "Fixture", .rect = {0, 0, 100, 100}},
    {.name = "Label1", .kind = Label, .parent = "Fixture", .rect = {0, 200, 100, 100}},
};
constexpr ScreenDescription twinFixture = {.name = "Fixture", .controls = twinControls};

} // namespace

// Each test row starts with a newly built Animals1 in m_screen, so a click, resize or show in one
// row cannot affect the next. Tests that need another screen build their own form.
class TestScreenBuilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    // QTest calls this after a test's data function, so data functions cannot use m_screen and
    // take their values from the palette and the tables.
    void init() { m_screen = buildScreen(Animals1.screen); }
    void cleanup() { m_screen.reset(); }

    void window();
    void geometry_data();
    void geometry();
    void startsAsStored();
    void colours_data();
    void colours();
    void commandButtonLook_data();
    void commandButtonLook();
    void optionGroups();
    void resizingMovesNothing();
    void captionsAreLiteral();
    void questionFrames_data() { addQuizRows(); }
    void questionFrames();
    void faultyTables();

private:
    std::unique_ptr<Form> m_screen;
};

// Building must not show the form. All that is checked here is in place before show().
void TestScreenBuilder::window()
{
    QVERIFY(!m_screen->isVisible());
    QCOMPARE(m_screen->objectName(), QStringLiteral("Animals1"));
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("Однопроходные животные"));
    // The state is a set of flags, so the maximised bit is tested by itself.
    QVERIFY(m_screen->windowState() & Qt::WindowMaximized);
    // At 15 twips to the pixel, 13350 / 15 = 890 and 8895 / 15 = 593. The form holds its restored
    // size although its state is already maximised.
    QCOMPARE(m_screen->size(), QSize(890, 593)); // restored: 13350 x 8895 twips
    QCOMPARE(backOf(*m_screen), QColor(0x80, 0x00, 0x00));
    // Without this flag the palette's back colour would be set but Qt would not fill the form with
    // it by itself.
    QVERIFY(m_screen->autoFillBackground());
}

void TestScreenBuilder::geometry_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("pixels");

    QTest::newRow("check button") << "Command1" << QRect(688, 88, 193, 49);
    QTest::newRow("reset button") << "Command2" << QRect(688, 152, 193, 41);
    QTest::newRow("question 2, the taller frame") << "Frame2" << QRect(8, 144, 649, 145);
    // A child's position counts from its parent's corner, so this option is at (16, 96) within its
    // frame, not on the screen.
    QTest::newRow("option inside its frame") << "Option6" << QRect(16, 96, 225, 21);
    QTest::newRow("verdict label of question 5") << "Label7" << QRect(344, 48, 161, 41);
    QTest::newRow("library label") << "Библиотека" << QRect(688, 360, 193, 49);
    // The frame ends at 568 + 137 = 705, below the restored height of 593. Its place comes from
    // the table and is not squeezed into the window.
    QTest::newRow("lowest frame") << "Frame5" << QRect(8, 568, 649, 137);
}

void TestScreenBuilder::geometry()
{
    QFETCH(QString, control);
    QFETCH(QRect, pixels);
    QWidget *widget = m_screen->control<QWidget>(control.toStdString());
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), pixels);
}

void TestScreenBuilder::startsAsStored()
{
    for (const Question &question : Animals1.questions) {
        auto *verdict = m_screen->control<QLabel>(question.verdictLabel);
        // isHidden() is the control's own setting. isVisible() would be false for every control
        // here, since the form has not been shown.
        QVERIFY(verdict && verdict->isHidden());
        QVERIFY(verdict->text().isEmpty());
    }
    const QList<QRadioButton *> options = m_screen->findChildren<QRadioButton *>();
    // Five questions with three options each.
    QCOMPARE(options.size(), 15);
    for (const QRadioButton *option : options)
        QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
    // Controls that the table marks as not visible are left out. All the others must be neither
    // hidden nor disabled.
    for (const ControlDescription &control : Animals1.screen.controls) {
        if (!control.Visible)
            continue;
        QWidget *widget = m_screen->control<QWidget>(control.name);
        QVERIFY(widget && !widget->isHidden());
        QVERIFY(widget->isEnabled());
    }
    // The trailing blanks are part of the stored caption and must survive the building: 12
    // characters of text and 13 blanks.
    QCOMPARE(m_screen->control<QLabel>("Библиотека")->text(), QStringLiteral("В библиотеку             "));
    QCOMPARE(m_screen->control<QRadioButton>("Option3")->text(), toQString(findDescription(Animals1.screen, "Option3")->Caption));
}

void TestScreenBuilder::colours_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("text");

    // The default text colour is taken from the palette at run time, so the rows that use it do
    // not depend on one platform's colours.
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    QTest::newRow("frame") << "Frame1" << QColor(0x80, 0xFF, 0x80) << buttonText;
    QTest::newRow("option") << "Option1" << QColor(0x80, 0xFF, 0x80) << buttonText;
    QTest::newRow("button face") << "Command1" << QColor(0x00, 0xC0, 0x00) << buttonText;
    QTest::newRow("exit label, black text") << "Выход" << QColor(0xFF, 0xC0, 0x80) << QColor(Qt::black);
    QTest::newRow("next label, default text") << "Далее" << QColor(0xFF, 0xC0, 0x80) << buttonText;
    // The table gives a verdict label no back colour, so the button face is expected instead of
    // the green of the frame around it.
    QTest::newRow("verdict label on button face, red") << "Label1" << buttonFace() << QColor(Qt::red);
}

void TestScreenBuilder::colours()
{
    QFETCH(QString, control);
    QFETCH(QColor, back);
    QFETCH(QColor, text);
    QWidget *widget = m_screen->control<QWidget>(control.toStdString());
    QVERIFY(widget);
    QCOMPARE(backOf(*widget), back);
    // The text colour goes through the widget's own role too, as buttons and labels may draw with
    // different palette entries.
    QCOMPARE(widget->palette().color(widget->foregroundRole()), text);
}

// Both command buttons of every quiz are covered, then the two fixture buttons. The fixture's name
// in the screen column tells commandButtonLook to build buttonFixture.
void TestScreenBuilder::commandButtonLook_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("text");

    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    for (const ProgramScreen *quiz : allQuizzes()) {
        const QString screen = toQString(quiz->description.name);
        for (const QString button : {"Command1", "Command2"}) {
            QTest::newRow(qPrintable(screen + u' ' + button))
                << screen << button << QColor(0x00, 0xC0, 0x00) << buttonText;
        }
    }
    const QString fixture = toQString(buttonFixture.name);
    // Standard has a green BackColor in its table. Only the graphical style may show such a
    // colour, so the palette's face is expected.
    QTest::newRow("standard style: the button face, not its back colour")
        << fixture << "Standard" << buttonFace() << buttonText;
    QTest::newRow("graphical, white on navy")
        << fixture << "Graphical" << QColor(0x00, 0x00, 0x80) << QColor(Qt::white);
}

// A button's face is flat in its one colour within a two-pixel border,
// raised or pressed, with a mark in the caption's colour while the keyboard
// has put the focus on it. The caption is written in the button's font and
// text colour, in its middle.
void TestScreenBuilder::commandButtonLook()
{
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QColor, face);
    QFETCH(QColor, text);
    // The fixture is no screen of the program, so its name is tested first and screenNamed() is
    // asked only for the real ones.
    const std::unique_ptr<Form> form = buildScreen(
        screen == toQString(buttonFixture.name) ? buttonFixture : screenNamed(screen).description);
    form->show();
    // The focus checks below need an active window; being exposed is not enough, because keyboard
    // focus belongs to the active window.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto *widget = form->control<QAbstractButton>(button.toStdString());
    QVERIFY(widget);
    // The reference caption is drawn by the test itself. Its box tells which part of the grabbed
    // button may hold caption pixels and which part must be plain face.
    const QImage written = captionImage(*widget, face, text);
    const CaptionInk expected = captionInk(written, written.rect(), face, text);

    const QImage raised = widget->grab().toImage();
    QCOMPARE(faceColours(raised, expected.box), face.name());
    // The search area is one pixel wider on each side than the expected box, so a caption that is
    // off by one column is still measured whole.
    const CaptionInk drawn = captionInk(raised, expected.box.adjusted(-1, -1, 1, 1), face, text);
    // The count may differ by a twentieth, rounded down: 400 expected pixels allow 20 more or
    // fewer. The left and right ends may each be off by one column.
    QVERIFY2(qAbs(drawn.inText - expected.inText) <= expected.inText / 20
                 && qAbs(drawn.box.left() - expected.box.left()) <= 1
                 && qAbs(drawn.box.right() - expected.box.right()) <= 1,
             qPrintable(QStringLiteral("%1 pixels of text colour in columns %2 to %3, not %4 in %5 to %6")
                            .arg(drawn.inText).arg(drawn.box.left()).arg(drawn.box.right())
                            .arg(expected.inText).arg(expected.box.left()).arg(expected.box.right())));

    const QPoint middle = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, {}, middle);
    // The grab must come between press and release, while the button is still down.
    const QImage pressed = widget->grab().toImage();
    QTest::mouseRelease(widget, Qt::LeftButton, {}, middle);
    QVERIFY(pressed != raised);
    // The caption may sink with the face.
    QCOMPARE(faceColours(pressed, expected.box | expected.box.translated(1, 1)), face.name());
    QVERIFY(widget->hasFocus());
    QCOMPARE(widget->grab().toImage(), raised); // a click's focus shows no mark

    // Round the tab order, back to the button.
    QTest::keyClick(widget, Qt::Key_Tab);
    // The first Tab is sent before the loop, since the button already has the focus and the loop
    // would end at once. The widget count bounds the round, so a tab order that never returns
    // fails instead of hanging.
    for (int tab = 0; !widget->hasFocus(); ++tab) {
        QVERIFY(tab < form->findChildren<QWidget *>().size());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QStringList marked{face.name(), text.name()};
    marked.sort();
    // Focus from the keyboard adds the text colour outside the caption's box and nothing else. For
    // Graphical the result is "#000080 #ffffff".
    QCOMPARE(faceColours(widget->grab().toImage(), expected.box), marked.join(u' '));
}

// Each frame is a group of its own: a choice clears the others in its frame and leaves those in
// other frames alone.
void TestScreenBuilder::optionGroups()
{
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
    auto option = [&](std::string_view name) { return m_screen->control<QRadioButton>(name); };

    for (const char *name : {"Option1", "Option6", "Option9", "Option11", "Option14"})
        QVERIFY(clickControl(*m_screen, name));
    // The states are read only after all five clicks, so a later click that cleared an option in
    // an earlier frame would show here.
    for (const char *name : {"Option1", "Option6", "Option9", "Option11", "Option14"})
        QVERIFY2(option(name)->isChecked(), name);

    QVERIFY(clickControl(*m_screen, "Option2"));
    QVERIFY(option("Option2")->isChecked());
    QVERIFY(!option("Option1")->isChecked());
    QVERIFY(!option("Option3")->isChecked());
    for (const char *name : {"Option6", "Option9", "Option11", "Option14"})
        QVERIFY2(option(name)->isChecked(), name);

    // A second click on a chosen option keeps it chosen; a radio button does not toggle like a
    // check box.
    QVERIFY(clickControl(*m_screen, "Option2"));
    QVERIFY(option("Option2")->isChecked());
}

void TestScreenBuilder::resizingMovesNothing()
{
    // The form is built maximised. That state has to go before the window is shown, so that
    // resize() acts on a normal window.
    m_screen->setWindowState(Qt::WindowNoState);
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
    const QRect before = m_screen->control<QWidget>("Frame5")->geometry();
    // Both directions are tried: smaller than the controls need, then larger than the restored 890
    // x 593. Frame5 is the lowest frame, and a layout that followed the window would move or
    // stretch it.
    m_screen->resize(300, 200);
    QCOMPARE(m_screen->control<QWidget>("Frame5")->geometry(), before);
    m_screen->resize(1400, 1000);
    QCOMPARE(m_screen->control<QWidget>("Frame5")->geometry(), before);
}

void TestScreenBuilder::captionsAreLiteral()
{
    const std::unique_ptr<Form> screen = buildScreen(literalFixture);
    QVERIFY(screen);
    for (const char *name : {"Option1", "Command1"}) {
        auto *button = screen->control<QAbstractButton>(name);
        // A lone ampersand would make "A&B" answer to Alt+B. No mnemonic means that the ampersand
        // was escaped.
        QVERIFY2(QKeySequence::mnemonic(button->text()).isEmpty(), name);
        // Undoing the doubling has to give back the stored caption, so nothing but the ampersand
        // may have changed.
        QCOMPARE(button->text().replace(QStringLiteral("&&"), QStringLiteral("&")), QStringLiteral("A&B"));
    }
    auto *label = screen->control<QLabel>("Label1");
    // With automatic format detection, QLabel could take the tags for rich text and drop them from
    // the display.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), QStringLiteral("  A&B  <b>c</b>  "));
    // QLabel treats an ampersand as a mnemonic only when it has a buddy, so without one the text
    // needs no doubling.
    QVERIFY(!label->buddy());
}

// Each question's text is written into the top edge of its frame as stored,
// and a single-line border runs along the frame's rectangle.
void TestScreenBuilder::questionFrames()
{
    QFETCH(QString, screen);
    const ProgramScreen &quiz = screenNamed(screen);
    const std::unique_ptr<Form> form = buildScreen(quiz.description);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    for (const Question &question : quiz.questions) {
        QWidget *frame = form->control<QWidget>(question.frame);
        QVERIFY(frame);
        const QString name = frame->objectName();
        // In RGB32 every pixel is opaque, so it can be compared directly with QColor::rgb().
        const QImage shown = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString caption = toQString(findDescription(quiz.description, question.frame)->Caption);
        // Its ink as wide and as much as the stored caption's, near the left.
        const Ink expected = inkOf(textImage(*frame, caption), INT_MAX);
        // Only the rows of one line of text are searched, which keeps the options further down out
        // of the count. The border also crosses these rows: if it were darker than mid-grey it
        // would count as ink and stretch the measured width.
        const Ink drawn = inkOf(shown, QFontMetrics(frame->font()).height());
        QVERIFY2(qAbs(drawn.count - expected.count) <= expected.count / 20
                     && qAbs((drawn.right - drawn.left) - (expected.right - expected.left)) <= 1
                     && drawn.left < 20,
                 qPrintable(QStringLiteral("%1: %2 ink pixels over %3 columns, not %4 over %5 for \"%6\"")
                                .arg(name).arg(drawn.count).arg(drawn.right - drawn.left + 1)
                                .arg(expected.count).arg(expected.right - expected.left + 1).arg(caption)));

        const QRgb fill = frame->palette().color(QPalette::Window).rgb();
        const int right = shown.width() - 1;
        const int bottom = shown.height() - 1;
        // The border colour is sampled at the bottom left corner, far from the caption, and the
        // edges are then compared with it.
        const QRgb border = shown.pixel(0, bottom);
        // If the border had the fill's colour, the line checks below would prove nothing.
        QVERIFY2(border != fill, qPrintable(name));
        int top = 0; // the top edge lies at the middle of the caption
        // The search goes down the last column because the caption begins near the left, where its
        // letters could cover the edge.
        while (shown.pixel(right, top) != border)
            ++top;
        QVERIFY2(top > 0 && top < QFontMetrics(frame->font()).height(), qPrintable(name));
        QVERIFY2(lineOf(shown, {0, top + 1}, {0, bottom}, border), qPrintable(name + QStringLiteral(" left")));
        QVERIFY2(lineOf(shown, {right, top}, {right, bottom}, border), qPrintable(name + QStringLiteral(" right")));
        QVERIFY2(lineOf(shown, {0, bottom}, {right, bottom}, border), qPrintable(name + QStringLiteral(" bottom")));
        // Only the last 21 pixels of the top edge are checked, since the caption interrupts it
        // further left.
        QVERIFY2(lineOf(shown, {right, top}, {right - 20, top}, border), qPrintable(name + QStringLiteral(" top")));
        // The row just inside the bottom edge must be plain fill again, so a border two pixels
        // thick or with a second shade fails.
        QVERIFY2(lineOf(shown, {1, bottom - 1}, {right - 1, bottom - 1}, fill), qPrintable(name + QStringLiteral(" one line")));
    }
}

// buildScreen answers a faulty table with one warning and a null form. Each message is announced
// before the call, and the test also fails if an announced message does not come.
void TestScreenBuilder::faultyTables()
{
#ifndef QT_NO_DEBUG
    // QSKIP leaves the function, so a debug build does not reach the calls below.
    QSKIP("a faulty table stops a debug build at its assertion");
#endif
    QTest::ignoreMessage(QtWarningMsg, "Screen Fixture: unknown parent of Option1");
    QVERIFY(!buildScreen(orphanFixture));
    QTest::ignoreMessage(QtWarningMsg, "Screen Fixture: second control named Label1");
    QVERIFY(!buildScreen(twinFixture));
}

// QTEST_MAIN creates the QApplication that the widgets need. The moc file is included because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestScreenBuilder)
#include "tst_screenbuilder.moc"
