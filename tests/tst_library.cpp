// The library as the learner meets it: its layout, its texts and pictures as
// drawn, the one instance that the quizzes share, the keys that do nothing on
// it and the clicks that do something.

#include "app/failurepolicy.h"
#include "app/mammalsquiz.h"
#include "app/toolkit/screenbuilder.h"
#include "app/screenregistry.h"
#include "app/toolkit/plannedfailures.h"
#include "app/startup.h"
#include "library/biblioteka.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <memory>

namespace {

using enum ControlKind;
using enum FontWeight;
using enum TextAlignment;
using enum ImageBorder;

// Grabs are compared with these exact values, so a pixel that smoothing has tinted even slightly
// no longer counts as green or dark red.
const QRgb green = qRgb(0x00, 0xFF, 0x00);
const QRgb darkRed = qRgb(0x80, 0x00, 0x00);

// Pictures of other pixel sizes in the library's rectangles, and a label whose
// text needs more room than its rectangle has.
constexpr ControlDescription fixtureControls[] = {
    {.name = "Tall", .kind = Image, .parent = "Fixture", .rect = {600, 240, 2895, 3135}, .Picture = ":/assets/squirrel.bmp", .Stretch = true, .BorderStyle = FixedSingle},
    {.name = "Square", .kind = Image, .parent = "Fixture", .rect = {600, 7920, 2775, 2775}, .Picture = ":/assets/echidna.bmp", .Stretch = true, .BorderStyle = FixedSingle},
    {.name = "Crowded", .kind = Label, .parent = "Fixture", .rect = {3600, 240, 3000, 600}, .Caption = "Эти животные -   ядоносные млекопитающие. У ехидн необычное поведение во время брачного сезона.", .BackColor = 0x0000FF00, .Font = {"MS Sans Serif", 12, Bold}, .TabIndex = 0, .Alignment = Centre},
};
// The fixture's background is the dark red above when the lowest byte is read as red. That lets a
// picture that leaves part of its rectangle bare show up as dark red pixels.
constexpr ScreenDescription fixture = {.name = "Fixture", .Caption = "Fixture", .BackColor = 0x00000080, .restored = {120, 450, 4560, 3030}, .controls = fixtureControls};

// Format_RGB32 fixes the alpha byte at 0xFF, which is what qRgb() gives too. Pixels can therefore
// be compared with the colour constants by ==, and two grabs with each other as whole images.
QImage grabOf(QWidget &screen)
{
    return screen.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Clicks a control and returns the one screen visible after it.
Form *switchBy(Form &screen, std::string_view control)
{
    // A null return stands for a failed click and for a wrong number of screens alike, so callers
    // test the pointer before they use it.
    if (!clickControl(screen, control))
        return nullptr;
    const QList<Form *> visible = visibleScreens();
    // No visible screen, or the old and the new one together, is as much a failure as a window
    // that is not exposed in time. Grabs and clicks that follow need an exposed window.
    if (visible.size() != 1 || !QTest::qWaitForWindowExposed(visible.first()))
        return nullptr;
    return visible.first();
}

// A line of text drawn on a green label: its first row, and the green columns
// left and right of it.
struct InkLine
{
    int top = 0;
    // Both margins are the smallest over the rows of the line, so they describe its widest extent
    // and not that of its first row.
    int leftMargin = 0;
    int rightMargin = 0;
};

// Scans the rows from the top. A row with any pixel that is not green belongs to a line, and an
// all-green row ends it. With ink in rows 5 to 17 and 21 to 33 the result is two lines, with tops
// 5 and 21. Lines of text with no green row between them would count as one.
QList<InkLine> inkLines(const QImage &label)
{
    QList<InkLine> lines;
    bool inLine = false;
    for (int y = 0; y < label.height(); ++y) {
        // Stays -1 while the row has no ink, which the test after the inner loop uses to tell a
        // gap from a line.
        int first = -1;
        int last = -1;
        for (int x = 0; x < label.width(); ++x) {
            if (label.pixel(x, y) != green) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        if (first < 0) {
            inLine = false;
            continue;
        }
        // Columns are counted from 0, hence the 1: in a label 209 wide with its last ink in column
        // 120, 88 green columns remain on the right.
        const int rightMargin = label.width() - 1 - last;
        if (!inLine)
            lines.append({y, first, rightMargin});
        // The first row of a line has just been appended with its own margins, so for it these two
        // steps change nothing. Later rows can only narrow them.
        lines.last().leftMargin = qMin(lines.last().leftMargin, first);
        lines.last().rightMargin = qMin(lines.last().rightMargin, rightMargin);
        inLine = true;
    }
    return lines;
}

// Lays the text out a second time without the label, to get the number of lines that inkLines()
// should find in the grab. The font and width must be the label's own, or the two counts are not
// comparable.
int wordWrappedLineCount(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text this line takes, so it has to be set before createLine()
        // is called for the next one. An invalid line means that the text is used up.
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// Counts plain spaces and no other white space. A text made of spaces alone is returned whole, and
// one without leading spaces gives an empty string, whose width is 0.
QString leadingBlanks(const QString &text)
{
    qsizetype count = 0;
    while (count < text.size() && text[count] == QLatin1Char(' '))
        ++count;
    return text.left(count);
}

// The mirror of leadingBlanks(), counting from the last character. The size check comes first in
// the condition, so an empty text is never indexed.
QString trailingBlanks(const QString &text)
{
    qsizetype count = 0;
    while (count < text.size() && text[text.size() - 1 - count] == QLatin1Char(' '))
        ++count;
    return text.right(count);
}

// Collects the colours of a ring one pixel wide. QRect's right() and bottom() are the last column
// and row inside the rectangle, hence the <= in both loops. Corners are read twice, which a set
// absorbs. A result of size 1 means that the ring has a single colour.
QSet<QRgb> coloursOfOutline(const QImage &image, const QRect &rect)
{
    QSet<QRgb> colours;
    for (int x = rect.left(); x <= rect.right(); ++x)
        colours << image.pixel(x, rect.top()) << image.pixel(x, rect.bottom());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        colours << image.pixel(rect.left(), y) << image.pixel(rect.right(), y);
    return colours;
}

// Compared at 16 x 16 pixels, so that any filtering of the scaling passes
// while a cropped, shifted or letterboxed picture does not.
double thumbnailDifference(const QImage &shown, const QImage &expected)
{
    // Both images are forced to the same square, whatever their own proportions, so the pixel
    // loops below can use one pair of coordinates for both.
    const auto thumbnail = [](const QImage &image) {
        return image.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage a = thumbnail(shown);
    const QImage b = thumbnail(expected);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    // The mean difference of a colour channel, from 0 for equal thumbnails to 255 for black
    // against white. The divisor is 3 * 16 * 16 = 768, so a single thumbnail pixel that turns from
    // black to white adds 765 / 768, about 1.
    return sum / (3 * a.width() * a.height());
}

// The label that leads to the library has one name on Animals1 and another on the other quizzes. A
// name that is no quiz gets the second one too, unchecked. The views refer to string literals, so
// they stay valid after the call.
std::string_view libraryLabelOf(const QString &quiz)
{
    return quiz == QStringLiteral("Animals1") ? "Библиотека" : "вбиблиотеку";
}

// Leaves a quiz in a state that differs from a new one: the second option of question 1, the first
// of question 3, then Command1. It needs at least three questions. The first click that fails
// stops the chain and gives false.
bool answerSomeQuestions(Form &quiz)
{
    const auto &questions = screenNamed(quiz.objectName()).questions;
    return clickControl(quiz, questions[0].options[1]) && clickControl(quiz, questions[2].options[0])
           && clickControl(quiz, "Command1");
}

} // namespace

// Each test row gets a registry of its own from init(), so no screen built in one row exists in
// the next. Most tests begin with openLibrary(), after which Animals1 is built but hidden and the
// library is the one visible screen.
class TestLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bands_data();
    void bands();
    void texts_data();
    void texts();
    void crowdedLabelKeepsItsSize();
    void pictureSizes_data();
    void pictureSizes();
    void pictureFillsItsRectangle_data();
    void pictureFillsItsRectangle();
    void builtOnFirstVisitOnly();
    void oneInstanceForAllQuizzes();
    void quizFromLibrary_data();
    void quizFromLibrary();
    void nothingTakesTheFocus();
    void keysChangeNothing_data();
    void keysChangeNothing();
    void clickOffTheLabelsRunsNothing_data();
    void clickOffTheLabelsRunsNothing();
    void clickAnywhereOnLabel_data();
    void clickAnywhereOnLabel();

private:
    Form *openLibrary();
    Form *showFixture();

    // The registry holds the program's screens and m_fixture the one made from the description
    // above, which the registry does not know. Both are released in cleanup(), so a Form pointer
    // taken in a test must not outlive that test.
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<Form> m_fixture;
    // Filled by the handler that init() sets, and expected to be empty at the end of each test.
    FailedCalls m_failures;
};

void TestLibrary::initTestCase()
{
    setUpApplication();
    // The grabs and clicks need the whole layout, 961 x 713 pixels, on the screen.
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    // The layout ends at 14415 twips on the right and at 7920 + 2775 = 10695 at the bottom. At 15
    // twips a pixel that is 961 and 713. A failure here makes Qt Test skip the test functions,
    // instead of letting them fail one by one.
    QVERIFY2(screen.width() > 961 && screen.height() > 713, "the screen is too small: see tests/CMakeLists.txt");
}

void TestLibrary::init()
{
    // Making the registry builds no screen that a test could mistake for a visited one:
    // builtOnFirstVisitOnly() finds just Animals1 after start-up.
    m_registry = makeRegistry();
    // A failing handler would otherwise stop the run at a modal message box.
    setUntrappedFailureHandler([this](const toolkit::Status &failure) {
        m_failures.append(failedCallOf(failure));
    });
}

// Runs after a failed test as well, so nothing here may rely on how far the test came. The handler
// refers to this object and is replaced before the run goes on.
void TestLibrary::cleanup()
{
    m_fixture.reset();
    m_registry.reset();
    toolkit::clearPlannedFailures();
    setUntrappedFailureHandler({});
    // The comparison comes last because QCOMPARE returns from the function when it fails, which
    // would skip the steps above. The exchange empties the list before the comparison, so failures
    // from one test are not blamed on the next.
    QCOMPARE(std::exchange(m_failures, {}), FailedCalls());
}

// Start-up, then the library label of the first quiz.
Form *TestLibrary::openLibrary()
{
    // Problems are reported by a null pointer because QVERIFY contains a plain return and cannot
    // be used in a function that returns a value. The tests verify the pointer instead.
    if (showStartUpScreen(*m_registry, mammalsQuiz).failed())
        return nullptr;
    Form *quiz = m_registry->GetScreen("Animals1").value;
    // An exposed window is not enough here: QApplication::focusWidget() follows the active window,
    // and several tests ask where the focus is.
    if (!QTest::qWaitForWindowActive(quiz))
        return nullptr;
    Form *library = switchBy(*quiz, "Библиотека");
    // The click could have led to some other screen, which would still count as one visible screen
    // for switchBy().
    if (!library || library->objectName() != QStringLiteral("biblioteka"))
        return nullptr;
    return QTest::qWaitForWindowActive(library) ? library : nullptr;
}

// Builds the fixture straight from its description, without start-up or registry. m_fixture keeps
// ownership, and a second call within a test would destroy the screen returned by the first.
Form *TestLibrary::showFixture()
{
    m_fixture = buildScreen(fixture);
    m_fixture->show();
    return QTest::qWaitForWindowExposed(m_fixture.get()) ? m_fixture.get() : nullptr;
}

void TestLibrary::bands_data()
{
    QTest::addColumn<QStringList>("controls"); // left to right
    QTest::addColumn<int>("top");              // twips, as the rest
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("gap");

    // In pixels, at 15 twips each, this band starts at row 16, is 209 high and has gaps of 7. The
    // next one starts at row 240, is 57 high and has gaps of 39.
    QTest::newRow("echidna, monotremes text") << QStringList{"Image1", "библиотека1"} << 240 << 3135 << 105;
    QTest::newRow("navigation labels") << QStringList{"Label1", "Label2", "Label3", "Label4"} << 3600 << 855 << 585;
    QTest::newRow("marsupials text, kangaroo") << QStringList{"Label5", "Image2"} << 4680 << 3135 << 105;
    QTest::newRow("squirrel, placental mammals text") << QStringList{"Image3", "Label6"} << 7920 << 2775 << 105;
}

// Checks a band as a chain: the first control starts at the left edge, the last ends at the right
// edge, and the gap between neighbours is fixed. The widths of the single controls are not
// compared.
void TestLibrary::bands()
{
    QFETCH(QStringList, controls);
    QFETCH(int, top);
    QFETCH(int, height);
    QFETCH(int, gap);
    Form *library = openLibrary();
    QVERIFY(library);

    QList<QRect> band;
    for (const QString &name : controls) {
        QWidget *widget = library->control<QWidget>(name.toStdString());
        QVERIFY2(widget, qPrintable(name));
        // geometry() is relative to the parent, so the rectangles can be compared with each other
        // only if all the controls sit directly on the screen.
        QCOMPARE(widget->parentWidget(), library);
        QVERIFY(widget->isVisible());
        band.append(widget->geometry());
    }
    QCOMPARE(band.first().left(), twipsToPixels(600));
    // Left plus width gives the first column after the control, here 14415 / 15 = 961.
    // QRect::right() would be one less.
    QCOMPARE(band.last().left() + band.last().width(), twipsToPixels(14415));
    for (qsizetype i = 0; i < band.size(); ++i) {
        QCOMPARE(band[i].top(), twipsToPixels(top));
        QCOMPARE(band[i].height(), twipsToPixels(height));
        // The first control has no neighbour on its left. Its position was checked before the
        // loop.
        if (i > 0)
            QCOMPARE(band[i].left() - (band[i - 1].left() + band[i - 1].width()), twipsToPixels(gap));
    }
}

void TestLibrary::texts_data()
{
    QTest::addColumn<QString>("label");

    // The rows differ in what the centring has to cope with: long texts that wrap, short captions,
    // and blanks at the end of a text.
    QTest::newRow("monotremes text") << "библиотека1";
    QTest::newRow("marsupials text, a trailing blank") << "Label5";
    QTest::newRow("placental mammals text") << "Label6";
    QTest::newRow("1 задание") << "Label1";
    QTest::newRow("2 задание") << "Label2";
    QTest::newRow("3 задание") << "Label3";
    QTest::newRow("Выход and two blanks") << "Label4";
}

// Each line is centred with the blanks that it starts or ends with: the
// text's own leading blanks on its first line and trailing ones on its last.
void TestLibrary::texts()
{
    QFETCH(QString, label);
    Form *library = openLibrary();
    QVERIFY(library);
    auto *widget = library->control<QLabel>(label.toStdString());
    QVERIFY(widget);
    // Plain text rules out that a caption is taken for markup, which would drop or merge blanks
    // that the measurements below count on.
    QCOMPARE(widget->textFormat(), Qt::PlainText);
    QCOMPARE(widget->text(), toQString(findDescription(biblioteka, label.toStdString())->Caption));

    // Cut out of the grab of the whole screen, so that the label is seen as it appears there. Row
    // and column 0 are now the label's own corner.
    const QImage shown = grabOf(*library).copy(widget->geometry());
    const QRect inside = shown.rect();
    // Green corners and a fully green bottom row show that the label has no frame and that its
    // text ends before the edge, not cut off by it.
    for (QPoint corner : {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()})
        QCOMPARE(shown.pixel(corner), green);
    QCOMPARE(pixelsOf(shown, QRect(0, inside.bottom(), inside.width(), 1), green), inside.width());

    const QFontMetrics metrics(widget->font());
    const QList<InkLine> lines = inkLines(shown);
    // The drawn lines must break as the independent layout does. A label that did not wrap, or
    // that lost its last line, would give fewer.
    QCOMPARE(lines.size(), wordWrappedLineCount(widget->text(), widget->font(), widget->width()));
    // A capital letter starts ascent - capHeight below the top of its line: with an ascent of 16
    // and capitals 12 high, in row 4. Ink that starts lower would mean that the text is centred
    // vertically or moved down.
    QVERIFY2(lines.first().top <= metrics.ascent() - metrics.capHeight(),
             qPrintable(QStringLiteral("first line drawn at %1").arg(lines.first().top)));
    const int leading = metrics.horizontalAdvance(leadingBlanks(widget->text()));
    const int trailing = metrics.horizontalAdvance(trailingBlanks(widget->text()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Blanks are green and so count as margin. Take a width of 209, ink of 100 and trailing
        // blanks of 10: the line is centred as 110, leaving 49.5 on the left and 59.5 on the
        // right. The difference of -10 plus the trailing 10 gives 0. A text of one line gets both
        // corrections.
        const int offCentre = lines[i].leftMargin - lines[i].rightMargin
                              - (i == 0 ? leading : 0) + (i == lines.size() - 1 ? trailing : 0);
        // Glyphs seldom fill their advance width exactly and an odd remainder cannot be halved, so
        // a few pixels off centre are accepted.
        QVERIFY2(qAbs(offCentre) <= 3,
                 qPrintable(QStringLiteral("line %1: %2 green columns left, %3 right")
                                .arg(i + 1).arg(lines[i].leftMargin).arg(lines[i].rightMargin)));
    }
}

void TestLibrary::crowdedLabelKeepsItsSize()
{
    Form *screen = showFixture();
    QVERIFY(screen);
    auto *label = screen->control<QLabel>("Crowded");
    QVERIFY(label);
    // Makes sure that the fixture is really too small for its text in this font. Otherwise the
    // size check below would pass without proving anything.
    QVERIFY(label->heightForWidth(label->width()) > label->height());
    // The fixture's {3600, 240, 3000, 600} divided by 15. A label that grew to fit its text would
    // be higher than 40.
    QCOMPARE(label->geometry(), QRect(240, 16, 200, 40));
    // The text still wraps, and what does not fit is cut off at the bottom.
    QVERIFY(inkLines(grabOf(*screen).copy(label->geometry())).size() >= 2);
}

void TestLibrary::pictureSizes_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QSize>("pixels");

    // Sizes of the pictures themselves, not of the rectangles they are shown in: the squirrel
    // keeps 200 x 150 here although its rectangle is square.
    QTest::newRow("echidna") << "Image1" << QSize(740, 555);
    QTest::newRow("kangaroo") << "Image2" << QSize(447, 335);
    QTest::newRow("squirrel") << "Image3" << QSize(200, 150);
}

void TestLibrary::pictureSizes()
{
    QFETCH(QString, image);
    QFETCH(QSize, pixels);
    Form *library = openLibrary();
    QVERIFY(library);
    auto *widget = library->control<QLabel>(image.toStdString());
    QVERIFY(widget);
    // The label must hold the picture unscaled, so the stretching has to take place when it is
    // drawn. pictureFillsItsRectangle() looks at that result.
    QCOMPARE(widget->pixmap().size(), pixels);
}

void TestLibrary::pictureFillsItsRectangle_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("picture");

    QTest::newRow("echidna") << "biblioteka" << "Image1" << ":/assets/echidna.bmp";
    QTest::newRow("kangaroo") << "biblioteka" << "Image2" << ":/assets/kangaroo.bmp";
    QTest::newRow("squirrel, squeezed into a square") << "biblioteka" << "Image3" << ":/assets/squirrel.bmp";
    // The last two rows use rectangles and pictures in other pairings, so a stretch that happens
    // to suit the library's own pictures is not enough. Tall is 193 x 209 pixels, Square 185 x
    // 185.
    QTest::newRow("200 x 150 in the echidna's rectangle") << "Fixture" << "Tall" << ":/assets/squirrel.bmp";
    QTest::newRow("740 x 555 in the squirrel's square") << "Fixture" << "Square" << ":/assets/echidna.bmp";
}

void TestLibrary::pictureFillsItsRectangle()
{
    QFETCH(QString, screen);
    QFETCH(QString, image);
    QFETCH(QString, picture);
    Form *form = screen == QStringLiteral("Fixture") ? showFixture() : openLibrary();
    QVERIFY(form);
    QWidget *widget = form->control<QWidget>(image.toStdString());
    QVERIFY(widget);
    const QImage shown = grabOf(*form);
    const QRect outline = widget->geometry();
    // The rectangle without its border line. For Tall that is 191 x 207, so the picture is shrunk
    // from 200 to 191 across and stretched from 150 to 207 down.
    const QRect inner = outline.adjusted(1, 1, -1, -1);

    // The outermost ring must have a single colour that is not the background, and the ring inside
    // it must look different. Together this shows a border that is present, closed and no thicker
    // than one pixel.
    const QSet<QRgb> border = coloursOfOutline(shown, outline);
    QCOMPARE(border.size(), 1);
    QVERIFY(!border.contains(darkRed));
    QVERIFY2(coloursOfOutline(shown, inner) != border, "the border is one line wide");
    // A picture drawn at its own size or with its proportions kept would leave some of the
    // background bare. The check relies on the drawn pictures having no pixel of exactly this
    // colour.
    QCOMPARE(pixelsOf(shown, inner, darkRed), 0);

    // The reference is the same file stretched to the inner rectangle with its proportions
    // ignored, as the control should draw it.
    const QImage stretched = QImage(picture).scaled(inner.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = thumbnailDifference(shown.copy(inner), stretched);
    QVERIFY2(difference < 8, qPrintable(QStringLiteral("differs by %1 a channel").arg(difference)));
}

// Follows the list of built screens through a walk. It may grow when a screen is visited for the
// first time and must stay as it is on the way back.
void TestLibrary::builtOnFirstVisitOnly()
{
    QVERIFY(!showStartUpScreen(*m_registry, mammalsQuiz).failed());
    QCOMPARE(namesOf(builtScreens()), QStringList{"Animals1"});

    Form *quiz = m_registry->GetScreen("Animals1").value;
    QVERIFY(QTest::qWaitForWindowActive(quiz));
    // The road is Animals1, Animals2, Animals3, Animals2, Animals1. Each label is looked up on the
    // screen that the previous click returned.
    for (const char *label : {"Далее", "Далее", "назад", "назад"}) {
        quiz = switchBy(*quiz, label);
        QVERIFY2(quiz, label);
    }
    QCOMPARE(quiz->objectName(), QStringLiteral("Animals1"));
    QCOMPARE(namesOf(builtScreens()), (QStringList{"Animals1", "Animals2", "Animals3"}));

    QVERIFY(switchBy(*quiz, "Библиотека"));
    QCOMPARE(namesOf(builtScreens()), (QStringList{"Animals1", "Animals2", "Animals3", "biblioteka"}));
}

void TestLibrary::oneInstanceForAllQuizzes()
{
    Form *library = openLibrary();
    QVERIFY(library);
    // A QPointer turns null when its object is destroyed. Comparing plain addresses could miss a
    // rebuilt library that happens to get the old address.
    const QPointer<Form> first = library;
    const QPointer<QWidget> firstImage = library->control<QWidget>("Image1");
    const QImage firstLook = grabOf(*library);

    struct Visit
    {
        const char *label;
        const char *quiz;
    };
    // Each visit leaves the library by one label and returns by the label of the quiz reached, so
    // each of the three quizzes is a way back once.
    for (const Visit &visit : {Visit{"Label2", "Animals2"}, Visit{"Label3", "Animals3"}, Visit{"Label1", "Animals1"}}) {
        Form *quiz = switchBy(*library, visit.label);
        QVERIFY2(quiz, visit.label);
        QCOMPARE(quiz->objectName(), QString::fromLatin1(visit.quiz));
        QCOMPARE(switchBy(*quiz, libraryLabelOf(quiz->objectName())), first.data());
        // Even with the same window, its contents could have been made anew. The old picture
        // control must still exist.
        QVERIFY2(firstImage, "the library was not built again");
        QCOMPARE(namesOf(builtScreens()).count(QStringLiteral("biblioteka")), 1);
        QCOMPARE(m_registry->GetScreen("biblioteka").value, first.data());
        // Compares the whole window pixel by pixel with the first visit, so nothing done on the
        // quizzes may leave a trace on the library.
        QCOMPARE(grabOf(*library), firstLook);
    }
}

void TestLibrary::quizFromLibrary_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("quiz");
    QTest::addColumn<bool>("visitedBefore");

    // Animals1 has no row for a first visit, because it is the start-up screen and is always built
    // before the library is reached.
    QTest::newRow("1 задание, as left") << "Label1" << "Animals1" << true;
    QTest::newRow("2 задание, never shown") << "Label2" << "Animals2" << false;
    QTest::newRow("2 задание, as left") << "Label2" << "Animals2" << true;
    QTest::newRow("3 задание, never shown, Animals2 not built") << "Label3" << "Animals3" << false;
    QTest::newRow("3 задание, as left") << "Label3" << "Animals3" << true;
}

void TestLibrary::quizFromLibrary()
{
    QFETCH(QString, label);
    QFETCH(QString, quiz);
    QFETCH(bool, visitedBefore);
    Form *library = openLibrary();
    QVERIFY(library);

    QStringList expected;
    QString firstFocus;
    {
        // A separate copy of the quiz supplies the state and the focus that a new screen has. The
        // block ends its life before the built screens are looked at below.
        const std::unique_ptr<Form> newlyMade = buildScreen(screenNamed(quiz).description);
        expected = quizState(*newlyMade);
        QVERIFY(newlyMade->focusWidget());
        firstFocus = newlyMade->focusWidget()->objectName();
    }
    if (visitedBefore) {
        Form *shown = switchBy(*library, label.toStdString());
        QVERIFY(shown);
        QVERIFY(answerSomeQuestions(*shown));
        const QStringList left = quizState(*shown);
        // If the answers changed nothing, a quiz that was wrongly built again could not be told
        // from one that came back as it was left.
        QVERIFY(left != expected);
        expected = left;
        QCOMPARE(switchBy(*shown, libraryLabelOf(quiz)), library);
    }
    // Confirms the starting point that the row claims: a quiz never shown must not exist yet.
    // Animals1 is the exception, since start-up builds it.
    QCOMPARE(namesOf(builtScreens()).contains(quiz), visitedBefore || quiz == QStringLiteral("Animals1"));

    Form *shown = switchBy(*library, label.toStdString());
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), quiz);
    QCOMPARE(quizState(*shown), expected);
    if (!visitedBefore) {
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), firstFocus);
        // Only the requested quiz may have been added, so Label3 must not build Animals2 on its
        // way. The names are sorted because the visits did not take place in the order in which
        // they are compared.
        QStringList built{"Animals1", "biblioteka", quiz};
        built.sort();
        QCOMPARE(namesOf(builtScreens()), built);
    }
}

