// The window as it opens: its size, title, empty boxes, separator lines, Tab
// order, captions that fit, results that can be copied, and the ways the
// program ends.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include "GuiTestSupport.h"
#include "platform/LineControl.h"
#include "platform/PanelFrame.h"
#include "platform/ResultLabel.h"
#include "platform/WrapLabel.h"

class WindowTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { PrepareApplication(); }

    void windowSizeTitleAndButtons();
    void startsWithEveryBoxAndResultEmpty();
    void separatorLines();
    void controlsSitAtTheirPlaces();
    void resizingMovesNoControl();
    void tabOrder();
    void everyCaptionFitsItsBox();
    void boxesAreAnnouncedByTheirCaptions();
    void iconIsDrawn();
    void enterPressesAFocusedButton_data();
    void enterPressesAFocusedButton();
    void optionsAreAnnouncedAsRadioButtons();
    void resultsCanBeCopied_data();
    void resultsCanBeCopied();
    void exitEndsTheProgram();
    void closingTheWindowEndsTheProgram();
    void saveScreenshot();
};

void WindowTest::windowSizeTitleAndButtons() {
    auto window = OpenWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Quorvane"));
    QCOMPARE(window->size(), QSize(857, 414));
    // Where the run says at which scale the desktop shows the window (Windows
    // at 120, 144 or 192 DPI), the window is shown at that scale.
    if (const QString scale = qEnvironmentVariable("QUORVANE_EXPECTED_SCALE"); !scale.isEmpty())
        QCOMPARE(window->devicePixelRatioF(), scale.toDouble());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(Control<QPushButton>(window.get(), "Command8")->text(), QStringLiteral("退 出"));
    QCOMPARE(Control<QGroupBox>(window.get(), "Frame1")->title(), QStringLiteral("涂层膜厚计算"));
    QCOMPARE(Control<QGroupBox>(window.get(), "Frame2")->title(),
             QStringLiteral("涂料实际用量计算 OR 涂料每平方米价格计算(默认的涂料单位为L)"));
    QCOMPARE(Control<QGroupBox>(window.get(), "Frame4")->title(),
             QStringLiteral("空气相对湿度、露点计算"));
}

void WindowTest::startsWithEveryBoxAndResultEmpty() {
    auto window = OpenWindow();
    const QList<QLineEdit *> boxes = window->findChildren<QLineEdit *>();
    QCOMPARE(boxes.size(), 10);
    for (QLineEdit *box : boxes) QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    for (const char *name : {"Label6", "Label18", "Label24", "Label25"})
        QVERIFY2(Control<QLabel>(window.get(), name)->text().isEmpty(), name);
    for (const char *name : {"Option1(0)", "Option2"})
        QVERIFY(!Control<QRadioButton>(window.get(), name)->isChecked());
}

void WindowTest::separatorLines() {
    auto window = OpenWindow();
    const struct {
        const char *frame, *grey, *white;
        float x1, x2, y;
    } pairs[] = {{"Frame1", "Line1", "Line2", 100, 7700, 1450},
                 {"Frame2", "Line3", "Line4", 100, 7700, 1850},
                 {"Frame4", "Line7", "Line8", 150, 4600, 1050}};
    for (const auto &pair : pairs) {
        auto *frame = Control<PanelFrame>(window.get(), pair.frame);
        auto *grey = Control<LineControl>(frame, pair.grey);
        auto *white = Control<LineControl>(frame, pair.white);
        QCOMPARE(grey->parent(), frame);
        QCOMPARE(white->parent(), frame);
        QCOMPARE(grey->X1(), pair.x1);
        QCOMPARE(grey->X2(), pair.x2);
        QCOMPARE(grey->Y1(), pair.y);
        QCOMPARE(grey->Y2(), pair.y);
        QCOMPARE(grey->Color(), QColor(128, 128, 128));
        QCOMPARE(grey->Width(), 1);
        QCOMPARE(white->X1(), pair.x1);
        QCOMPARE(white->X2(), pair.x2);
        QCOMPARE(white->Y1(), pair.y + 20);
        QCOMPARE(white->Y2(), pair.y + 20);
        QCOMPARE(white->Color(), QColor(255, 255, 255));
        QCOMPARE(white->Width(), 2);
        QCOMPARE(frame->ZOrderOf(grey), 0);
        QCOMPARE(frame->ZOrderOf(white), 1);
        QVERIFY(pair.x2 / 15 < frame->width());  // drawn inside the frame
    }

    // Where the two lines meet the grey one is on top: its row is grey, the
    // next row is the white line's.
    auto *frame = Control<PanelFrame>(window.get(), "Frame1");
    const QImage image = frame->grab().toImage();
    const int greyRow = qRound(1450 / 15.0);
    QCOMPARE(image.pixelColor(200, greyRow), QColor(128, 128, 128));
    QCOMPARE(image.pixelColor(200, greyRow + 1), QColor(255, 255, 255));
}

