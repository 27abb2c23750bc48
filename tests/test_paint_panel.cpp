// The paint quantity and cost panel through its real widgets.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "PromptExamples.h"
#include "WorkedExamples.h"
#include "coating/PaintQuantity.h"

namespace {

// The boxes in the order the examples give their values.
const char *const kBoxes[] = {"Text3", "Text6", "Text4", "Text7", "Text5", "Text8"};
const char *BoxName(PaintBox box) {
    const char *const names[] = {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8"};
    return names[static_cast<int>(box)];
}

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
    PromptRecorder prompts;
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
    for (const PaintPrompt &p : kPaintPrompts) {
        QStringList values;
        for (const char *value : p.values) values.append(QString::fromUtf8(value));
        QTest::newRow(p.name) << values << p.message << QString::fromLatin1(BoxName(p.focus));
    }
}

void PaintPanelTest::promptsKeepBoxesAndResult() {
    QFETCH(QStringList, values);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    PaintPanelUnderTest panel;
    panel.Type({"100", "20", "100", "50", "", ""});
    Click(panel.calculate);
    panel.Type(values);
    PromptRecorder prompts;
    Click(panel.calculate);
    VERIFY_ONE_INFO_PROMPT(prompts, message);
    QCOMPARE(panel.result->text(), kFirstResult);
    QCOMPARE(panel.Texts(), values);
    QCOMPARE(panel.Focus(), panel.Box(qPrintable(focus)));
    QCOMPARE(panel.Box(qPrintable(focus))->selectedText(), panel.Box(qPrintable(focus))->text());
}

void PaintPanelTest::enterChain() {
    PaintPanelUnderTest panel;
    PromptRecorder prompts;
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
    PromptRecorder prompts;
    PressEnter(panel.Box("Text8"));
    VERIFY_ONE_INFO_PROMPT(prompts, kPaintInputMessage);
    QCOMPARE(panel.Focus(), panel.Box("Text3"));
    QCOMPARE(panel.result->text(), QString());
}

void PaintPanelTest::reset() {
    PaintPanelUnderTest panel;
    panel.Type({"150", "18", "80", "60", "1.2", "35"});
    Click(panel.calculate);
    Click(panel.reset);
    QCOMPARE(panel.Texts(),
             QStringList({QString(), QString(), QString(), QString(), QString(), QString()}));
    QCOMPARE(panel.result->text(), QString());
    QCOMPARE(panel.Focus(), panel.Box("Text3"));
    // The real modal box, once: it shows, is modal, and 确定 closes it.
    PromptRecorder prompts(PromptRecorder::RealBox);
    Click(panel.calculate);
    VERIFY_ONE_INFO_PROMPT(prompts, kPaintInputMessage);
    QVERIFY(prompts.seen[0].wasModal);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(PaintPanelTest)
#include "test_paint_panel.moc"
