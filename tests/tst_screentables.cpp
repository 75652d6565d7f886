// The screen tables keep the rules that every screen follows: focus numbers,
// the tree of frames and controls, the quiz arrangement, the captions as
// stored, every blank included, and bindings and pictures that the program
// finds.

#include "app/mammalsquiz.h"
#include "app/screenregistry.h"
#include "app/toolkit/clickablelabel.h"
#include "support/testsupport.h"

#include <QAbstractButton>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

// All tests but bindingsAndPictures read the constant tables without building a widget, so a
// failure there points to the data and not to the builder.
class TestScreenTables : public QObject
{
    Q_OBJECT

private slots:
    void controlCount_data();
    void controlCount();
    void tabIndexes_data() { addScreenRows(); }
    void tabIndexes();
    void tree_data() { addScreenRows(); }
    void tree();
    void questions_data() { addQuizRows(); }
    void questions();
    void captionLength_data();
    void captionLength();
    void bindingsAndPictures_data() { addScreenRows(); }
    void bindingsAndPictures();
};

// The counts are written out by hand, so adding or removing a control in a table means changing
// the number here too.
void TestScreenTables::controlCount_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("count");
    QTest::newRow("Animals1") << "Animals1" << 30;
    QTest::newRow("Animals2") << "Animals2" << 31;
    QTest::newRow("Animals3") << "Animals3" << 30;
    QTest::newRow("biblioteka") << "biblioteka" << 10;
}

void TestScreenTables::controlCount()
{
    QFETCH(QString, screen);
    QFETCH(int, count);
    QCOMPARE(int(screenNamed(screen).description.controls.size()), count);
}

void TestScreenTables::tabIndexes()
{
    QFETCH(QString, screen);
    QList<int> indexes;
    for (const ControlDescription &control : screenNamed(screen).description.controls) {
        // The rule holds in both directions: an image must have no focus number, and every other
        // kind must have one, labels and frames included.
        QCOMPARE(control.TabIndex.has_value(), control.kind != ControlKind::Image);
        if (control.TabIndex)
            indexes.append(*control.TabIndex);
    }
    std::sort(indexes.begin(), indexes.end());
    // After sorting, each number must equal its place, which rules out gaps and duplicates alike.
    // With 0, 1, 1, 3 the check fails at place 2.
    for (int i = 0; i < indexes.size(); ++i)
        QCOMPARE(indexes[i], i);
}

void TestScreenTables::tree()
{
    QFETCH(QString, screen);
    const ScreenDescription &description = screenNamed(screen).description;
    QSet<std::string_view> seen;
    QSet<std::string_view> frames;
    // One pass in table order is enough. A frame enters the set only when its own row is reached,
    // so a control listed before its frame fails like one whose frame does not exist.
    for (const ControlDescription &control : description.controls) {
        QVERIFY2(!seen.contains(control.name), qPrintable(toQString(control.name)));
        seen.insert(control.name);
        const bool onScreen = control.parent == description.name;
        QVERIFY2(onScreen || frames.contains(control.parent), qPrintable(toQString(control.name)));
        switch (control.kind) {
        case ControlKind::Frame:
            // Frames stand directly on the screen, so the tree is at most two levels deep.
            QVERIFY2(onScreen, qPrintable(toQString(control.name)));
            frames.insert(control.name);
            break;
        case ControlKind::OptionButton:
            // An option directly on the screen would belong to no question.
            QVERIFY2(!onScreen, qPrintable(toQString(control.name)));
            break;
        case ControlKind::Label:
        case ControlKind::CommandButton:
        case ControlKind::Image:
            break;
        }
    }
}

void TestScreenTables::questions()
{
    QFETCH(QString, screen);
    const ProgramScreen &quiz = screenNamed(screen);
    QCOMPARE(quiz.questions.size(), 5u);
    // Starting at -1 lets a first frame at the very top, at 0, pass the strict comparison.
    int previousTop = -1;
    for (const Question &question : quiz.questions) {
        const QString where = QStringLiteral("question %1").arg(question.number);
        const ControlDescription *frame = findDescription(quiz.description, question.frame);
        QVERIFY2(frame && frame->kind == ControlKind::Frame, qPrintable(where));
        // Some captions are stored with leading blanks, so they are trimmed before the number is
        // compared. Question 3 must begin with "3. ".
        QVERIFY2(toQString(frame->Caption).trimmed().startsWith(QStringLiteral("%1. ").arg(question.number)),
                 qPrintable(where));
        QVERIFY2(frame->rect.top > previousTop, qPrintable(where + QStringLiteral(" stands below the one before")));
        previousTop = frame->rect.top;

        // This starts again for each question, because an option's top is measured from its own
        // frame.
        int previousOptionTop = -1;
        for (std::string_view name : question.options) {
            const ControlDescription *option = findDescription(quiz.description, name);
            QVERIFY2(option && option->kind == ControlKind::OptionButton && option->parent == question.frame,
                     qPrintable(where + QStringLiteral(" option ") + toQString(name)));
            // The strict comparison also rules out two options at the same height, and so the same
            // option named twice.
            QVERIFY2(option->rect.top > previousOptionTop, qPrintable(where + QStringLiteral(" options top to bottom")));
            previousOptionTop = option->rect.top;
        }
        // The right answer must be one of the question's own options, or no choice could ever
        // match it.
        QVERIFY(std::find(question.options.begin(), question.options.end(), question.rightOption)
                != question.options.end());

        const ControlDescription *verdict = findDescription(quiz.description, question.verdictLabel);
        QVERIFY2(verdict && verdict->kind == ControlKind::Label && verdict->parent == question.frame,
                 qPrintable(where));
        // A verdict starts empty, hidden and without a back colour of its own. The screen
        // builder's tests rely on the same starting state.
        QVERIFY(verdict->Caption.empty());
        QVERIFY(!verdict->Visible);
        QVERIFY(!verdict->BackColor);

        const auto children = std::count_if(quiz.description.controls.begin(), quiz.description.controls.end(),
                                            [&](const ControlDescription &c) { return c.parent == question.frame; });
        // The frame holds the question's options and its verdict label and nothing else. In
        // Animals1 that is three options and one label.
        QCOMPARE(children, 4);
    }
    QCOMPARE(quiz.questions.back().number, 5);
}

