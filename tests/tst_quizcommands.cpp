// The check and reset buttons of the three quizzes: the verdicts that the
// selections give, what a reset hides and what it keeps, how a verdict looks,
// and where a failed call stops a command.

#include "app/failurepolicy.h"
#include "app/mammalsquiz.h"
#include "app/screenregistry.h"
#include "app/toolkit/plannedfailures.h"
#include "app/startup.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

using toolkit::Call;

// All three quiz screens use the same two button names, so one test body can drive each of them;
// only option and label names vary, and those come from quizKeys.
constexpr char checkButton[] = "Command1";
constexpr char resetButton[] = "Command2";

const QColor green(0x00, 0xFF, 0x00);
const QColor red(0xFF, 0x00, 0x00);
// Paler than the green of a right verdict, so frame pixels and letter pixels can be counted apart
// in the pictures that verdictLook() takes.
const QColor frameGreen(0x80, 0xFF, 0x80);

// Each quiz in question order, written out here rather than taken from the
// quiz data, so that a fault in that data shows.
struct QuizKey
{
    // Doubles as the lookup key of keyOf() and as the name passed to the registry, so it must
    // match the screen's name exactly.
    QString screen;
    // Index 0 belongs to question 1 in this list and the two below. The label numbers cannot be
    // derived from the question: question 5 is Label7 in Animals1, Label5 in Animals2 and Label6
    // in Animals3.
    QStringList verdictLabels;
    QStringList rightOptions;
    QStringList wrongOptions; // one wrong option of each question
};

// The three lists of a quiz are parallel. In Animals2, question 2 is shown in Label2, is right
// with Option2 and wrong with Option1. Lists of a different length or order would make the tests
// pair an option with another question's verdict.
const QuizKey quizKeys[] = {
    {"Animals1",
     {"Label1", "Label2", "Label3", "Label4", "Label7"},
     {"Option1", "Option6", "Option9", "Option11", "Option14"},
     {"Option2", "Option4", "Option8", "Option10", "Option15"}},
    {"Animals2",
     {"Label1", "Label2", "Label3", "Label4", "Label5"},
     {"Option12", "Option2", "Option6", "Option7", "Option15"},
     {"Option10", "Option1", "Option5", "Option8", "Option14"}},
    {"Animals3",
     {"Label1", "Label2", "Label3", "Label4", "Label6"},
     {"Option11", "Option3", "Option6", "Option8", "Option14"},
     {"Option10", "Option2", "Option4", "Option9", "Option13"}},
};

// The name must be one of the three in quizKeys, as any other reaches Q_UNREACHABLE, which is
// undefined behaviour. The reference points into the static table and so stays valid for the whole
// run.
const QuizKey &keyOf(const QString &screen)
{
    for (const QuizKey &key : quizKeys) {
        if (key.screen == screen)
            return key;
    }
    Q_UNREACHABLE();
}

// The right options of questions 1 and 3, a wrong one in question 2 and
// nothing in questions 4 and 5: verdicts "+-+--".
QStringList mixedSelection(const QuizKey &key)
{
    // No option is given for questions 4 and 5, so their '-' verdicts come from an empty
    // selection, while that of question 2 comes from a wrong one.
    return {key.rightOptions[0], key.wrongOptions[1], key.rightOptions[2]};
}

QColor textColour(const QLabel &label)
{
    return label.palette().color(label.foregroundRole());
}

// '+' "Верно!" in green, '-' "Неверно!" in red, '.' hidden and empty, '?'
// anything else.
QChar verdictOf(const QLabel &label)
{
    // Visibility is asked relative to the window, not to the desktop, so that the verdicts of a
    // screen that has itself been hidden can still be read; otherQuizzesUntouched() needs this. A
    // hidden label that still holds text gives '?', because a reset must do both, hide and empty.
    if (!label.isVisibleTo(label.window()))
        return label.text().isEmpty() ? u'.' : u'?';
    // Words and colour must agree: "Верно!" in red falls through to '?', as does a visible label
    // without text.
    if (label.text() == QStringLiteral("Верно!") && textColour(label) == green)
        return u'+';
    if (label.text() == QStringLiteral("Неверно!") && textColour(label) == red)
        return u'-';
    return u'?';
}