void WindowTest::controlsSitAtTheirPlaces() {
    auto window = OpenWindow();
    const struct {
        const char *name;
        int left, top;
    } places[] = {
        {"Frame1", 120, 120},      {"Frame2", 120, 2880},    {"Frame4", 8040, 120},
        {"Command8", 11280, 5640}, {"Text1", 2040, 720},     {"Command1", 6600, 240},
        {"Label6", 1320, 1680},    {"Text3", 1560, 360},     {"Text8", 1560, 1440},
        {"Label18", 1320, 2160},   {"Text11", 1920, 360},    {"Command6", 3480, 600},
        {"Label30", 240, 1920},    {"lblTitle", 8280, 3000}, {"lblDisclaimer", 8280, 4800}};
    for (const auto &place : places) {
        QWidget *control = Control<QWidget>(window.get(), place.name);
        QCOMPARE(control->pos(), QPoint(qRound(place.left / 15.0), qRound(place.top / 15.0)));
    }
    // Frame2 and the Exit button end level at the bottom.
    QCOMPARE(Control<QWidget>(window.get(), "Frame2")->geometry().bottom(),
             Control<QWidget>(window.get(), "Command8")->geometry().bottom());
}

void WindowTest::resizingMovesNoControl() {
    auto window = OpenWindow();
    QList<QRect> before;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) before.append(control->geometry());
    window->resize(1000, 600);
    QCoreApplication::processEvents();
    window->resize(400, 200);
    QCoreApplication::processEvents();
    for (qsizetype i = 0; i < controls.size(); ++i) QCOMPARE(controls[i]->geometry(), before[i]);
}

void WindowTest::tabOrder() {
    auto window = OpenWindow();
    const QStringList order = {"Option1(0)", "Option2",  "Text1",   "Text2", "Command1",
                               "Command2",   "Text3",    "Text4",   "Text5", "Command3",
                               "Command4",   "Text6",    "Text7",   "Text8", "Text11",
                               "Text12",     "Command6", "Command8"};
    QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
    // Forward twice round, so that Command8 leads back to the start.
    for (int step = 1; step <= 2 * order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[step % order.size()]);
    }
    for (int step = order.size() - 1; step >= -1; --step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(),
                 order[(step + order.size()) % order.size()]);
    }
    // Taking the focus does not choose an option.
    QVERIFY(!Control<QRadioButton>(window.get(), "Option1(0)")->isChecked());
    // Labels and frames never take the focus.
    for (QWidget *control : window->findChildren<QWidget *>())
        if (qobject_cast<QLabel *>(control) || qobject_cast<QGroupBox *>(control))
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
}

void WindowTest::everyCaptionFitsItsBox() {
    auto window = OpenWindow();
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty()) continue;
        if (auto *wrapped = qobject_cast<WrapLabel *>(label)) {
            QVERIFY2(wrapped->NeededHeight() <= wrapped->height(), qPrintable(label->objectName()));
            continue;
        }
        const QSize needed = label->fontMetrics().size(0, label->text());
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(QStringLiteral("%1 needs %2x%3, has %4x%5")
                                .arg(label->objectName())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(label->width())
                                .arg(label->height())));
        QVERIFY2(window->rect().contains(label->mapTo(window.get(), label->rect().bottomRight())),
                 qPrintable(label->objectName()));
    }
    for (QRadioButton *option : window->findChildren<QRadioButton *>()) {
        QStyleOptionButton style;
        style.initFrom(option);
        const QRect text =
            option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
        QVERIFY2(option->fontMetrics().horizontalAdvance(option->text()) <= text.width(),
                 qPrintable(option->objectName()));
        // The line, as the font gives it. Qt 5's font engine rounds the
        // ascent and the descent up each on its own (Noto Sans CJK at 12 px:
        // 14 + 4, and a leading of -1), so that the line spacing is the
        // line's height there; with a positive leading the height is.
        const QFontMetrics metrics = option->fontMetrics();
        QVERIFY2(qMin(metrics.height(), metrics.lineSpacing()) <= option->height(),
                 qPrintable(option->objectName()));
        QVERIFY2(option->fontMetrics().tightBoundingRect(option->text()).height() <= text.height(),
                 qPrintable(option->objectName()));
    }
    for (QPushButton *button : window->findChildren<QPushButton *>())
        QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width());
    for (QGroupBox *frame : window->findChildren<QGroupBox *>())
        QVERIFY(frame->fontMetrics().horizontalAdvance(frame->title()) + 12 <= frame->width());
    // Chinese captions are drawn from a font that has the glyphs.
    QVERIFY(window->fontMetrics().inFont(QChar(u'涂')));
    QVERIFY(window->fontMetrics().inFont(QChar(u'℃')));
}