void TestLibrary::nothingTakesTheFocus()
{
    Form *library = openLibrary();
    QVERIFY(library);
    // Asks for all descendants, not just direct children, so a helper widget inside a control
    // would be found as well.
    for (const QWidget *control : library->findChildren<QWidget *>())
        QVERIFY2(control->focusPolicy() == Qt::NoFocus, qPrintable(control->objectName()));
    QVERIFY(!QApplication::focusWidget());

    // Shown again from a quiz on which an option has the focus.
    Form *quiz = switchBy(*library, "Label1");
    QVERIFY(quiz && QTest::qWaitForWindowActive(quiz));
    // The check after the return means something only if there was a focus to lose on the quiz.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(switchBy(*quiz, "Библиотека"), library);
    QVERIFY(QTest::qWaitForWindowActive(library));
    QVERIFY(!QApplication::focusWidget());
}

void TestLibrary::keysChangeNothing_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers{};
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still among the modifiers.
    // Keypad Enter likewise differs from Return in both key and modifier.
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab << Qt::KeyboardModifiers{Qt::ShiftModifier};
    QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers{};
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers{Qt::KeypadModifier};
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers{};
}

void TestLibrary::keysChangeNothing()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Form *library = openLibrary();
    QVERIFY(library);
    const QStringList built = namesOf(builtScreens());
    const QImage before = grabOf(*library);

    // Pressed three times, so that an effect which needs an earlier press, such as Tab giving the
    // focus and Space then using it, is not missed. The keys go to the window itself because no
    // control has the focus.
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(library, key, modifiers);
    QVERIFY(!QApplication::focusWidget());
    QCOMPARE(namesOf(visibleScreens()), QStringList{"biblioteka"});
    QCOMPARE(namesOf(builtScreens()), built);
    QCOMPARE(grabOf(*library), before);
}