// Questions count from 1 here, the list from 0. The result is null if the screen has no label of
// that name.
QLabel *verdictLabel(const Form &screen, const QuizKey &key, int question)
{
    return screen.findChild<QLabel *>(key.verdictLabels[question - 1]);
}

// What a quiz shows: its verdicts in question order (one character each, as
// verdictOf() gives them), their text colours and the selected options.
struct QuizState
{
    QString verdicts;
    QStringList colours;
    QStringList selected;

    // Compares all three members, so one QCOMPARE of two states also notices a changed colour or
    // selection.
    bool operator==(const QuizState &) const = default;
};

// QCOMPARE finds this overload through the namespace of QuizState and prints both states with it
// when they differ. The returned array is allocated by QTest::toString() and released by the test
// framework.
char *toString(const QuizState &state)
{
    return QTest::toString(QStringLiteral("verdicts %1, colours %2, selected %3")
                               .arg(state.verdicts, state.colours.join(u' '), state.selected.join(u' ')));
}

QuizState stateOf(const Form &screen, const QuizKey &key)
{
    QuizState state;
    for (const QString &name : key.verdictLabels) {
        const QLabel *label = screen.findChild<QLabel *>(name);
        // A label that is not found still adds an entry to both lists, '?' here and an empty
        // colour below, so that later questions keep their positions and the comparison fails
        // instead of crashing.
        state.verdicts += label ? verdictOf(*label) : u'?';
        state.colours.append(label ? textColour(*label).name() : QString());
    }
    state.selected = selectedOptions(screen);
    return state;
}

// Sorts as text, not by number: "Option11" comes before "Option8". Expected selections go through
// here so that they can be compared with what selectedOptions() returns, whatever order a test
// lists them in.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// Gives the "#rrggbb" form that stateOf() stores, so that expected and actual colours compare as
// strings.
QStringList colourNames(const QList<QColor> &colours)
{
    QStringList names;
    for (const QColor &colour : colours)
        names.append(colour.name());
    return names;
}

// Clicks in the given order and stops at the first click that fails. An empty list succeeds
// without a click, which the "none" rows of verdicts_data() rely on.
[[nodiscard]] bool select(Form &screen, const QStringList &options)
{
    return std::all_of(options.begin(), options.end(),
                       [&](const QString &option) { return clickControl(screen, option.toStdString()); });
}

// Activates a button from the keyboard, as a learner who tabbed to it.
[[nodiscard]] bool pressWithSpace(Form &screen, const char *button)
{
    QWidget *widget = screen.control<QWidget>(button);
    if (!widget)
        return false;
    // A key event goes to the widget it is sent to, but a real learner's goes to the focused one,
    // hence the focus first. The result is true only if the button holds the focus after the key
    // as well, so a refused focus or one moved by the command fails the test.
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, Qt::Key_Space);
    return widget->hasFocus();
}

// The horizontal middle of whatever is drawn on the background.
qreal inkMiddle(const QImage &image, const QColor &background)
{
    // These start values lie outside the image, so the first ink pixel replaces both. With no ink
    // at all they give (width - 1 + 1) / 2, the middle of the image.
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() != background.rgb()) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // The 1 accounts for the width of the last column: ink in columns 10 to 19 covers 10 to 20,
    // and its middle is (10 + 19 + 1) / 2 = 15.
    return (left + right + 1) / 2.0;
}

} // namespace

class TestQuizCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    // Qt Test runs init() and cleanup() around each data row, not just around each test function,
    // so the rows of a table share no screens and no recorded failures.
    void init();
    void cleanup();

    void verdicts_data();
    void verdicts();
    // The tests that take their rows from addQuizRows() fetch a column named "screen" and run once
    // per row.
    void checkJudgesEachQuestionAnew_data() { addQuizRows(); }
    void checkJudgesEachQuestionAnew();
    void resetHidesAndKeeps_data() { addQuizRows(); }
    void resetHidesAndKeeps();
    void resetWithNothingShownChangesNothing_data() { addQuizRows(); }
    void resetWithNothingShownChangesNothing();
    void otherQuizzesUntouched_data() { addQuizRows(); }
    void otherQuizzesUntouched();
    void verdictLook_data() { addQuizRows(); }
    void verdictLook();
    void placentalsCheckedOnOpening();
    void marsupialsSameWordsSeparateOptions();
    void marsupialsNextKeepsItsBlank();
    void failedReadStopsCheck_data();
    void failedReadStopsCheck();
    void failedWriteStopsReset_data();
    void failedWriteStopsReset();

