// What must hold at every scale the window may be shown at (the suite runs
// this at 1, 1.25, 1.5 and 2): long results wrap inside their panel and are
// never cut off, one too long for the panel is refused, and the separators'
// two lines meet.
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "GuiTestSupport.h"
#include "coating/FilmThickness.h"
#include "platform/ResultLabel.h"

namespace {

struct Entry {
    const char *box, *text;
};

void Fill(Form1 *window, std::initializer_list<Entry> entries) {
    for (const Entry &e : entries)
        TypeInto(Control<QLineEdit>(window, e.box), QString::fromUtf8(e.text));
}

// Where a line may not break: inside a number, or between it and its unit.
const QRegularExpression kNumberWithUnit(
    QStringLiteral("-?[0-9][0-9,.]*(E[+-][0-9]+)?( ?(μm|L/m2|L|桶|平方米|%|℃|元/m2))?"));

}  // namespace

class ScaledWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { PrepareApplication(); }

    void longResultsWrapInsideTheirPanel_data();
    void longResultsWrapInsideTheirPanel();
    void aResultTooLongForThePanelIsRefused();
    void separatorLinesMeet_data();
    void separatorLinesMeet();
};

void ScaledWindowTest::longResultsWrapInsideTheirPanel_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("ending");
    QTest::newRow("paint, realistic job with price")
        << "Label18"
        << "Command3" << QStringList{"Text3", "Text6", "Text4", "Text7", "Text5", "Text8"}
        << QStringList{"12000.75", "18", "150", "60", "1.3", "38"} << "12.35元/m2。";
    QTest::newRow("paint, large area")
        << "Label18"
        << "Command3" << QStringList{"Text3", "Text6", "Text4", "Text7", "Text5", "Text8"}
        << QStringList{"1234567", "18", "150", "60", "1.3", "38"} << "12.35元/m2。";
    QTest::newRow("film, very thick wet film")
        << "Label6"
        << "Option2" << QStringList{"Text1", "Text2"} << QStringList{"1e12", "1"}
        << "100,000,000,000.00L/m2";
    QTest::newRow("air, ordinary")
        << "Label25"
        << "Command6" << QStringList{"Text11", "Text12"} << QStringList{"20", "15.5"} << "11.9 ℃";
}

void ScaledWindowTest::longResultsWrapInsideTheirPanel() {
    QFETCH(QString, label);
    QFETCH(QString, button);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, texts);
    QFETCH(QString, ending);
    auto window = OpenWindow();
    PromptRecorder prompts;
    TypeIntoBoxes(window.get(), boxes, texts);
    Click(Control<QAbstractButton>(window.get(), button));
    QVERIFY(prompts.seen.isEmpty());

    auto *result = Control<ResultLabel>(window.get(), label);
    QVERIFY2(result->text().endsWith(ending), qPrintable(result->text()));
    const QRect frame = result->parentWidget()->rect().adjusted(2, 2, -2, -2);
    QVERIFY2(frame.contains(result->geometry()), "the result reaches past its frame");
    QVERIFY(result->Room().contains(result->geometry()));

    // Every character is on a line, and no line breaks a number from itself
    // or from its unit.
    const QStringList lines = result->ShownLines();
    QCOMPARE(QString(lines.join(QString())).remove(u'\n'), QString(result->text()).remove(u'\n'));
    QList<qsizetype> breaks;
    qsizetype at = 0;
    for (const QString &line : lines) breaks.append(at += line.size());
    for (auto it = kNumberWithUnit.globalMatch(lines.join(QString())); it.hasNext();) {
        const auto match = it.next();
        for (qsizetype b : breaks)
            QVERIFY2(b <= match.capturedStart() || b >= match.capturedEnd(),
                     qPrintable(QStringLiteral("broken: ") + match.captured()));
    }
    // The label is tall enough for its lines, and its last line is drawn.
    QVERIFY(result->height() >= lines.size() * result->fontMetrics().height() - 2);
    const QImage image = result->grab().toImage();
    const int lastLineTop =
        int((result->height() - result->fontMetrics().height() + 2) * image.devicePixelRatio());
    bool inked = false;
    for (int y = lastLineTop; y < image.height() && !inked; ++y)
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = image.pixelColor(x, y).blue() > 100 && image.pixelColor(x, y).red() < 80;
    QVERIFY2(inked, "the last line of the result is not drawn");

    // To look at: the whole window with the long result.
    QDir().mkpath(QStringLiteral("screenshots"));
    window->grab().save(
        QStringLiteral("screenshots/long-result-%1-scale-%2.png")
            .arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u','))
            .arg(image.devicePixelRatio()));
}

void ScaledWindowTest::aResultTooLongForThePanelIsRefused() {
    auto window = OpenWindow();
    Fill(window.get(), {{"Text1", "40"}, {"Text2", "50"}});
    auto *wet = Control<QRadioButton>(window.get(), "Option2");
    Click(wet);
    auto *result = Control<ResultLabel>(window.get(), "Label6");
    const QString before = result->text();
    Fill(window.get(), {{"Text1", "100"}, {"Text2", "1e-300"}});
    PromptRecorder prompts;
    Click(Control<QPushButton>(window.get(), "Command1"));
    VERIFY_ONE_INFO_PROMPT(prompts, kFilmOutOfRangeMessage);
    QCOMPARE(result->text(), before);
    QCOMPARE(FocusedIn(window.get()), Control<QLineEdit>(window.get(), "Text1"));
}

void ScaledWindowTest::separatorLinesMeet_data() {
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("y");  // the grey line's place, in pixels
    QTest::newRow("Frame1") << "Frame1" << 97;
    QTest::newRow("Frame2") << "Frame2" << 123;
    QTest::newRow("Frame4") << "Frame4" << 70;
}

// Down the middle of the separator: grey rows, then white rows right below,
// with nothing of the frame's own colour between them.
void ScaledWindowTest::separatorLinesMeet() {
    QFETCH(QString, frame);
    QFETCH(int, y);
    auto window = OpenWindow();
    auto *panel = Control<QGroupBox>(window.get(), frame);
    const QImage image = panel->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const int x = int(30 * scale);
    QString rows;
    for (int row = int((y - 3) * scale); row <= int((y + 4) * scale); ++row) {
        const QColor c = image.pixelColor(x, row);
        rows += c == QColor(128, 128, 128) ? u'g' : c == QColor(255, 255, 255) ? u'w' : u'.';
    }
    static const QRegularExpression meeting(QStringLiteral("^\\.+g+w+\\.+$"));
    QVERIFY2(meeting.match(rows).hasMatch(), qPrintable(QStringLiteral("rows: ") + rows));
}

QUORVANE_WINDOW_TEST_MAIN(ScaledWindowTest)
#include "test_scaled_window.moc"
