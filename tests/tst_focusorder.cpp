// Tab and Shift+Tab move the focus over options and buttons alone, in
// TabIndex order, and wrap; the first focus is on the lowest TabIndex.

#include "app/mammalsquiz.h"
#include "app/screenregistry.h"
#include "app/startup.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <memory>

// Expects the whole order of each quiz, so a label or picture that took the focus would fail the
// comparison as surely as a wrong order.
class TestFocusOrder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    // init() and cleanup() run around every data row, so no focus or selection is carried from one
    // quiz to the next.
    void init() { m_registry = makeRegistry(); }
    void cleanup() { m_registry.reset(); }

    void tabOrder_data();
    void tabOrder();

private:
    std::unique_ptr<ScreenRegistry> m_registry;
};

void TestFocusOrder::tabOrder_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("Animals1") << "Animals1"
                              << QStringList{"Option1", "Option2", "Option3", "Option4", "Option5", "Option6",
                                             "Option7", "Option8", "Option9", "Option10", "Option11", "Option12",
                                             "Option13", "Option14", "Option15", "Command1", "Command2"};
    // The order does not follow the numbers in the names: here Option12 comes first, and in
    // Animals3 Command2 comes before Command1, with three options after both.
    QTest::newRow("Animals2") << "Animals2"
                              << QStringList{"Option12", "Option11", "Option10", "Option1", "Option2", "Option3",
                                             "Option4", "Option5", "Option6", "Option7", "Option8", "Option9",
                                             "Option13", "Option14", "Option15", "Command1", "Command2"};
    QTest::newRow("Animals3") << "Animals3"
                              << QStringList{"Option10", "Option11", "Option12", "Option1", "Option2", "Option3",
                                             "Option4", "Option5", "Option6", "Option7", "Option8", "Option9",
                                             "Command2", "Command1", "Option13", "Option14", "Option15"};
}

void TestFocusOrder::tabOrder()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, order);
    Form *form = showScreen(*m_registry, screen);
    QVERIFY(form);

    // Gives an empty name when nothing has the focus, so that the comparison fails with a readable
    // message.
    auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    QCOMPARE(focused(), order.first());
    QStringList forward{focused()};
    // One press more than it takes to reach the last control: 17 names need 16 presses, and the
    // 17th must wrap to the first. With the starting name, 18 are collected.
    for (qsizetype i = 1; i <= order.size(); ++i) {
        // The key goes to whichever control has the focus at that moment, so each step carries on
        // from the one before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward.append(focused());
    }
    QCOMPARE(forward, order + QStringList{order.first()});

    // The focus is back on the first control here. With A, B and C, the presses reach C, B and A,
    // and prepending each gives A, B, C again.
    QStringList backward;
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backward.prepend(focused());
    }
    QCOMPARE(backward, order);

    // Runs after both rounds, when every option has had the focus.
    for (const QRadioButton *option : form->findChildren<QRadioButton *>())
        QVERIFY2(!option->isChecked(), "taking the focus selects no option");
}

QTEST_MAIN(TestFocusOrder)
#include "tst_focusorder.moc"
