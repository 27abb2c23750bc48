// The three calculations as pure functions: texts in, outcome out, compared as
// whole texts under Chinese (China) regional settings.
#include <QLocale>
#include <QTest>

#include "PromptExamples.h"
#include "WorkedExamples.h"
#include "air/AirParameters.h"
#include "air/BandTable.h"
#include "coating/FilmThickness.h"
#include "coating/PaintQuantity.h"

Q_DECLARE_METATYPE(FilmOption)
Q_DECLARE_METATYPE(PaintBox)
Q_DECLARE_METATYPE(PaintTexts)

namespace {

template <class Box>
QString Written(const Outcome<Box> &outcome) {
    return outcome.kind == OutcomeKind::Written ? outcome.texts.join(u'|')
                                                : QStringLiteral("<not written>");
}

PaintTexts ToPaintTexts(const char *const (&values)[6]) {
    const auto v = [&](int i) { return QString::fromUtf8(values[i]); };
    return {v(0), v(1), v(2), v(3), v(4), v(5)};
}

}  // namespace

class CalculationsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); }

    void film_data();
    void film();
    void filmOptionSelection();
    void filmPrompts_data();
    void filmPrompts();

    void paint_data();
    void paint();
    void paintPrompts_data();
    void paintPrompts();

    void bandSearch_data();
    void bandSearch();
    void air_data();
    void air();
    void airPrompts_data();
    void airPrompts();
};

void CalculationsTest::film_data() {
    QTest::addColumn<FilmOption>("option");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QString>("solids");
    QTest::addColumn<QString>("sentence");
    for (const FilmExample &e : kFilmExamples)
        QTest::newRow(e.name) << (e.wet ? FilmOption::Wet : FilmOption::Dry)
                              << QString::fromUtf8(e.thickness) << QString::fromUtf8(e.solids)
                              << QString::fromUtf8(e.sentence);
    QTest::newRow("dry full-width")
        << FilmOption::Dry << QStringLiteral("１００") << QStringLiteral("５０")
        << QStringLiteral("涂层干膜厚度为： 50 μm");
    QTest::newRow("wet zero thickness")
        << FilmOption::Wet << QStringLiteral("0") << QStringLiteral("50")
        << QStringLiteral("涂层湿膜厚度为：0.00 μm；  涂料的理论用量为：0.00L/m2");
}

void CalculationsTest::film() {
    QFETCH(FilmOption, option);
    QFETCH(QString, thickness);
    QFETCH(QString, solids);
    QFETCH(QString, sentence);
    QCOMPARE(Written(FilmCalculate(option, thickness, solids)), sentence);
    QCOMPARE(Written(FilmOptionChosen(option, thickness, solids)), sentence);
}

// Choosing the dry option computes untested; Calculate tests first.
void CalculationsTest::filmOptionSelection() {
    QCOMPARE(Written(FilmOptionChosen(FilmOption::Dry, "", "")),
             QStringLiteral("涂层干膜厚度为： 0 μm"));
    QCOMPARE(Written(FilmOptionChosen(FilmOption::Dry, "100abc", "50")),
             QStringLiteral("涂层干膜厚度为： 50 μm"));
    QCOMPARE(FilmCalculate(FilmOption::Dry, "100abc", "50").message, kFilmInputMessage);
    QCOMPARE(FilmOptionChosen(FilmOption::Wet, "", "").message, kFilmInputMessage);
    QCOMPARE(FilmCalculate(FilmOption::None, "40", "50").kind, OutcomeKind::Nothing);
    QCOMPARE(FilmCalculate(FilmOption::None, "", "").kind, OutcomeKind::Nothing);
}

void CalculationsTest::filmPrompts_data() {
    QTest::addColumn<FilmOption>("option");
    QTest::addColumn<bool>("byOption");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QString>("solids");
    QTest::addColumn<QString>("message");
    for (const FilmPrompt &p : kFilmPrompts)
        QTest::newRow(p.name) << p.option << p.byOption << QString::fromUtf8(p.thickness)
                              << QString::fromUtf8(p.solids) << p.message;
}