void WindowTest::boxesAreAnnouncedByTheirCaptions() {
    auto window = OpenWindow();
    const struct {
        const char *box, *caption;
    } names[] = {{"Text1", "干(湿)膜厚度(μm)："}, {"Text2", "体积固体份(%)："},
                 {"Text3", "涂装面积(m2)："},     {"Text4", "干膜厚度(μm)："},
                 {"Text5", "涂料损耗系数："},     {"Text6", "涂料包装(L/桶)："},
                 {"Text7", "体积固体份(%)："},    {"Text8", "涂料单价(元/L)"},
                 {"Text11", "干球温度T(℃)："},    {"Text12", "湿球温度Tw(℃)："}};
    for (const auto &name : names) {
        QAccessibleInterface *box =
            QAccessible::queryAccessibleInterface(Control<QLineEdit>(window.get(), name.box));
        QVERIFY(box);
        QCOMPARE(box->text(QAccessible::Name), QString::fromUtf8(name.caption));
    }
    auto *result = Control<QLabel>(window.get(), "Label6");
    result->setText(QStringLiteral("涂层干膜厚度为： 50 μm"));
    QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Name),
             result->text());
}

void WindowTest::iconIsDrawn() {
    auto window = OpenWindow();
    const QImage icon = window->windowIcon().pixmap(32, 32).toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    // Cyan at the top left, green towards the bottom right, purple strokes,
    // and the same picture above and below the middle row.
    const QColor topLeft = icon.pixelColor(4, 4), bottomRight = icon.pixelColor(27, 27);
    QVERIFY(topLeft.green() > 180 && topLeft.blue() > 180 && topLeft.red() < 60);
    QVERIFY(bottomRight.green() > 150 && bottomRight.blue() < 120);
    const QColor stroke = icon.pixelColor(9, 16);
    QVERIFY(stroke.red() > 80 && stroke.blue() > 120 && stroke.green() < 80);
    int mirrored = 0;
    for (int y = 3; y < 16; ++y)
        for (int x = 3; x < 29; ++x) {
            const QColor a = icon.pixelColor(x, y), b = icon.pixelColor(x, 31 - y + 1);
            const bool aPurple =
                a.red() > 80 && a.green()<80, bPurple = b.red()> 80 && b.green() < 80;
            mirrored += aPurple == bPurple;
        }
    QVERIFY2(mirrored > 13 * 26 * 9 / 10, "the strokes are not mirrored about the middle");
}

void WindowTest::enterPressesAFocusedButton_data() {
    QTest::addColumn<bool>("keypad");
    QTest::newRow("Enter") << false;
    QTest::newRow("keypad Enter") << true;
}

// Reset is the button whose press shows: it empties its panel's boxes.
void WindowTest::enterPressesAFocusedButton() {
    QFETCH(bool, keypad);
    auto window = OpenWindow();
    auto *text3 = Control<QLineEdit>(window.get(), "Text3");
    auto *reset = Control<QPushButton>(window.get(), "Command4");
    TypeInto(text3, "150");
    reset->setFocus(Qt::TabFocusReason);
    PressEnter(reset, Qt::NoModifier, keypad);
    QCOMPARE(text3->text(), QString());
    QCOMPARE(FocusedIn(window.get()), text3);
}

