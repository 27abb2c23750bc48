// The paint quantity and cost panel through its real widgets.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "WorkedExamples.h"
#include "coating/PaintQuantity.h"

namespace {

// The boxes in the order the examples give their values.
const char *const kBoxes[] = {"Text3", "Text6", "Text4", "Text7", "Text5", "Text8"};
const QString kFirstResult =
    QStringLiteral("涂装面积为 100 平方米时所需涂料实际用量大约为 20.00 L；大约为 1 桶。");

struct PaintPanelUnderTest {
    std::unique_ptr<Form1> window = OpenWindow();
    QPushButton *calculate = Control<QPushButton>(window.get(), "Command3");
    QPushButton *reset = Control<QPushButton>(window.get(), "Command4");
    QLabel *result = Control<QLabel>(window.get(), "Label18");

    QLineEdit *Box(const char *name) const { return Control<QLineEdit>(window.get(), name); }
    void Type(const QStringList &values) {
        for (int i = 0; i < 6; ++i) TypeInto(Box(kBoxes[i]), values.value(i));
    }
    QStringList Texts() const {
        QStringList texts;
        for (const char *name : kBoxes) texts.append(Box(name)->text());
        return texts;
    }
    QWidget *Focus() const { return FocusedIn(window.get()); }
};

}  // namespace

class PaintPanelTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { PrepareApplication(); }

    void workedExamples_data();
    void workedExamples();
    void priceResultShowsOnTwoLines();
    void promptsKeepBoxesAndResult_data();
    void promptsKeepBoxesAndResult();
    void enterChain();
    void enterInText8WithAMissingBox();
    void reset();
};

void PaintPanelTest::workedExamples_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("sentence");
    for (const PaintExample &e : kPaintExamples) {
        QStringList values;
        for (const char *value : e.values) values.append(QString::fromUtf8(value));
        QTest::newRow(e.name) << values << QString::fromUtf8(e.sentence).replace(u'\r', u'\n');
    }
}

void PaintPanelTest::workedExamples() {
    QFETCH(QStringList, values);
    QFETCH(QString, sentence);
    PaintPanelUnderTest panel;
    PromptCatcher prompts;
    panel.Type(values);
    Click(panel.calculate);
    QCOMPARE(panel.result->text(), sentence);
    QCOMPARE(panel.Texts(), values);  // the action never changes a box
    QCOMPARE(panel.Focus(), panel.calculate);
    QVERIFY(prompts.seen.isEmpty());
}

void PaintPanelTest::priceResultShowsOnTwoLines() {
    PaintPanelUnderTest panel;
    panel.Type({"100", "20", "100", "50", "", ""});
    Click(panel.calculate);
    const int oneLine = panel.result->height();
    panel.Type({"150", "18", "80", "60", "1.2", "35"});
    Click(panel.calculate);
    QVERIFY(panel.result->height() >= 2 * panel.result->fontMetrics().height());
    QVERIFY(panel.result->height() > oneLine);
    QVERIFY(panel.result->width() >= panel.result->fontMetrics().horizontalAdvance(
                                         panel.result->text().section(u'\n', 0, 0)));
    // The two lines stay inside the frame.
    QVERIFY(panel.result->geometry().bottom() < panel.result->parentWidget()->height());
}

void PaintPanelTest::promptsKeepBoxesAndResult_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString text3 = QStringLiteral("Text3");
    QTest::newRow("area empty") << QStringList{"", "20", "100", "50", "", ""} << kPaintInputMessage
                                << text3;
    QTest::newRow("area with unit")
        << QStringList{"100m2", "20", "100", "50", "", ""} << kPaintInputMessage << text3;
    QTest::newRow("package empty")
        << QStringList{"100", "", "100", "50", "1.2", "35"} << kPaintInputMessage << text3;
    QTest::newRow("film blank") << QStringList{"100", "20", " ", "50", "", ""} << kPaintInputMessage
                                << text3;
    QTest::newRow("solids hex") << QStringList{"100", "20", "100", "0x32", "", ""}
                                << kPaintInputMessage << text3;
    QTest::newRow("zero solids") << QStringList{"100", "20", "100", "0", "", ""}
                                 << kPaintZeroSolidsMessage << "Text7";
    QTest::newRow("zero package") << QStringList{"100", "0", "100", "50", "", ""}
                                  << kPaintZeroPackageMessage << "Text6";
    QTest::newRow("zero area priced")
        << QStringList{"0", "20", "100", "50", "", "35"} << kPaintZeroAreaMessage << "Text3";
    QTest::newRow("loss factor beyond range") << QStringList{"100", "20", "100", "50", "9e999", ""}
                                              << kPaintLossFactorRangeMessage << "Text5";
    QTest::newRow("quantity beyond range")
        << QStringList{"1e300", "20", "1e300", "50", "", ""} << kPaintOutOfRangeMessage << "Text3";
}

void PaintPanelTest::promptsKeepBoxesAndResult() {
    QFETCH(QStringList, values);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    PaintPanelUnderTest panel;
    panel.Type({"100", "20", "100", "50", "", ""});
    Click(panel.calculate);
    panel.Type(values);
    PromptCatcher prompts;
    Click(panel.calculate);
    VerifyInfoPrompt(prompts, message);
    QCOMPARE(panel.result->text(), kFirstResult);
    QCOMPARE(panel.Texts(), values);
    QCOMPARE(panel.Focus(), panel.Box(qPrintable(focus)));
}

void PaintPanelTest::enterChain() {
    PaintPanelUnderTest panel;
    PromptCatcher prompts;
    const QStringList values = {"150", "18", "80", "60", "1.2", "35"};
    Click(panel.Box("Text3"));
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(panel.Focus(), panel.Box(kBoxes[i]));
        QTest::keyClicks(panel.Focus(), values[i]);
        QCOMPARE(panel.result->text(), QString());
        // Plain, Shift and keypad Enter all move on.
        PressEnter(panel.Focus(), i % 2 ? Qt::ShiftModifier : Qt::NoModifier, i % 3 == 0);
    }
    QCOMPARE(panel.Texts(), values);
    QVERIFY(panel.result->text().startsWith(QStringLiteral("涂装面积为 150 平方米")));
    QCOMPARE(panel.Focus(), panel.Box("Text3"));
    QVERIFY(prompts.seen.isEmpty());
}

void PaintPanelTest::enterInText8WithAMissingBox() {
    PaintPanelUnderTest panel;
    panel.Type({"100", "", "100", "50", "", ""});
    PromptCatcher prompts;
    PressEnter(panel.Box("Text8"));
    VerifyInfoPrompt(prompts, kPaintInputMessage);
    QCOMPARE(panel.Focus(), panel.Box("Text3"));
    QCOMPARE(panel.result->text(), QString());
}

void PaintPanelTest::reset() {
    PaintPanelUnderTest panel;
    panel.Type({"150", "18", "80", "60", "1.2", "35"});
    Click(panel.calculate);
    Click(panel.reset);
    QCOMPARE(panel.Texts(), QStringList(6, QString()));
    QCOMPARE(panel.result->text(), QString());
    QCOMPARE(panel.Focus(), panel.Box("Text3"));
    PromptCatcher prompts;
    Click(panel.calculate);
    VerifyInfoPrompt(prompts, kPaintInputMessage);
}

QTEST_MAIN(PaintPanelTest)
#include "test_paint_panel.moc"