private:
    // Empties the list while returning it. A test that provokes a failure must take it this way,
    // since cleanup() fails for whatever is left.
    FailedCalls takeFailedCalls() { return std::exchange(m_failedCalls, {}); }

    std::unique_ptr<ScreenRegistry> m_registry;
    FailedCalls m_failedCalls;
};

void TestQuizCommands::init()
{
    m_registry = makeRegistry();
    // A failure is recorded here instead of opening the message box, which
    // would wait for a click that never comes.
    setUntrappedFailureHandler(
        [this](const toolkit::Status &failure) { m_failedCalls.append(failedCallOf(failure)); });
}

void TestQuizCommands::cleanup()
{
    // The handler is still installed at this point, so a failure reported while the screens are
    // destroyed would be recorded and caught by the comparison at the end.
    m_registry.reset(); // every test starts on newly built screens
    // A failure that was planned but not reached must not strike in the next test.
    toolkit::clearPlannedFailures();
    setUntrappedFailureHandler({});
    // This comes last because QCOMPARE returns from the function on a mismatch, which would skip
    // any tidying placed after it.
    QCOMPARE(takeFailedCalls(), FailedCalls());
}

// Within each quiz the top, middle and bottom rows together select each of the fifteen options
// exactly once, so each option is judged in at least one row. The mixed rows leave questions 4 and
// 5 unanswered. The options are spelled out again here, independently of quizKeys.
void TestQuizCommands::verdicts_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("verdicts");

    QTest::newRow("Animals1: all right") << "Animals1" << QStringList{"Option1", "Option6", "Option9", "Option11", "Option14"} << "+++++";
    QTest::newRow("Animals1: none") << "Animals1" << QStringList{} << "-----";
    // Option1 and Option9 are right for questions 1 and 3, while questions 2, 4 and 5 want
    // Option6, Option11 and Option14, hence "+-+--".
    QTest::newRow("Animals1: top") << "Animals1" << QStringList{"Option1", "Option4", "Option9", "Option10", "Option15"} << "+-+--";
    QTest::newRow("Animals1: middle") << "Animals1" << QStringList{"Option2", "Option5", "Option8", "Option11", "Option14"} << "---++";
    QTest::newRow("Animals1: bottom") << "Animals1" << QStringList{"Option3", "Option6", "Option7", "Option12", "Option13"} << "-+---";
    QTest::newRow("Animals1: mixed") << "Animals1" << QStringList{"Option1", "Option5", "Option9"} << "+-+--";

    QTest::newRow("Animals2: all right") << "Animals2" << QStringList{"Option12", "Option2", "Option6", "Option7", "Option15"} << "+++++";
    QTest::newRow("Animals2: none") << "Animals2" << QStringList{} << "-----";
    QTest::newRow("Animals2: top") << "Animals2" << QStringList{"Option10", "Option1", "Option6", "Option7", "Option15"} << "--+++";
    QTest::newRow("Animals2: middle") << "Animals2" << QStringList{"Option11", "Option2", "Option5", "Option8", "Option14"} << "-+---";
    QTest::newRow("Animals2: bottom") << "Animals2" << QStringList{"Option12", "Option3", "Option4", "Option9", "Option13"} << "+----";
    QTest::newRow("Animals2: mixed") << "Animals2" << QStringList{"Option12", "Option3", "Option6"} << "+-+--";

    QTest::newRow("Animals3: all right") << "Animals3" << QStringList{"Option11", "Option3", "Option6", "Option8", "Option14"} << "+++++";
    QTest::newRow("Animals3: none") << "Animals3" << QStringList{} << "-----";
    QTest::newRow("Animals3: top") << "Animals3" << QStringList{"Option10", "Option3", "Option4", "Option9", "Option13"} << "-+---";
    QTest::newRow("Animals3: middle") << "Animals3" << QStringList{"Option11", "Option2", "Option5", "Option8", "Option14"} << "+--++";
    QTest::newRow("Animals3: bottom") << "Animals3" << QStringList{"Option12", "Option1", "Option6", "Option7", "Option15"} << "--+--";
    QTest::newRow("Animals3: mixed") << "Animals3" << QStringList{"Option11", "Option1", "Option6"} << "+-+--";
}