// Lengths include every blank, at the front, inside and at the end, since a lost blank is hard to
// see in the table's source. The row names say what makes up the number.
void TestScreenTables::captionLength_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("length");

    // Animals1
    QTest::newRow("Шерстокрылы and 55 blanks") << "Animals1" << "Option3" << 66;
    QTest::newRow("Птицы and 55 blanks") << "Animals1" << "Option7" << 60;
    QTest::newRow("Детёныш and 53 blanks") << "Animals1" << "Option12" << 60;
    QTest::newRow("В библиотеку and 13 blanks") << "Animals1" << "Библиотека" << 25;
    QTest::newRow("quotes and two blanks in Frame4") << "Animals1" << "Frame4" << 46;
    QTest::newRow("Frame3") << "Animals1" << "Frame3" << 30;
    // Animals2
    QTest::newRow("leading blank of question 5") << "Animals2" << "Frame5" << 41;
    // This row and the next hold the same word with and without its trailing blank, 8 and 7, so
    // making the two captions alike would fail one of them.
    QTest::newRow("Кенгуру and a blank") << "Animals2" << "Option8" << 8;
    QTest::newRow("Кенгуру without one") << "Animals2" << "Option14" << 7;
    QTest::newRow("Кроличий бандикут and a blank") << "Animals2" << "Option2" << 18;
    QTest::newRow("leading blank of Далее") << "Animals2" << "Далее" << 6;
    // Animals3
    QTest::newRow("question 2 with blanks around") << "Animals3" << "Frame1" << 60;
    QTest::newRow("question 4 with blanks around") << "Animals3" << "Frame3" << 45;
    QTest::newRow("question 5 with blanks around") << "Animals3" << "Frame5" << 33;
    QTest::newRow("question 1") << "Animals3" << "Frame4" << 50;
    QTest::newRow("question 3") << "Animals3" << "Frame2" << 76;
    // Six, one and five letters with two blanks between the words make 14, and the two further
    // blanks make 16.
    QTest::newRow("Тупайя и Коала and two blanks") << "Animals3" << "Option11" << 16;
    QTest::newRow("Непарнокопытные and a blank") << "Animals3" << "Option8" << 16;
    // biblioteka
    QTest::newRow("monotremes text") << "biblioteka" << "библиотека1" << 451;
    QTest::newRow("marsupials text") << "biblioteka" << "Label5" << 375;
    QTest::newRow("placental mammals text") << "biblioteka" << "Label6" << 396;
    QTest::newRow("Выход and two blanks") << "biblioteka" << "Label4" << 7;
}

void TestScreenTables::captionLength()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(int, length);
    const ControlDescription *description = findDescription(screenNamed(screen).description, control.toStdString());
    QVERIFY(description);
    // The length is taken after conversion to QString, so it counts characters. In UTF-8 bytes
    // each Cyrillic letter would count twice.
    QCOMPARE(toQString(description->Caption).size(), length);
}

// The program's factory builds the screen without a warning, every binding
// finds a control that clicks, and every picture loads from the resources.
void TestScreenTables::bindingsAndPictures()
{
    QFETCH(QString, screen);
    // The pattern matches any warning that is not empty. It must be set before the registry is
    // made, so that warnings from building the screen fail the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    const std::unique_ptr<ScreenRegistry> registry = makeRegistry();
    const auto built = registry->GetScreen(screen.toStdString());
    // The status is checked first, because the built screen is used through value further down.
    QVERIFY(!built.status.failed());

    int bindings = 0;
    for (const ClickBinding &binding : mammalsQuiz.bindings) {
        // The program keeps one list of bindings for all its screens, so those of other screens
        // are passed over.
        if (toQString(binding.screen) != screen)
            continue;
        ++bindings;
        QWidget *control = built.value->control<QWidget>(binding.control);
        // qobject_cast gives null for a null pointer too, so this one check covers both a name
        // that finds no control and a control of a kind that does not click.
        QVERIFY2(qobject_cast<QAbstractButton *>(control) || qobject_cast<ClickableLabel *>(control),
                 qPrintable(toQString(binding.control)));
    }
    // Without the count, a screen whose name matched no binding would pass with an empty loop.
    QVERIFY(bindings > 0);
    for (const ControlDescription &control : screenNamed(screen).description.controls) {
        // QImage reports a missing or unreadable file only by being null, so each picture is
        // loaded here to find out.
        if (control.kind == ControlKind::Image)
            QVERIFY2(!QImage(toQString(control.Picture)).isNull(), qPrintable(toQString(control.name)));
    }
}

QTEST_MAIN(TestScreenTables)
#include "tst_screentables.moc"