void TestLibrary::clickOffTheLabelsRunsNothing_data()
{
    QTest::addColumn<QPoint>("at");

    QTest::newRow("monotremes text") << QPoint(600, 120);
    QTest::newRow("marsupials text") << QPoint(400, 400);
    QTest::newRow("placental mammals text") << QPoint(600, 620);
    QTest::newRow("echidna") << QPoint(136, 120);
    QTest::newRow("kangaroo") << QPoint(864, 416);
    QTest::newRow("squirrel") << QPoint(132, 620);
    // Points are pixels of the screen. The labels start at column 600 / 15 = 40 and cover rows 240
    // to 296, so column 39 and row 297 are the nearest misses.
    QTest::newRow("just left of 1 задание") << QPoint(39, 268);
    QTest::newRow("between 1 задание and 2 задание") << QPoint(260, 268);
    QTest::newRow("just below Выход") << QPoint(864, 297);
    QTest::newRow("right of the layout") << QPoint(1000, 300);
    QTest::newRow("below the layout") << QPoint(500, 750);
}

void TestLibrary::clickOffTheLabelsRunsNothing()
{
    QFETCH(QPoint, at);
    Form *library = openLibrary();
    QVERIFY(library);
    const QStringList built = namesOf(builtScreens());

    // StillRunning tells that the click did not end the program. The checks after it rule out a
    // switch, a hidden build and a control that took the focus.
    QCOMPARE(exitCodeOfClick(*library, at), StillRunning);
    QCOMPARE(namesOf(visibleScreens()), QStringList{"biblioteka"});
    QCOMPARE(namesOf(builtScreens()), built);
    QVERIFY(!QApplication::focusWidget());
}