void TestQuizCommands::verdicts()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, options);
    QFETCH(QString, verdicts);
    Form *form = showScreen(*m_registry, screen);
    QVERIFY(form);

    QVERIFY(select(*form, options));
    // Confirms that the clicks took effect before the verdicts are judged, so that a missed click
    // is not mistaken for a wrong verdict.
    QCOMPARE(selectedOptions(*form), sorted(options));
    QVERIFY(clickControl(*form, checkButton));
    QCOMPARE(stateOf(*form, keyOf(screen)).verdicts, verdicts);
}

void TestQuizCommands::checkJudgesEachQuestionAnew()
{
    QFETCH(QString, screen);
    const QuizKey &key = keyOf(screen);
    Form *form = showScreen(*m_registry, screen);
    QVERIFY(form);
    auto verdicts = [&] { return stateOf(*form, key).verdicts; };

    QVERIFY(select(*form, key.rightOptions));
    QVERIFY(clickControl(*form, checkButton));
    QCOMPARE(verdicts(), QStringLiteral("+++++"));
    // A second check with an unchanged selection must give the same verdicts, here also by way of
    // the keyboard.
    QVERIFY(pressWithSpace(*form, checkButton));
    QCOMPARE(verdicts(), QStringLiteral("+++++"));

    // One question at a time turns wrong and then right again: the selection
    // alone changes no verdict, the next check only that question's.
    QString expected = QStringLiteral("+++++");
    for (int question = 0; question < 5; ++question) {
        QVERIFY(clickControl(*form, key.wrongOptions[question].toStdString()));
        QCOMPARE(verdicts(), expected);
        QVERIFY(clickControl(*form, checkButton));
        // The expectation changes only after the check, as the comparison before it still wants
        // the old verdicts. In the second round "-++++" must stay after the click on question 2's
        // wrong option and become "--+++" after the check.
        expected[question] = u'-';
        QCOMPARE(verdicts(), expected);
    }
    // Going back from question 5 to question 1 passes through "----+" and "---++", so each
    // question is also judged right while those before it are still wrong.
    for (int question = 4; question >= 0; --question) {
        QVERIFY(clickControl(*form, key.rightOptions[question].toStdString()));
        QCOMPARE(verdicts(), expected);
        QVERIFY(clickControl(*form, checkButton));
        expected[question] = u'+';
        QCOMPARE(verdicts(), expected);
    }
}

void TestQuizCommands::resetHidesAndKeeps()
{
    QFETCH(QString, screen);
    const QuizKey &key = keyOf(screen);
    Form *form = showScreen(*m_registry, screen);
    QVERIFY(form);

    QVERIFY(select(*form, mixedSelection(key)));
    QVERIFY(clickControl(*form, checkButton));
    const QuizState checked = stateOf(*form, key);
    QCOMPARE(checked.verdicts, QStringLiteral("+-+--"));

    QVERIFY(pressWithSpace(*form, resetButton));
    // Copying the checked state and replacing only the verdicts makes the comparison demand that
    // text colours and selected options survive the reset.
    QuizState reset = checked;
    reset.verdicts = QStringLiteral(".....");
    QCOMPARE(stateOf(*form, key), reset);

    // The options were not clicked again, so the same verdicts can only come from the selection
    // that the reset kept.
    QVERIFY(clickControl(*form, checkButton));
    QCOMPARE(stateOf(*form, key), checked);
}

void TestQuizCommands::resetWithNothingShownChangesNothing()
{
    QFETCH(QString, screen);
    const QuizKey &key = keyOf(screen);
    Form *form = showScreen(*m_registry, screen);
    QVERIFY(form);
    QVERIFY(select(*form, mixedSelection(key)));

    // The reset button has the focus before each look, so that only the
    // reset itself could change the picture.
    form->control<QWidget>(resetButton)->setFocus(Qt::TabFocusReason);
    // The picture is compared as well as the state, because a change outside the verdict labels
    // and options would not show in QuizState.
    const QImage beforeAnyCheck = form->grab().toImage();
    const QuizState unchecked = stateOf(*form, key);
    QVERIFY(pressWithSpace(*form, resetButton));
    QCOMPARE(stateOf(*form, key), unchecked);
    QCOMPARE(form->grab().toImage(), beforeAnyCheck);

    QVERIFY(clickControl(*form, checkButton));
    QVERIFY(clickControl(*form, resetButton));
    // The first reset has verdicts to clear, so the reference is taken after it; the second finds
    // nothing shown and must leave state and picture as they are.
    const QImage afterOneReset = form->grab().toImage();
    const QuizState reset = stateOf(*form, key);
    QVERIFY(clickControl(*form, resetButton));
    QCOMPARE(stateOf(*form, key), reset);
    QCOMPARE(form->grab().toImage(), afterOneReset);
}

