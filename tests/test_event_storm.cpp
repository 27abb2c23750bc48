// Drives the real window with thousands of random events: typing and pasting
// all kinds of text into every box, clicks on every button, option and label,
// Enter, Tab and Shift+Tab. After every event the window must still be up, no
// prompt may be left open, every result label must hold one of the sentences
// the program defines (never "inf" or "nan"), and the desktop must have been
// handed nothing but the two link targets.
//
// The seed is printed; QUORVANE_STORM_SEED replays a run and
// QUORVANE_STORM_EVENTS changes its length. Exit is left out, by click and
// by key: it ends the program, which its own test covers.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include "GuiTestSupport.h"
#include "about/Module1.h"

namespace {

QString RandomNumberText(QRandomGenerator &rng) {
    QString text;
    if (rng.bounded(3) == 0) text += rng.bounded(2) ? u'-' : u'+';
    const int digits = 1 + rng.bounded(rng.bounded(4) == 0 ? 40 : 6);
    for (int i = 0; i < digits; ++i) text += QChar(u'0' + rng.bounded(10));
    if (rng.bounded(2)) {
        text += u'.';
        for (int i = rng.bounded(5); i > 0; --i) text += QChar(u'0' + rng.bounded(10));
    }
    if (rng.bounded(4) == 0)
        text += QStringLiteral("e%1%2").arg(rng.bounded(2) ? "-" : "").arg(rng.bounded(1000));
    return text;
}

QString RandomText(QRandomGenerator &rng) {
    switch (rng.bounded(10)) {
        case 0:
            return {};
        case 1: {  // full-width digits, point and signs from an input method
            QString text;
            for (QChar c : RandomNumberText(rng)) {
                if (c.isDigit())
                    text += QChar(0xFF10 + c.digitValue());
                else if (c == u'.')
                    text += QChar(0xFF0E);
                else if (c == u'-')
                    text += QChar(0xFF0D);
                else
                    text += c;
            }
            return text;
        }
        case 2: {  // pasted garbage: any characters of the basic plane but surrogates
            QString text;
            for (int i = rng.bounded(1, 30); i > 0; --i) {
                char16_t u;
                do u = static_cast<char16_t>(rng.bounded(1, 0x10000));
                while (u >= 0xD800 && u < 0xE000);
                text += QChar(u);
            }
            return text;
        }
        case 3: {  // huge and tiny exponents
            const char *const forms[] = {"1e308",    "1.7976931348623157e308",
                                         "-9e999",   "1e-400",
                                         "4.9e-324", "1e300",
                                         "-1e300",   "1e-300"};
            return QString::fromLatin1(forms[rng.bounded(8)]);
        }
        case 4: {  // very long strings
            QString text = RandomNumberText(rng);
            const QChar fill = rng.bounded(2) ? u'9' : u'0';
            text += QString(rng.bounded(100, 6000), fill);
            if (rng.bounded(2)) text += QStringLiteral("e-5000");
            return text;
        }
        case 5: {
            const char *const words[] = {"inf",
                                         "nan",
                                         "Infinity",
                                         "0x10",
                                         "1,234",
                                         " ",
                                         "12abc",
                                         "1.2倍",
                                         "35元",
                                         "-",
                                         ".",
                                         "1e",
                                         "\u3000"
                                         "20\u3000",
                                         "1.2.3"};
            return QString::fromUtf8(words[rng.bounded(14)]);
        }
        default:
            return RandomNumberText(rng);
    }
}

// Typed key by key when it is plain ASCII and short, else pasted at once.
void EnterText(QLineEdit *box, const QString &text) {
    bool typeable = text.size() <= 24;
    for (QChar c : text) typeable = typeable && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (typeable) {
        TypeInto(box, text);
        return;
    }
    Click(box);
    box->selectAll();
    QInputMethodEvent paste;
    paste.setCommitString(text);
    QCoreApplication::sendEvent(box, &paste);
}

struct SentenceForms {
    QRegularExpression film, paint, humidity, dewPoint;
};

SentenceForms DefinedForms() {
    const QString plain = QStringLiteral("[ -]\\d+(?:\\.\\d+)?(?:E[+-]\\d+)?");
    const QString integer = QStringLiteral("-?\\d{1,3}(?:,\\d{3})*");
    const QString fixed1 = integer + QStringLiteral("\\.\\d");
    const QString fixed2 = integer + QStringLiteral("\\.\\d\\d");
    auto whole = [](const QString &pattern) {
        return QRegularExpression(QStringLiteral("^(?:|") + pattern + QStringLiteral(")$"));
    };
    return {whole(QStringLiteral(
                      "涂层干膜厚度为：%1 μm|涂层湿膜厚度为：%2 μm；  涂料的理论用量为：%2L/m2")
                      .arg(plain, fixed2)),
            whole(QStringLiteral("涂装面积为%1 平方米时所需涂料实际用量大约为 %2 L；大约为 %3 桶"
                                 "(?:。|；\\n每平米所需涂料的单价为 %2元/m2。)")
                      .arg(plain, fixed2, integer)),
            // A humidity is a whole percent from 0 to 100.
            whole(QStringLiteral(" (?:100|[1-9]?\\d) %")), whole(fixed1 + QStringLiteral(" ℃"))};
}

QtMessageHandler previousHandler = nullptr;

}  // namespace

class EventStormTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        PrepareApplication();
        // Garbage in the boxes asks the fonts for scripts they lack; Qt says so
        // once per font and script, which is noise here.
        previousHandler = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (!message.contains(QLatin1String("OpenType support missing")))
                    previousHandler(type, context, message);
            });
    }
    void storm();
};

void EventStormTest::storm() {
    const quint32 seed =
        qEnvironmentVariableIsSet("QUORVANE_STORM_SEED")
            ? static_cast<quint32>(qEnvironmentVariableIntValue("QUORVANE_STORM_SEED"))
            : 20261212u;
    const int events = qEnvironmentVariableIsSet("QUORVANE_STORM_EVENTS")
                           ? qEnvironmentVariableIntValue("QUORVANE_STORM_EVENTS")
                           : 10000;
    qInfo("event storm: seed %u, %d events (replay with QUORVANE_STORM_SEED=%u)", seed, events,
          seed);
    QRandomGenerator rng(seed);

    auto window = OpenWindow();
    // Every prompt is the real modal box, closed with 确定 from its own event
    // loop, as a user would: a prompt that outlives the event that opened it
    // is caught below.
    PromptRecorder prompts(PromptRecorder::RealBox);
    LinkCatcher links;
    const QList<QUrl> targets = {QUrl(ReleasePageAddress()),
                                 QUrl(QStringLiteral("mailto:") + FeedbackAddress())};
    const SentenceForms forms = DefinedForms();
    const struct {
        QLabel *label;
        const QRegularExpression &form;
    } results[] = {{Control<QLabel>(window.get(), "Label6"), forms.film},
                   {Control<QLabel>(window.get(), "Label18"), forms.paint},
                   {Control<QLabel>(window.get(), "Label24"), forms.humidity},
                   {Control<QLabel>(window.get(), "Label25"), forms.dewPoint}};

    const QList<QLineEdit *> boxes = window->findChildren<QLineEdit *>();
    QList<QWidget *> buttons;
    for (const char *name : {"Command1", "Command2", "Command3", "Command4", "Command6"})
        buttons.append(Control<QWidget>(window.get(), name));
    QWidget *const exitButton = Control<QWidget>(window.get(), "Command8");
    const QList<QRadioButton *> options = window->findChildren<QRadioButton *>();
    QList<QLabel *> labels;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (!label->text().isEmpty()) labels.append(label);

    int written = 0;
    for (int event = 0; event < events; ++event) {
        QString what;
        const int kind = rng.bounded(100);
        if (kind < 35) {
            QLineEdit *box = boxes[rng.bounded(boxes.size())];
            const QString text = RandomText(rng);
            what = QStringLiteral("text into %1: [%2]").arg(box->objectName(), text.left(60));
            EnterText(box, text);
        } else if (kind < 55) {
            QWidget *button = buttons[rng.bounded(buttons.size())];
            what = QStringLiteral("click %1").arg(button->objectName());
            Click(button);
        } else if (kind < 63) {
            QRadioButton *option = options[rng.bounded(options.size())];
            what = QStringLiteral("click %1").arg(option->objectName());
            Click(option);
        } else if (kind < 68) {
            QLabel *label = labels[rng.bounded(labels.size())];
            what = QStringLiteral("click %1").arg(label->objectName());
            Click(label);
        } else {
            QWidget *focus = FocusedIn(window.get());
            if (!focus) focus = boxes[rng.bounded(boxes.size())];
            what = QStringLiteral("key in %1").arg(focus->objectName());
            // Enter on Exit would end the program: from then on every event
            // loop, a prompt's too, would return at once.
            if (focus == exitButton)
                QTest::keyClick(focus, Qt::Key_Tab);
            else if (kind < 85)
                PressEnter(focus, rng.bounded(2) ? Qt::ShiftModifier : Qt::NoModifier,
                           rng.bounded(2));
            else if (kind < 93)
                QTest::keyClick(focus, Qt::Key_Tab);
            else
                QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        }

        const QString where = QStringLiteral("event %1 (%2)").arg(event).arg(what);
        QVERIFY2(window->isVisible(), qPrintable(where));
        QVERIFY2(!QApplication::activeModalWidget(),
                 qPrintable(where + QStringLiteral(": a prompt stayed open")));
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY2(top == window.get() || !top->isVisible(),
                     qPrintable(where + QStringLiteral(": a window stayed open: ") +
                                top->metaObject()->className()));
        for (const auto &result : results) {
            const QString shown = result.label->text();
            QVERIFY2(result.form.match(shown).hasMatch(),
                     qPrintable(
                         where +
                         QStringLiteral(": %1 shows [%2]").arg(result.label->objectName(), shown)));
            written += !shown.isEmpty();
        }
        for (const QUrl &url : links.opened)
            QVERIFY2(targets.contains(url),
                     qPrintable(where + QStringLiteral(": opened ") + url.toString()));
    }
    qInfo("%d prompts closed, %d links opened, result labels non-empty %d times",
          int(prompts.seen.size()), int(links.opened.size()), written);
    QVERIFY(!prompts.seen.isEmpty());
    for (qsizetype i = 0; i < prompts.seen.size(); ++i)
        QVERIFY2(prompts.seen[i].wasModal,
                 qPrintable(QStringLiteral("prompt %1 was not shown as a modal box: %2")
                                .arg(i)
                                .arg(prompts.seen[i].text)));
    QVERIFY(written > 0);
}

QTEST_MAIN(EventStormTest)
#include "test_event_storm.moc"