void WindowTest::optionsAreAnnouncedAsRadioButtons() {
    auto window = OpenWindow();
    auto *dry = Control<QRadioButton>(window.get(), "Option1(0)");
    auto *wet = Control<QRadioButton>(window.get(), "Option2");
    wet->setChecked(true);
    for (QRadioButton *option : {dry, wet}) {
        QAccessibleInterface *announced = QAccessible::queryAccessibleInterface(option);
        QVERIFY(announced);
        QCOMPARE(announced->role(), QAccessible::RadioButton);
        QCOMPARE(announced->text(QAccessible::Name), option->text());
        QVERIFY(announced->state().checkable);
        QCOMPARE(bool(announced->state().checked), option == wet);
        QVERIFY(option->focusPolicy() & Qt::TabFocus);
    }
}

void WindowTest::resultsCanBeCopied_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("option");     // chosen once the boxes are filled
    QTest::addColumn<QStringList>("boxes");  // in the order Enter walks them
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("part");    // a part of the result to select with the mouse
    QTest::addColumn<QString>("number");  // what a double click on the part's start selects
    QTest::addColumn<QStringList>("panelResults");  // the results of the panel, in order
    QTest::newRow("film") << "Label6"
                          << "Option2" << QStringList{"Text1", "Text2"} << QStringList{"250", "20"}
                          << "1,250.00"
                          << "1,250.00" << QStringList{"Label6"};
    // Wrapped within its panel: the number is on the second line.
    QTest::newRow("paint, wrapped")
        << "Label18" << QString()
        << QStringList{"Text3", "Text6", "Text4", "Text7", "Text5", "Text8"}
        << QStringList{"5000", "20", "100", "50", "2", ""} << "2,000.00"
        << "2,000.00" << QStringList{"Label18"};
    QTest::newRow("paint, two lines")
        << "Label18" << QString()
        << QStringList{"Text3", "Text6", "Text4", "Text7", "Text5", "Text8"}
        << QStringList{"150", "18", "80", "60", "1.2", "35"} << "5.60元/m2"
        << "5.60" << QStringList{"Label18"};
    QTest::newRow("humidity") << "Label24" << QString() << QStringList{"Text11", "Text12"}
                              << QStringList{"20", "15.5"} << "59"
                              << "59" << QStringList{"Label24", "Label25"};
    QTest::newRow("dew point") << "Label25" << QString() << QStringList{"Text11", "Text12"}
                               << QStringList{"20", "15.5"} << "11.9"
                               << "11.9" << QStringList{"Label24", "Label25"};
}

