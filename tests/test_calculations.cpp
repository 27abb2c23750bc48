// The three calculations as pure functions: texts in, outcome out, compared as
// whole texts under Chinese (China) regional settings.
#include <QLocale>
#include <QTest>
#include <bit>
#include <cstdint>

#include "WorkedExamples.h"
#include "air/AirParameters.h"
#include "air/BandTable.h"
#include "coating/FilmThickness.h"
#include "coating/PaintQuantity.h"

Q_DECLARE_METATYPE(FilmOption)

namespace {

QString Written(const Outcome &outcome) {
    return outcome.kind == Outcome::Kind::Written ? outcome.texts.join(u'|')
                                                  : QStringLiteral("<not written>");
}

}  // namespace

class CalculationsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); }

    void film_data();
    void film();
    void filmOptionSelection();
    void filmFailures_data();
    void filmFailures();

    void paint_data();
    void paint();
    void paintFailures_data();
    void paintFailures();

    void bandTableHoldsTheFittedCoefficients();
    void bandSearch();
    void air_data();
    void air();
    void airFailures();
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
    QCOMPARE(FilmCalculate(FilmOption::None, "40", "50").kind, Outcome::Kind::Nothing);
    QCOMPARE(FilmCalculate(FilmOption::None, "", "").kind, Outcome::Kind::Nothing);
}

void CalculationsTest::filmFailures_data() {
    QTest::addColumn<FilmOption>("option");
    QTest::addColumn<bool>("byOption");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QString>("solids");
    QTest::addColumn<QString>("message");
    const auto dry = FilmOption::Dry, wet = FilmOption::Wet;
    QTest::newRow("empty") << dry << false << ""
                           << "50" << kFilmInputMessage;
    QTest::newRow("blank") << wet << false << "40"
                           << " " << kFilmInputMessage;
    QTest::newRow("trailing text") << wet << false << "40"
                                   << "50%" << kFilmInputMessage;
    QTest::newRow("inf") << wet << false << "inf"
                         << "50" << kFilmInputMessage;
    QTest::newRow("wet zero solids") << wet << false << "40"
                                     << "0" << kFilmZeroSolidsMessage;
    QTest::newRow("wet zero over zero") << wet << true << "0"
                                        << "0.0" << kFilmZeroSolidsMessage;
    QTest::newRow("wet quotient overflow") << wet << false << "1e300"
                                           << "1e-10" << kFilmOutOfRangeMessage;
    QTest::newRow("dry product overflow") << dry << false << "1e200"
                                          << "1e200" << kFilmOutOfRangeMessage;
    QTest::newRow("dry untested overflow") << dry << true << "1e400"
                                           << "50" << kFilmOutOfRangeMessage;
    QTest::newRow("dry untested inf times 0") << dry << true << "1e999"
                                              << "" << kFilmOutOfRangeMessage;
}

void CalculationsTest::filmFailures() {
    QFETCH(FilmOption, option);
    QFETCH(bool, byOption);
    QFETCH(QString, thickness);
    QFETCH(QString, solids);
    QFETCH(QString, message);
    const Outcome outcome = byOption ? FilmOptionChosen(option, thickness, solids)
                                     : FilmCalculate(option, thickness, solids);
    QCOMPARE(outcome.kind, Outcome::Kind::Prompt);
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.focusField, QStringLiteral("Text1"));
}

void CalculationsTest::paint_data() {
    QTest::addColumn<PaintTexts>("in");
    QTest::addColumn<QString>("sentence");
    for (const PaintExample &e : kPaintExamples) {
        const auto v = [&](int i) { return QString::fromUtf8(e.values[i]); };
        QTest::newRow(e.name) << PaintTexts{v(0), v(1), v(2), v(3), v(4), v(5)}
                              << QString::fromUtf8(e.sentence);
    }
    QTest::newRow("loss factor with unit")
        << PaintTexts{"100", "20", "100", "50", "1.2倍", ""}
        << "涂装面积为 100 平方米时所需涂料实际用量大约为 24.00 L；大约为 1 桶。";
}

void CalculationsTest::paint() {
    QFETCH(PaintTexts, in);
    QFETCH(QString, sentence);
    QCOMPARE(Written(PaintCalculate(in)), sentence);
}

void CalculationsTest::paintFailures_data() {
    QTest::addColumn<PaintTexts>("in");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("area missing") << PaintTexts{"", "20", "100", "50", "", ""} << kPaintInputMessage
                                  << "Text3";
    QTest::newRow("area with unit")
        << PaintTexts{"100m2", "20", "100", "50", "", ""} << kPaintInputMessage << "Text3";
    QTest::newRow("package missing")
        << PaintTexts{"100", "", "100", "50", "", ""} << kPaintInputMessage << "Text3";
    QTest::newRow("film not a number")
        << PaintTexts{"100", "20", "x", "50", "", ""} << kPaintInputMessage << "Text3";
    QTest::newRow("solids nan") << PaintTexts{"100", "20", "100", "nan", "", ""}
                                << kPaintInputMessage << "Text3";
    QTest::newRow("zero solids") << PaintTexts{"100", "20", "100", "0", "", ""}
                                 << kPaintZeroSolidsMessage << "Text7";
    QTest::newRow("zero package") << PaintTexts{"100", "0", "100", "50", "", ""}
                                  << kPaintZeroPackageMessage << "Text6";
    QTest::newRow("zero area priced")
        << PaintTexts{"0", "20", "100", "50", "", "35"} << kPaintZeroAreaMessage << "Text3";
    QTest::newRow("loss factor overflow") << PaintTexts{"100", "20", "100", "50", "1e999", ""}
                                          << kPaintLossFactorRangeMessage << "Text5";
    QTest::newRow("quantity overflow")
        << PaintTexts{"1e300", "20", "1e300", "50", "", ""} << kPaintOutOfRangeMessage << "Text3";
    QTest::newRow("drums overflow")
        << PaintTexts{"1e300", "1e-300", "100", "50", "", ""} << kPaintOutOfRangeMessage << "Text3";
    QTest::newRow("cost overflow")
        << PaintTexts{"1", "20", "100000", "50", "", "1e308"} << kPaintOutOfRangeMessage << "Text3";
}

