// How far the air panel's humidity and dew point are from the psychrometer
// equation: evaluates the panel's own calculation and the reference over dry
// bulbs 0 to 50 ℃ and wet-bulb depressions 0 to 10 ℃, wherever the panel
// gives a result, draws each error as a colour map into a PNG file, and prints
// a table of the errors in Markdown.
//
// usage: air_accuracy OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "air/AirParameters.h"
#include "tools/accuracy/Psychrometer.h"

namespace {

constexpr int kDryCount = 501;         // 0 to 50 ℃ by 0.1
constexpr int kDepressionCount = 201;  // 0 to 10 ℃ by 0.05

double DryAt(int i) {
    return i / 10.0;
}
double DepressionAt(int j) {
    return j / 20.0;
}

// The reference is degenerate where its vapour pressure is a small
// difference of two large terms, es(Tw) and A·p·(T − Tw): there a coefficient
// A only 10 % larger, well within the spread between psychrometers, leaves no
// vapour at all, and the dew point, which runs to minus infinity as the vapour
// pressure goes to 0, moves by tens of degrees. Such points say nothing about
// the panel and are left out of the figures.
constexpr double kCoefficientMargin = 1.10;

struct Point {
    bool shown = false;      // the panel gave a result
    bool reference = false;  // and the reference a sound one, not degenerate
    bool undefined = false;  // the reference has no air there: a vapour pressure of 0 or below
    double humidityError = 0, dewPointError = 0;
};

struct Map {
    std::vector<Point> points = std::vector<Point>(kDryCount * kDepressionCount);
    Point &At(int i, int j) { return points[i * kDepressionCount + j]; }
    const Point &At(int i, int j) const { return points[i * kDepressionCount + j]; }
};

// The readings as a user types them: the dry bulb to 0.1 ℃, the wet bulb to 0.05 ℃.
Map Evaluate() {
    Map map;
    for (int i = 0; i < kDryCount; ++i)
        for (int j = 0; j < kDepressionCount; ++j) {
            const QString dry = QString::number(DryAt(i), 'f', 1);
            const QString wet = QString::number(DryAt(i) - DepressionAt(j), 'f', 2);
            const AirOutcome outcome = AirCalculate(dry, wet);
            if (outcome.kind != OutcomeKind::Written) continue;
            const double t = dry.toDouble(), tw = wet.toDouble();
            const double humidity = outcome.texts[0].chopped(2).toDouble();
            const double dewPoint = outcome.texts[1].chopped(2).toDouble();
            Point &p = map.At(i, j);
            p.shown = true;
            p.undefined = psychrometer::VapourPressure(t, tw) <= 0;
            p.reference = psychrometer::VapourPressure(
                              t, tw, kCoefficientMargin * psychrometer::kAspiratedCoefficient) > 0;
            if (!p.reference) continue;
            p.humidityError = humidity - psychrometer::RelativeHumidity(t, tw);
            p.dewPointError = dewPoint - psychrometer::DewPoint(t, tw);
        }
    return map;
}

struct Picture {
    const char *file, *title, *unit;
    double claimed;
    double Point::*error;
};

// Blue below zero, white at zero, red above, saturating at ±range.
QColor ErrorColour(double error, double range) {
    const double x = std::clamp(error / range, -1.0, 1.0);
    const int fade = int(255 * (1 - std::fabs(x)));
    return x < 0 ? QColor(fade, fade, 255) : QColor(255, fade, fade);
}

// Draws the picture into its file in the folder; false when it could not be saved.
bool Draw(const Map &map, const Picture &picture, const QString &folder) {
    // Colours saturate at five times the claim; the table gives the extremes.
    const double range = 5 * picture.claimed;

    const QRect plot(90, 60, 700, 420);
    QImage image(960, 580, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);

    const auto xOf = [&](double t) { return plot.left() + t / 50.0 * plot.width(); };
    const auto yOf = [&](double d) { return plot.bottom() + 1 - d / 10.0 * plot.height(); };
    const auto exceeds = [&](int i, int j) {
        const Point &p = map.At(i, j);
        return p.reference && std::fabs(p.*picture.error) > picture.claimed;
    };
    for (int i = 0; i < kDryCount; ++i)
        for (int j = 0; j < kDepressionCount; ++j) {
            const Point &p = map.At(i, j);
            const QRectF cell(QPointF(xOf(DryAt(i) - 0.05), yOf(DepressionAt(j) + 0.025)),
                              QPointF(xOf(DryAt(i) + 0.05), yOf(DepressionAt(j) - 0.025)));
            const QColor colour = !p.shown       ? QColor(215, 215, 215)
                                  : !p.reference ? QColor(120, 120, 120)
                                                 : ErrorColour(p.*picture.error, range);
            painter.fillRect(cell.intersected(plot), colour);
        }
    // The points beyond the claimed accuracy: a dot on every 1 ℃ by 0.25 ℃.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int i = 0; i < kDryCount; i += 10)
        for (int j = 0; j < kDepressionCount; j += 5)
            if (exceeds(i, j))
                painter.drawEllipse(QPointF(xOf(DryAt(i)), yOf(DepressionAt(j))), 1.6, 1.6);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot.adjusted(0, 0, -1, -1));
    for (int t = 0; t <= 50; t += 5) {
        painter.drawLine(QPointF(xOf(t), plot.bottom()), QPointF(xOf(t), plot.bottom() + 5));
        painter.drawText(QRectF(xOf(t) - 20, plot.bottom() + 8, 40, 18), Qt::AlignCenter,
                         QString::number(t));
    }
    for (int d = 0; d <= 10; ++d) {
        painter.drawLine(QPointF(plot.left() - 5, yOf(d)), QPointF(plot.left(), yOf(d)));
        painter.drawText(QRectF(plot.left() - 40, yOf(d) - 9, 32, 18),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(d));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 28, plot.width(), 20), Qt::AlignCenter,
                     QStringLiteral("dry-bulb temperature T (℃)"));
    painter.save();
    painter.translate(28, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-200, -10, 400, 20), Qt::AlignCenter,
                     QStringLiteral("wet-bulb depression T − Tw (℃)"));
    painter.restore();
    QFont titleFont = font;
    titleFont.setPixelSize(17);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.drawText(QRectF(plot.left(), 20, plot.width(), 24), Qt::AlignCenter,
                     QString::fromUtf8(picture.title));
    painter.setFont(font);
    painter.drawText(QRectF(plot.left() - 60, plot.bottom() + 52, plot.width() + 120, 20),
                     Qt::AlignCenter,
                     QStringLiteral("panel minus reference · dots: beyond the claimed ±%1 · "
                                    "light grey: no result · dark grey: the reference fails")
                         .arg(picture.claimed));

    // The colour scale.
    const QRect bar(830, plot.top(), 26, plot.height());
    for (int y = 0; y < bar.height(); ++y) {
        const double value = range - 2 * range * y / (bar.height() - 1);
        painter.fillRect(QRect(bar.left(), bar.top() + y, bar.width(), 1),
                         ErrorColour(value, range));
    }
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    for (int k = -4; k <= 4; ++k) {
        const double value = range * k / 4;
        const double y = bar.top() + (range - value) / (2 * range) * (bar.height() - 1);
        painter.drawLine(QPointF(bar.right(), y), QPointF(bar.right() + 5, y));
        const QString label = QString::number(value, 'g', 3);
        painter.drawText(QRectF(bar.right() + 8, y - 9, 80, 18), Qt::AlignLeft | Qt::AlignVCenter,
                         k == 4    ? QStringLiteral("≥ ") + label
                         : k == -4 ? QStringLiteral("≤ ") + label
                                   : label);
    }
    painter.drawText(QRectF(bar.left(), bar.top() - 24, 100, 18), Qt::AlignLeft,
                     QString::fromUtf8(picture.unit));
    painter.end();
    const QString file = QDir(folder).filePath(QString::fromLatin1(picture.file));
    // Read back, so that a picture that did not reach the disk whole is noticed.
    if (!image.save(file) || QImage(file).size() != image.size()) {
        std::fprintf(stderr, "air_accuracy: could not save %s\n", qPrintable(file));
        return false;
    }
    return true;
}

