// Qt's own texts, such as a box's context menu, are Simplified Chinese
// whatever the system language, as the window around them is: the suite runs
// this under zh_CN.UTF-8, en_US.UTF-8 and C. Without Qt's translation they
// stay English, and the program starts all the same, saying nothing.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/QtTranslation.h"
#include "app/StartUp.h"
#include "platform/WindowServices.h"

namespace {

const QStringList kChineseWords = {
    QStringLiteral("撤消"), QStringLiteral("重做"), QStringLiteral("剪切"), QStringLiteral("复制"),
    QStringLiteral("粘贴"), QStringLiteral("删除"), QStringLiteral("全选")};

QStringList gSaid;
void Record(QtMsgType, const QMessageLogContext &, const QString &message) {
    gSaid.append(message);
}

}  // namespace

class QtTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void aBoxMenuIsChinese();
    void withoutTheTranslationQtStaysEnglish();
};

void QtTextsTest::aBoxMenuIsChinese() {
    QStringList words;
    char name[] = "quorvane";
    char *argv[] = {name, nullptr};
    RunQuorvane(1, argv, [&](Form1 &window) {
        auto *box = Control<QLineEdit>(&window, QStringLiteral("Text3"));
        TypeInto(box, QStringLiteral("150"));
        if (QMenu *menu = OpenContextMenu(box, box->rect().center())) {
            words = MenuWords(menu);
            menu->grab().save(QStringLiteral("box-menu-%1.png")
                                  .arg(QString::fromLocal8Bit(
                                      qgetenv("LANG").isEmpty() ? "unset" : qgetenv("LANG"))));
            menu->close();
        }
        EndProgram();
    });
    QCOMPARE(words, kChineseWords);
}

void QtTextsTest::withoutTheTranslationQtStaysEnglish() {
    int argc = 1;
    char name[] = "quorvane";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QTemporaryDir empty;
    gSaid.clear();
    const QtMessageHandler usual = qInstallMessageHandler(Record);
    const bool installed = UseQtChineseTexts(app, {empty.path(), QString()});
    qInstallMessageHandler(usual);
    QVERIFY(!installed);
    QCOMPARE(gSaid, QStringList());
    QLineEdit box;
    box.setText(QStringLiteral("150"));
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QCOMPARE(MenuWords(menu.get()),
             QStringList({"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}));
}

QTEST_APPLESS_MAIN(QtTextsTest)
#include "test_qt_texts.moc"