void CalculationsTest::paintFailures() {
    QFETCH(PaintTexts, in);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    const Outcome outcome = PaintCalculate(in);
    QCOMPARE(outcome.kind, Outcome::Kind::Prompt);
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.focusField, focus);
}

void CalculationsTest::bandTableHoldsTheFittedCoefficients() {
    const std::uint64_t aBits[] = {0x3FFA666666666666, 0x3FF4000000000000, 0x3FF147AE147AE148,
                                   0x3FECCCCCCCCCCCCD, 0x3FE947AE147AE148, 0x3FE570A3D70A3D71,
                                   0x3FE2E147AE147AE1, 0x3FE0000000000000, 0x3FDD70A3D70A3D71,
                                   0x3FDB851EB851EB85};
    const std::uint64_t bBits[] = {0x3FF8000000000000, 0x3FF3333333333333, 0x3FE999999999999A,
                                   0x3FE999999999999A, 0x3FE0000000000000, 0x3FE0000000000000,
                                   0x3FD999999999999A, 0x3FD999999999999A, 0x3FB999999999999A,
                                   0x3FB999999999999A};
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(BandTable[i].lower, 5 * i);
        QCOMPARE(BandTable[i].upper, 5 * i + 5);
        QCOMPARE(std::bit_cast<std::uint64_t>(BandTable[i].a), aBits[i]);
        QCOMPARE(std::bit_cast<std::uint64_t>(BandTable[i].b), bBits[i]);
    }
    // 10 × a as the calculation forms it, in the two rows where it is not the
    // double nearest the decimal product.
    volatile double ten = 10;
    QCOMPARE(std::bit_cast<std::uint64_t>(ten * BandTable[6].a), std::uint64_t{0x4017999999999999});
    QCOMPARE(std::bit_cast<std::uint64_t>(ten * BandTable[8].a), std::uint64_t{0x4012666666666667});
}

void CalculationsTest::bandSearch() {
    const struct {
        double t;
        int row;  // 1-based, 0 for none
    } cases[] = {{-0.5, 0}, {-1e-300, 0}, {0, 1},     {5, 1},   {5.0001, 2},     {10, 2},
                 {10.5, 3}, {45, 9},      {45.1, 10}, {50, 10}, {50.0000001, 0}, {1e300, 0}};
    for (const auto &c : cases) {
        const BandRow *row = FindBand(c.t);
        QCOMPARE(row ? int(row - BandTable.data()) + 1 : 0, c.row);
    }
}

void CalculationsTest::air_data() {
    QTest::addColumn<QString>("dry");
    QTest::addColumn<QString>("wet");
    QTest::addColumn<QString>("humidity");
    QTest::addColumn<QString>("dewPoint");
    for (const AirExample &e : kAirExamples)
        QTest::newRow(e.name) << QString::fromUtf8(e.dry) << QString::fromUtf8(e.wet)
                              << QString::fromUtf8(e.humidity) << QString::fromUtf8(e.dewPoint);
    QTest::newRow("50.5: no band") << "50.5"
                                   << "40"
                                   << "<not written>"
                                   << "";
    QTest::newRow("-0.5: no band") << "-0.5"
                                   << "0"
                                   << "<not written>"
                                   << "";
    QTest::newRow("dew point rounds to zero from below") << "1"
                                                         << "0.584"
                                                         << " 93 %"
                                                         << "0.0 ℃";
    QTest::newRow("full-width") << "２０"
                                << "１５"
                                << " 55 %"
                                << "11.0 ℃";
}

void CalculationsTest::air() {
    QFETCH(QString, dry);
    QFETCH(QString, wet);
    QFETCH(QString, humidity);
    QFETCH(QString, dewPoint);
    const QString expected = dewPoint.isEmpty() ? humidity : humidity + u'|' + dewPoint;
    QCOMPARE(Written(AirCalculate(dry, wet)), expected);
}

void CalculationsTest::airFailures() {
    for (const auto &[dry, wet] :
         {std::pair{"", ""}, {"20", ""}, {"25abc", "20"}, {"20", "nan"}, {"1e400", "20"}}) {
        const Outcome outcome = AirCalculate(dry, wet);
        QCOMPARE(outcome.kind, Outcome::Kind::Prompt);
        QCOMPARE(outcome.message, kAirInputMessage);
        QCOMPARE(outcome.focusField, QStringLiteral("Text11"));
    }
    for (const auto &[dry, wet] : {std::pair{"50.5", "40"}, {"-0.5", "0"}, {"1e300", "0"}})
        QCOMPARE(AirCalculate(dry, wet).kind, Outcome::Kind::Nothing);
    // A wet-bulb reading so far off that a product leaves the double range.
    for (const char *wet : {"1.7e308", "-1.7e308"}) {
        const Outcome outcome = AirCalculate("20", wet);
        QCOMPARE(outcome.kind, Outcome::Kind::Prompt);
        QCOMPARE(outcome.message, kAirOutOfRangeMessage);
        QCOMPARE(outcome.focusField, QStringLiteral("Text11"));
    }
}

QTEST_APPLESS_MAIN(CalculationsTest)
#include "test_calculations.moc"