void PrintRow(const Map &map, const char *name, const char *unit, double claimed,
              double Point::*error) {
    double sum = 0, sumAbs = 0, largest = 0;
    int count = 0, within = 0, below = 0, worstI = 0, worstJ = 0;
    for (int i = 0; i < kDryCount; ++i)
        for (int j = 0; j < kDepressionCount; ++j) {
            const Point &p = map.At(i, j);
            if (!p.reference) continue;
            const double e = p.*error;
            ++count;
            sum += e;
            sumAbs += std::fabs(e);
            within += std::fabs(e) <= claimed;
            below += e < 0;
            if (std::fabs(e) > std::fabs(largest)) largest = e, worstI = i, worstJ = j;
        }
    std::printf(
        "| %s | %+.2f %s | %.2f %s | %+.2f %s at %.1f / %.2f ℃ | ±%g | %.1f %% | %.1f %% |\n", name,
        sum / count, unit, sumAbs / count, unit, largest, unit, DryAt(worstI),
        DryAt(worstI) - DepressionAt(worstJ), claimed, 100.0 * within / count,
        100.0 * below / count);
}

}  // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: air_accuracy OUTPUT_FOLDER\n");
        return 2;
    }
    QLocale::setDefault(QLocale::c());  // the panel's texts read back as plain numbers
    const Map map = Evaluate();
    int shown = 0, compared = 0, undefined = 0;
    for (const Point &p : map.points)
        shown += p.shown, compared += p.reference, undefined += p.shown && p.undefined;

    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool saved = Draw(map,
                            {"air-humidity-error.png", "Relative humidity: the panel's error",
                             "% RH", 2, &Point::humidityError},
                            folder) &&
                       Draw(map,
                            {"air-dew-point-error.png", "Dew point: the panel's error", "℃", 0.2,
                             &Point::dewPointError},
                            folder);
    if (!saved) return 1;

    std::printf(
        "%d readings (dry bulb 0 to 50 ℃ by 0.1, depression 0 to 10 ℃ by 0.05) where "
        "the panel gives a result; %d of them are compared. Left out: %d where the "
        "reference is undefined (vapour pressure 0 or below) and %d where it is "
        "degenerate (no vapour left with a coefficient %g %% larger)\n\n",
        shown, compared, undefined, shown - compared - undefined, 100 * (kCoefficientMargin - 1));
    std::printf(
        "| result | mean error | mean absolute error | largest error (dry / wet bulb) "
        "| claimed | within the claim | panel below reference |\n"
        "|---|---|---|---|---|---|---|\n");
    PrintRow(map, "relative humidity", "%", 2, &Point::humidityError);
    PrintRow(map, "dew point", "℃", 0.2, &Point::dewPointError);
    return 0;
}