void CalculationsTest::filmPrompts() {
    QFETCH(FilmOption, option);
    QFETCH(bool, byOption);
    QFETCH(QString, thickness);
    QFETCH(QString, solids);
    QFETCH(QString, message);
    const FilmOutcome outcome = byOption ? FilmOptionChosen(option, thickness, solids)
                                         : FilmCalculate(option, thickness, solids);
    QCOMPARE(outcome.kind, OutcomeKind::Prompt);
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.focus, FilmBox::Thickness);
}

void CalculationsTest::paint_data() {
    QTest::addColumn<PaintTexts>("in");
    QTest::addColumn<QString>("sentence");
    for (const PaintExample &e : kPaintExamples)
        QTest::newRow(e.name) << ToPaintTexts(e.values) << QString::fromUtf8(e.sentence);
}

void CalculationsTest::paint() {
    QFETCH(PaintTexts, in);
    QFETCH(QString, sentence);
    QCOMPARE(Written(PaintCalculate(in)), sentence);
}

void CalculationsTest::paintPrompts_data() {
    QTest::addColumn<PaintTexts>("in");
    QTest::addColumn<QString>("message");
    QTest::addColumn<PaintBox>("focus");
    for (const PaintPrompt &p : kPaintPrompts)
        QTest::newRow(p.name) << ToPaintTexts(p.values) << p.message << p.focus;
}

void CalculationsTest::paintPrompts() {
    QFETCH(PaintTexts, in);
    QFETCH(QString, message);
    QFETCH(PaintBox, focus);
    const PaintOutcome outcome = PaintCalculate(in);
    QCOMPARE(outcome.kind, OutcomeKind::Prompt);
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.focus, focus);
}

void CalculationsTest::bandSearch_data() {
    QTest::addColumn<double>("t");
    QTest::addColumn<int>("row");  // 1-based, 0 for none
    const struct {
        const char *name;
        double t;
        int row;
    } cases[] = {{"-0.5", -0.5, 0},
                 {"-1e-300", -1e-300, 0},
                 {"0", 0, 1},
                 {"5", 5, 1},
                 {"5.0001", 5.0001, 2},
                 {"10", 10, 2},
                 {"10.5", 10.5, 3},
                 {"45", 45, 9},
                 {"45.1", 45.1, 10},
                 {"50", 50, 10},
                 {"50.0000001", 50.0000001, 0},
                 {"1e300", 1e300, 0}};
    for (const auto &c : cases) QTest::newRow(c.name) << c.t << c.row;
}

void CalculationsTest::bandSearch() {
    QFETCH(double, t);
    QFETCH(int, row);
    const BandRow *found = FindBand(t);
    QCOMPARE(found ? int(found - BandTable.data()) + 1 : 0, row);
}

void CalculationsTest::air_data() {
    QTest::addColumn<QString>("dry");
    QTest::addColumn<QString>("wet");
    QTest::addColumn<QString>("results");
    for (const AirExample &e : kAirExamples)
        QTest::newRow(e.name) << QString::fromUtf8(e.dry) << QString::fromUtf8(e.wet)
                              << QString::fromUtf8(e.humidity) + u'|' +
                                     QString::fromUtf8(e.dewPoint);
    QTest::newRow("dew point rounds to zero from below") << "1"
                                                         << "0.584"
                                                         << " 93 %|0.0 ℃";
    QTest::newRow("full-width") << "２０"
                                << "１５"
                                << " 55 %|11.0 ℃";
}

void CalculationsTest::air() {
    QFETCH(QString, dry);
    QFETCH(QString, wet);
    QFETCH(QString, results);
    QCOMPARE(Written(AirCalculate(dry, wet)), results);
}

void CalculationsTest::airPrompts_data() {
    QTest::addColumn<QString>("dry");
    QTest::addColumn<QString>("wet");
    QTest::addColumn<QString>("message");
    for (const AirPrompt &p : kAirPrompts)
        QTest::newRow(p.name) << QString::fromUtf8(p.dry) << QString::fromUtf8(p.wet) << p.message;
}

void CalculationsTest::airPrompts() {
    QFETCH(QString, dry);
    QFETCH(QString, wet);
    QFETCH(QString, message);
    const AirOutcome outcome = AirCalculate(dry, wet);
    QCOMPARE(outcome.kind, OutcomeKind::Prompt);
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.focus, AirBox::DryBulb);
}

QTEST_APPLESS_MAIN(CalculationsTest)
#include "test_calculations.moc"