// The two other quizzes are answered, checked and hidden first, then the quiz of this row is
// worked through. Their states, saved under their screen names, must be the same afterwards.
void TestQuizCommands::otherQuizzesUntouched()
{
    QFETCH(QString, screen);
    QMap<QString, QuizState> others;
    for (const QuizKey &other : quizKeys) {
        if (other.screen == screen)
            continue;
        Form *form = showScreen(*m_registry, other.screen);
        QVERIFY(form);
        QVERIFY(select(*form, mixedSelection(other)));
        QVERIFY(clickControl(*form, checkButton));
        others.insert(other.screen, stateOf(*form, other));
        // Only the window is hidden. The verdict labels inside keep their own visibility, which
        // verdictOf() reads.
        QVERIFY(!toolkit::Hide(form).failed());
    }

    const QuizKey &key = keyOf(screen);
    Form *form = showScreen(*m_registry, screen);
    QVERIFY(form);
    // All wrong gives "-----", unlike the "+-+--" left in the other quizzes, so a verdict written
    // to the wrong screen would show up there.
    QVERIFY(select(*form, key.wrongOptions));
    QVERIFY(clickControl(*form, checkButton));
    QVERIFY(clickControl(*form, resetButton));
    QVERIFY(clickControl(*form, checkButton));
    QCOMPARE(stateOf(*form, key).verdicts, QStringLiteral("-----"));

    QCOMPARE(visibleScreens(), QList<Form *>{form});
    for (const QuizKey &other : quizKeys) {
        // Reads the other screens without showing them again, so nothing that happens on showing
        // can disturb or repair their state.
        if (other.screen != screen)
            QCOMPARE(stateOf(*m_registry->GetScreen(other.screen.toStdString()).value, other), others[other.screen]);
    }
}

void TestQuizCommands::verdictLook()
{
    QFETCH(QString, screen);
    const QuizKey &key = keyOf(screen);
    Form *form = showScreen(*m_registry, screen);
    QVERIFY(form);
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    // Gives the label's rectangle in the form's coordinates, which are also pixels of the grabbed
    // picture at a device pixel ratio of 1.
    auto area = [&](int question) {
        const QLabel *label = verdictLabel(*form, key, question);
        return QRect(label->mapTo(form, QPoint()), label->size());
    };

    QVERIFY(select(*form, mixedSelection(key)));
    QVERIFY(clickControl(*form, checkButton));
    const QImage checked = form->grab().toImage();
    for (int question = 1; question <= 5; ++question) {
        // Matches the "+-+--" that mixedSelection() produces.
        const bool right = question == 1 || question == 3;
        const QRect rect = area(question);
        QVERIFY2(checked.rect().contains(rect), qPrintable(key.verdictLabels[question - 1]));
        // The threshold asks for a readable amount of text in the exact colour, not a few stray
        // pixels; the next check rules out the opposite colour altogether.
        QVERIFY(pixelsOf(checked, rect, right ? green : red) > 100);
        QCOMPARE(pixelsOf(checked, rect, right ? red : green), 0);
        // More than half of the label must be plain button face, and no frame colour may show in
        // it, so the label has to paint its own background. A label of 80 by 20 pixels would need
        // more than 800 such pixels.
        QVERIFY(pixelsOf(checked, rect, buttonFace) > rect.width() * rect.height() / 2);
        QCOMPARE(pixelsOf(checked, rect, frameGreen), 0);
    }

    // Hidden again, a verdict leaves its place to the frame.
    QVERIFY(clickControl(*form, resetButton));
    const QImage reset = form->grab().toImage();
    for (int question = 1; question <= 5; ++question) {
        const QRect rect = area(question);
        // A label that was merely emptied would still paint its button face here, so a count of 0
        // shows that it is really hidden.
        QCOMPARE(pixelsOf(reset, rect, buttonFace), 0);
        QCOMPARE(pixelsOf(reset, rect, green) + pixelsOf(reset, rect, red), 0);
    }
}