// Planners paste the results into their quotes: a result's context menu
// copies all of it as shown, or selects all of it for the copy key; the
// mouse selects a part of it, a double click a number, a third click all of
// it. The focus stays in the box where Enter left it, and the copy key goes
// back to that box once the selection ends: with nothing selected there, it
// copies the panel's results.
void WindowTest::resultsCanBeCopied() {
    QFETCH(QString, label);
    QFETCH(QString, option);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, values);
    QFETCH(QString, part);
    QFETCH(QString, number);
    QFETCH(QStringList, panelResults);
    auto window = OpenWindow();
    PromptRecorder prompts;
    TypeIntoBoxes(window.get(), boxes, values);
    QClipboard *clipboard = QGuiApplication::clipboard();
    const auto copyKey = [&] {
        clipboard->clear();
        QTest::keyClick(FocusedIn(window.get()), Qt::Key_C, Qt::ControlModifier);
        return clipboard->text();
    };
    // No result yet: the key is the box's, which has nothing selected.
    Control<QLineEdit>(window.get(), boxes.last())->deselect();
    QCOMPARE(copyKey(), QString());
    if (!option.isEmpty()) Click(Control<QRadioButton>(window.get(), option));
    PressEnter(Control<QLineEdit>(window.get(), boxes.last()));
    auto *first = Control<QLineEdit>(window.get(), boxes.first());
    QCOMPARE(FocusedIn(window.get()), first);
    QVERIFY(prompts.seen.isEmpty());

    auto *result = Control<ResultLabel>(window.get(), label);
    const QString shown = result->text();
    QVERIFY2(shown.contains(part), qPrintable(shown));
    QCOMPARE(result->textInteractionFlags(), Qt::TextSelectableByMouse);
    const auto menuEntry = [&](const QString &word) {
        QMenu *menu = OpenContextMenu(result, result->rect().center());
        if (!menu || MenuWords(menu) != QStringList{"复制", "全选"}) return false;
        menu->actions().at(MenuWords(menu).indexOf(word))->trigger();
        CloseMenu(menu, window.get());
        return !QTest::currentTestFailed();
    };
    clipboard->clear();
    QVERIFY(menuEntry(QStringLiteral("复制")));
    QCOMPARE(clipboard->text(), shown);
    QCOMPARE(FocusedIn(window.get()), first);

    QVERIFY(menuEntry(QStringLiteral("全选")));
    QCOMPARE(result->selectedText().replace(QChar::ParagraphSeparator, u'\n'), shown);
    QCOMPARE(copyKey(), shown);

    // Dragged across the part, on the line that shows it.
    const QStringList lines = result->ShownLines();
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const QString &l) { return l.contains(part); });
    QVERIFY(line != lines.end());
    const QFontMetrics metrics(result->font());
    const int y = int(line - lines.begin()) * metrics.lineSpacing() + metrics.lineSpacing() / 2;
    const qsizetype at = line->indexOf(part);
    DragAcross(result, QPoint(metrics.horizontalAdvance(line->left(at)) + 1, y),
               QPoint(metrics.horizontalAdvance(line->left(at + part.size())) - 1, y));
    QCOMPARE(result->selectedText(), part);
    QCOMPARE(FocusedIn(window.get()), first);
    QCOMPARE(copyKey(), part);

    // A double click on the part's first character selects its number or
    // word; a click right after it, the whole result.
    const QPoint start(
        metrics.horizontalAdvance(line->left(at)) + metrics.horizontalAdvance(line->at(at)) / 2, y);
    QTest::mouseDClick(result, Qt::LeftButton, {}, start);
    QCOMPARE(result->selectedText(), number);
    QCOMPARE(copyKey(), number);
    QTest::mousePress(result, Qt::LeftButton, {}, start);
    QTest::mouseRelease(result, Qt::LeftButton, {}, start);
    QCOMPARE(result->selectedText().replace(QChar::ParagraphSeparator, u'\n'), shown);
    QCOMPARE(FocusedIn(window.get()), first);

    // A click in the box ends the selection: the copy key is the box's
    // again, which copies what is selected in it, or with nothing selected
    // the panel's results as shown, one a line.
    Click(first);
    first->selectAll();
    QVERIFY(!result->hasSelectedText());
    QCOMPARE(copyKey(), first->text());
    first->deselect();
    QStringList results;
    for (const QString &name : panelResults)
        results.append(Control<ResultLabel>(window.get(), name)->text());
    QCOMPARE(copyKey(), results.join(u'\n'));
    QCOMPARE(first->text(), values.first());
    QCOMPARE(result->text(), shown);
}

void WindowTest::exitEndsTheProgram() {
    auto window = OpenWindow();
    TypeInto(Control<QLineEdit>(window.get(), "Text1"), "40");
    QTimer::singleShot(0, window.get(),
                       [&] { Click(Control<QPushButton>(window.get(), "Command8")); });
    QTimer::singleShot(5000, window.get(), [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

void WindowTest::closingTheWindowEndsTheProgram() {
    auto window = OpenWindow();
    PromptRecorder prompts;
    QTimer::singleShot(0, window.get(), [&] { window->close(); });
    QTimer::singleShot(5000, window.get(), [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(prompts.seen.isEmpty());
}

void WindowTest::saveScreenshot() {
    auto window = OpenWindow();
    TypeInto(Control<QLineEdit>(window.get(), "Text1"), "40");
    TypeInto(Control<QLineEdit>(window.get(), "Text2"), "50");
    Click(Control<QRadioButton>(window.get(), "Option2"));
    for (const auto &[box, text] : {std::pair{"Text3", "150"},
                                    {"Text6", "18"},
                                    {"Text4", "80"},
                                    {"Text7", "60"},
                                    {"Text5", "1.2"},
                                    {"Text8", "35"},
                                    {"Text11", "20"},
                                    {"Text12", "15.5"}})
        TypeInto(Control<QLineEdit>(window.get(), box), QString::fromUtf8(text));
    Click(Control<QPushButton>(window.get(), "Command3"));
    Click(Control<QPushButton>(window.get(), "Command6"));
    QVERIFY(window->grab().save(QStringLiteral("window-offscreen.png")));
}

QUORVANE_WINDOW_TEST_MAIN(WindowTest)
#include "test_window.moc"
