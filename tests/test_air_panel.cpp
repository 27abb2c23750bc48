// The air panel through its real widgets.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "WorkedExamples.h"
#include "air/AirParameters.h"

namespace {

struct AirPanelUnderTest {
    std::unique_ptr<Form1> window = OpenWindow();
    QLineEdit *dry = Control<QLineEdit>(window.get(), "Text11");
    QLineEdit *wet = Control<QLineEdit>(window.get(), "Text12");
    QPushButton *calculate = Control<QPushButton>(window.get(), "Command6");
    QLabel *humidity = Control<QLabel>(window.get(), "Label24");
    QLabel *dewPoint = Control<QLabel>(window.get(), "Label25");

    void Type(const QString &t, const QString &tw) {
        TypeInto(dry, t);
        TypeInto(wet, tw);
    }
    QStringList Results() const { return {humidity->text(), dewPoint->text()}; }
    QWidget *Focus() const { return FocusedIn(window.get()); }
};

const QStringList kOrdinary = {QStringLiteral(" 55 %"), QStringLiteral("11.0 ℃")};

}  // namespace

class AirPanelTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { PrepareApplication(); }

    void captionsAndNotes();
    void workedExamples_data();
    void workedExamples();
    void promptWhenEmptyAtStart();
    void promptKeepsEarlierResults_data();
    void promptKeepsEarlierResults();
    void noBandLeavesEverythingAsItWas();
    void enterChain();
    void wetBulbFarOutOfRangeIsReported();
};

void AirPanelTest::captionsAndNotes() {
    AirPanelUnderTest panel;
    const struct {
        const char *name, *caption;
    } captions[] = {
        {"Label9", "干球温度T(℃)："},
        {"Label10", "湿球温度Tw(℃)："},
        {"Label22", "相对湿度U(%)："},
        {"Label23", "露  点Td(℃)："},
        {"Label26", "[相对误差±2]"},
        {"Label27", "[相对误差±0.2]"},
        {"Label30",
         "说明：当干、湿球温度温差越大或者湿球温度越低时(<10℃)，计算出的相对湿度误差就越大，"
         "请有心的朋友给予指点、修正并完善。"}};
    for (const auto &c : captions)
        QCOMPARE(Control<QLabel>(panel.window.get(), c.name)->text(), QString::fromUtf8(c.caption));
    QCOMPARE(panel.calculate->text(), QStringLiteral("计 算"));
    QCOMPARE(panel.humidity->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(Control<QLabel>(panel.window.get(), "Label30")->palette().color(QPalette::WindowText),
             QColor(255, 128, 128));
}

void AirPanelTest::workedExamples_data() {
    QTest::addColumn<QString>("dry");
    QTest::addColumn<QString>("wet");
    QTest::addColumn<QStringList>("results");
    for (const AirExample &e : kAirExamples)
        QTest::newRow(e.name) << QString::fromUtf8(e.dry) << QString::fromUtf8(e.wet)
                              << QStringList{QString::fromUtf8(e.humidity),
                                             QString::fromUtf8(e.dewPoint)};
    QTest::newRow("full-width input") << "４５"
                                      << "３０" << QStringList{" 30 %", "28.5 ℃"};
}

void AirPanelTest::workedExamples() {
    QFETCH(QString, dry);
    QFETCH(QString, wet);
    QFETCH(QStringList, results);
    AirPanelUnderTest panel;
    PromptCatcher prompts;
    panel.Type(dry, wet);
    Click(panel.calculate);
    QCOMPARE(panel.Results(), results);
    QCOMPARE(panel.Focus(), panel.calculate);
    QCOMPARE(panel.dry->text(), dry);
    QVERIFY(prompts.seen.isEmpty());
}

void AirPanelTest::promptWhenEmptyAtStart() {
    AirPanelUnderTest panel;
    PromptCatcher prompts;
    Click(panel.calculate);
    VerifyInfoPrompt(prompts, kAirInputMessage);
    QCOMPARE(panel.Results(), QStringList({QString(), QString()}));
    QCOMPARE(panel.Focus(), panel.dry);
}

void AirPanelTest::promptKeepsEarlierResults_data() {
    QTest::addColumn<QString>("dry");
    QTest::addColumn<QString>("wet");
    QTest::newRow("wet empty") << "20"
                               << "";
    QTest::newRow("leading number only") << "25abc"
                                         << "20";
    QTest::newRow("not a number") << "20"
                                  << "inf";
}

void AirPanelTest::promptKeepsEarlierResults() {
    QFETCH(QString, dry);
    QFETCH(QString, wet);
    AirPanelUnderTest panel;
    panel.Type("20", "15");
    Click(panel.calculate);
    panel.Type(dry, wet);
    PromptCatcher prompts;
    PressEnter(panel.wet);
    VerifyInfoPrompt(prompts, kAirInputMessage);
    QCOMPARE(panel.Results(), kOrdinary);
    QCOMPARE(panel.Focus(), panel.dry);
    QCOMPARE(panel.dry->text(), dry);
    QCOMPARE(panel.wet->text(), wet);
}

void AirPanelTest::noBandLeavesEverythingAsItWas() {
    AirPanelUnderTest panel;
    PromptCatcher prompts;
    panel.Type("20", "15");
    Click(panel.calculate);
    for (const char *t : {"50.5", "-0.5"}) {
        panel.Type(t, "40");
        Click(panel.calculate);
        QCOMPARE(panel.Results(), kOrdinary);
        QCOMPARE(panel.Focus(), panel.calculate);  // Calculate does not move the focus
        PressEnter(panel.wet);
        QCOMPARE(panel.Results(), kOrdinary);
        QCOMPARE(panel.Focus(), panel.dry);  // Enter in Text12 always ends in Text11
    }
    QVERIFY(prompts.seen.isEmpty());
}

void AirPanelTest::enterChain() {
    AirPanelUnderTest panel;
    PromptCatcher prompts;
    Click(panel.dry);
    QTest::keyClicks(panel.dry, "20");
    PressEnter(panel.dry, Qt::ShiftModifier);
    QCOMPARE(panel.Focus(), panel.wet);
    QCOMPARE(panel.humidity->text(), QString());
    QTest::keyClicks(panel.wet, "15");
    PressEnter(panel.wet, Qt::NoModifier, true);
    QCOMPARE(panel.Results(), kOrdinary);
    QCOMPARE(panel.Focus(), panel.dry);
    PressEnter(panel.dry, Qt::NoModifier, true);
    QCOMPARE(panel.Focus(), panel.wet);
    QVERIFY(prompts.seen.isEmpty());
}

void AirPanelTest::wetBulbFarOutOfRangeIsReported() {
    AirPanelUnderTest panel;
    panel.Type("20", "15");
    Click(panel.calculate);
    panel.Type("20", "-1.7e308");
    PromptCatcher prompts;
    Click(panel.calculate);
    VerifyInfoPrompt(prompts, kAirOutOfRangeMessage);
    QCOMPARE(panel.Results(), kOrdinary);
    QCOMPARE(panel.Focus(), panel.dry);
}

QTEST_MAIN(AirPanelTest)
#include "test_air_panel.moc"