void TestQuizCommands::placentalsCheckedOnOpening()
{
    // The first focus is on Option10, which is not question 1's right option.
    Form *form = showScreen(*m_registry, QStringLiteral("Animals3"));
    QVERIFY(form);
    // Nothing has been clicked before this check. Question 1 is wrong whether or not the focus
    // selects Option10, and the other four have no selection, so all five are '-'.
    QVERIFY(clickControl(*form, checkButton));
    QCOMPARE(stateOf(*form, keyOf(QStringLiteral("Animals3"))).verdicts, QStringLiteral("-----"));
}

void TestQuizCommands::marsupialsSameWordsSeparateOptions()
{
    Form *form = showScreen(*m_registry, QStringLiteral("Animals2"));
    QVERIFY(form);
    auto caption = [&](const char *option) { return form->control<QRadioButton>(option)->text(); };
    QCOMPARE(caption("Option11"), QStringLiteral("Коала"));   // question 1
    QCOMPARE(caption("Option9"), QStringLiteral("Коала"));    // question 4
    // The trailing blank is part of this caption and sets it apart from that of Option14.
    QCOMPARE(caption("Option8"), QStringLiteral("Кенгуру ")); // question 4
    QCOMPARE(caption("Option14"), QStringLiteral("Кенгуру")); // question 5

    // Both options say the same but belong to different questions, so selecting the second must
    // not clear the first.
    QVERIFY(select(*form, {"Option11", "Option9"}));
    QCOMPARE(selectedOptions(*form), sorted({"Option11", "Option9"}));
    QVERIFY(select(*form, {"Option8", "Option14"}));
    // Option8 replaces Option9 within question 4, while Option11 of question 1 stays and Option14
    // answers question 5.
    QCOMPARE(selectedOptions(*form), sorted({"Option11", "Option8", "Option14"}));

    QVERIFY(select(*form, {"Option2", "Option6"}));
    QVERIFY(clickControl(*form, checkButton));
    // The selection is now Option11, Option2, Option6, Option8 and Option14. Only questions 2 and
    // 3 match their right options, hence "-++--".
    QCOMPARE(stateOf(*form, keyOf(QStringLiteral("Animals2"))).verdicts, QStringLiteral("-++--"));
}

void TestQuizCommands::marsupialsNextKeepsItsBlank()
{
    Form *form = showScreen(*m_registry, QStringLiteral("Animals2"));
    QVERIFY(form);
    auto *next = form->control<QLabel>("Далее");
    QVERIFY(next);
    QCOMPARE(next->text(), QStringLiteral(" Далее"));
    const QColor background = next->palette().color(next->backgroundRole());

    // Centred as a whole, the word stands half a blank right of where it
    // would stand alone.
    const qreal withBlank = inkMiddle(next->grab().toImage(), background);
    next->setText(QStringLiteral("Далее"));
    const qreal alone = inkMiddle(next->grab().toImage(), background);
    const qreal halfBlank = QFontMetricsF(next->font()).horizontalAdvance(u' ') / 2;
    // One pixel either way allows for letters being placed on whole pixels. If a blank is 4 pixels
    // wide, the word should move by 2, and moves from 1 to 3 pass.
    QVERIFY2(qAbs(withBlank - alone - halfBlank) <= 1,
             qPrintable(QStringLiteral("moved %1 px, half a blank is %2 px").arg(withBlank - alone).arg(halfBlank)));
}

void TestQuizCommands::failedReadStopsCheck_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("question");

    for (const QuizKey &key : quizKeys) {
        // The first, a middle and the last question cover a stop with nothing done before it, with
        // questions on both sides, and with nothing left after it.
        for (int question : {1, 3, 5})
            QTest::addRow("%s, question %d", qPrintable(key.screen), question) << key.screen << question;
    }
}

