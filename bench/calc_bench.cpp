// Times a Calculate action through the real widgets: from the click on the
// button until the result label has its new text and has been repainted.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/AppFont.h"
#include "app/Form1.h"

namespace {

struct Case {
    const char *panel, *button, *label;
    std::vector<std::pair<const char *, const char *>> inputs;
};

void Measure(Form1 &window, const Case &c, int runs) {
    for (const auto &[box, text] : c.inputs)
        window.findChild<QLineEdit *>(box)->setText(QString::fromUtf8(text));
    auto *button = window.findChild<QPushButton *>(c.button);
    auto *label = window.findChild<QLabel *>(c.label);
    std::vector<double> micros;
    for (int i = 0; i < runs; ++i) {
        label->clear();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        micros.push_back(timer.nsecsElapsed() / 1000.0);
        if (label->text().isEmpty()) {
            std::fprintf(stderr, "%s: no result\n", c.panel);
            std::exit(1);
        }
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%-6s Calculate: median %7.1f us, 99th percentile %7.1f us over %d clicks\n",
                c.panel, micros[micros.size() / 2], micros[micros.size() * 99 / 100], runs);
}

}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    UseWindowFont(app);
    Form1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    const int runs = argc > 1 ? std::atoi(argv[1]) : 2000;
    // The wet computation, the longer of the two; with its boxes filled first,
    // choosing it computes instead of prompting.
    window.findChild<QLineEdit *>("Text1")->setText(QStringLiteral("125"));
    window.findChild<QLineEdit *>("Text2")->setText(QStringLiteral("60"));
    QTest::mouseClick(window.findChild<QWidget *>("Option2"), Qt::LeftButton);
    Measure(window, {"film", "Command1", "Label6", {{"Text1", "125"}, {"Text2", "60"}}}, runs);
    Measure(window,
            {"paint",
             "Command3",
             "Label18",
             {{"Text3", "250"},
              {"Text6", "18"},
              {"Text4", "120"},
              {"Text7", "55"},
              {"Text5", "1.3"},
              {"Text8", "42.5"}}},
            runs);
    Measure(window, {"air", "Command6", "Label24", {{"Text11", "45"}, {"Text12", "30"}}}, runs);
    return 0;
}