void TestLibrary::clickAnywhereOnLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPoint>("at"); // from the label's top-left corner
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("1 задание, top-left corner") << "Label1" << QPoint(0, 0) << QStringList{"Animals1"} << StillRunning;
    QTest::newRow("1 задание, left of the caption") << "Label1" << QPoint(5, 28) << QStringList{"Animals1"} << StillRunning;
    // Label2 is 209 x 57 pixels, so (208, 56) is its last pixel. With the other corners this shows
    // that the whole rectangle reacts, not just the caption.
    QTest::newRow("2 задание, bottom-right corner") << "Label2" << QPoint(208, 56) << QStringList{"Animals2"} << StillRunning;
    QTest::newRow("2 задание, below the caption") << "Label2" << QPoint(104, 50) << QStringList{"Animals2"} << StillRunning;
    QTest::newRow("3 задание, top-right corner") << "Label3" << QPoint(200, 0) << QStringList{"Animals3"} << StillRunning;
    QTest::newRow("3 задание, right of the caption") << "Label3" << QPoint(195, 28) << QStringList{"Animals3"} << StillRunning;
    QTest::newRow("Выход, bottom-left corner") << "Label4" << QPoint(0, 56) << QStringList{} << EXIT_SUCCESS;
    QTest::newRow("Выход, on its trailing blanks") << "Label4" << QPoint(140, 15) << QStringList{} << EXIT_SUCCESS;
    QTest::newRow("Выход, right of the caption") << "Label4" << QPoint(185, 28) << QStringList{} << EXIT_SUCCESS;
}

void TestLibrary::clickAnywhereOnLabel()
{
    QFETCH(QString, label);
    QFETCH(QPoint, at);
    QFETCH(QStringList, visible);
    QFETCH(int, exitCode);
    Form *library = openLibrary();
    QVERIFY(library);
    QWidget *widget = library->control<QWidget>(label.toStdString());
    QVERIFY(widget);
    const QPoint onScreen = widget->geometry().topLeft() + at;
    // Guards the table: if a label were moved or made smaller, a point of the row could fall
    // outside it and the click would test something else.
    QVERIFY(widget->geometry().contains(onScreen));
    // The pixel must be background and not part of a letter, which makes the click one beside the
    // caption.
    QCOMPARE(grabOf(*library).pixel(onScreen), green);

    // For Выход the expected result is the exit code and an empty list of visible screens, for the
    // other labels a running program with the quiz alone on view.
    QCOMPARE(exitCodeOfClick(*library, onScreen), exitCode);
    QCOMPARE(namesOf(visibleScreens()), visible);
}

QTEST_MAIN(TestLibrary)
#include "tst_library.moc"