void TestQuizCommands::failedReadStopsCheck()
{
    QFETCH(QString, screen);
    QFETCH(int, question);
    const QuizKey &key = keyOf(screen);
    Form *form = showScreen(*m_registry, screen);
    QVERIFY(form);

    // Hidden, empty and green before the failing check, which would make
    // every verdict a red "Неверно!".
    QVERIFY(select(*form, key.rightOptions));
    QVERIFY(clickControl(*form, checkButton));
    QVERIFY(clickControl(*form, resetButton));
    QVERIFY(select(*form, key.wrongOptions));
    const QString failingOption = key.rightOptions[question - 1];
    // The read that fails is that of the question's right option, although a wrong one is
    // selected, because the check judges by the right option. It is planned only now, as the
    // earlier check reads the same option and would use it up.
    toolkit::failNextCall(Call::ReadValue, failingOption);
    QVERIFY(clickControl(*form, checkButton));

    // Taking the list also empties it for cleanup(). The extra parentheses keep the comma inside
    // the braces from splitting the macro's arguments.
    QCOMPARE(takeFailedCalls(), (FailedCalls{{Call::ReadValue, failingOption}}));

    const int before = question - 1;
    const int after = 5 - question;
    // For question 3, before and after are both 2: verdicts "--?.." and colours red, red, green,
    // green, green. The failing question counts among the green ones, since its colour has not
    // been changed yet. For question 5 nothing follows, which gives "----?".
    const QuizState expected = {
        .verdicts = QString(before, u'-') + u'?' + QString(after, u'.'),
        .colours = colourNames(QList<QColor>(before, red) + QList<QColor>(1 + after, green)),
        .selected = sorted(key.wrongOptions),
    };
    QCOMPARE(stateOf(*form, key), expected);
    const QLabel *failing = verdictLabel(*form, key, question);
    // Together with the empty text this explains the '?': the label is already shown when the read
    // fails, but has not received its words.
    QVERIFY(failing->isVisible());
    QCOMPARE(failing->text(), QString());
}

// Six rows stand for all combinations: each quiz meets one failure of each call, and so does each
// of questions 1, 3 and 5.
void TestQuizCommands::failedWriteStopsReset_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("question");
    QTest::addColumn<Call>("call");

    QTest::newRow("Animals1, caption of question 1") << "Animals1" << 1 << Call::WriteCaption;
    QTest::newRow("Animals1, visibility of question 5") << "Animals1" << 5 << Call::WriteVisible;
    QTest::newRow("Animals2, caption of question 3") << "Animals2" << 3 << Call::WriteCaption;
    QTest::newRow("Animals2, visibility of question 1") << "Animals2" << 1 << Call::WriteVisible;
    QTest::newRow("Animals3, caption of question 5") << "Animals3" << 5 << Call::WriteCaption;
    QTest::newRow("Animals3, visibility of question 3") << "Animals3" << 3 << Call::WriteVisible;
}

void TestQuizCommands::failedWriteStopsReset()
{
    QFETCH(QString, screen);
    QFETCH(int, question);
    QFETCH(Call, call);
    const QuizKey &key = keyOf(screen);
    Form *form = showScreen(*m_registry, screen);
    QVERIFY(form);

    QVERIFY(select(*form, key.rightOptions));
    QVERIFY(clickControl(*form, checkButton));
    const QString failingLabel = key.verdictLabels[question - 1];
    // Planned after the check, whose own writes to the same label could otherwise use up the
    // failure before the reset starts.
    toolkit::failNextCall(call, failingLabel);
    QVERIFY(clickControl(*form, resetButton));

    QCOMPARE(takeFailedCalls(), (FailedCalls{{call, failingLabel}}));
    const bool captionFailed = call == Call::WriteCaption;

    // Which of its two writes comes first is the command's own affair; the
    // one that failed has not happened.
    const QuizState state = stateOf(*form, key);
    // For question 3 the first two verdicts must be ".." and the last two "++": the reset goes in
    // question order and stops at the failure. The character of question 3 itself is left out,
    // because it depends on the order of the two writes.
    QCOMPARE(state.verdicts.left(question - 1), QString(question - 1, u'.'));
    QCOMPARE(state.verdicts.mid(question), QString(5 - question, u'+'));
    // All five stay green, also for the questions already reset, because a reset does not touch
    // the text colour.
    QCOMPARE(state.colours, colourNames(QList<QColor>(5, green)));
    QCOMPARE(state.selected, sorted(key.rightOptions));
    const QLabel *failing = verdictLabel(*form, key, question);
    if (captionFailed)
        QCOMPARE(failing->text(), QStringLiteral("Верно!"));
    else
        QVERIFY(failing->isVisible());
}

// The class with Q_OBJECT is defined in this source file rather than in a header, so its generated
// moc code has to be included after it.
QTEST_MAIN(TestQuizCommands)
#include "tst_quizcommands.moc"
