#include "app/ConsoleOrBox.h"

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_WIN
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>

#include "app/Form1.h"

// After Qt's headers, and without the min and max macros, which would break
// any later use of std::min and std::max.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

// In UTF-8 everywhere: the answers are Chinese, which a Windows code page of
// another language could not hold.
void WriteToStream(const QString &text, AnswerStream stream) {
    std::FILE *file = stream == AnswerStream::Output ? stdout : stderr;
    std::fputs(text.toUtf8().constData(), file);
    std::fflush(file);
}

#ifdef Q_OS_WIN

// A handle that the starting program redirected to a file or a pipe; a window
// program started from the desktop has none, and one started from a console
// without redirection has none either.
bool IsRedirected(AnswerStream stream) {
    const HANDLE handle =
        GetStdHandle(stream == AnswerStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
    const DWORD type = GetFileType(handle);
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

// A console of the program's own, or the one of the program that started it
// (cmd.exe, PowerShell), which it then shares.
bool HasConsole() {
    return GetConsoleWindow() != nullptr || AttachConsole(ATTACH_PARENT_PROCESS) != 0;
}

// Through the console's own UTF-16 call, so that any word the user typed shows
// as typed whatever the console's code page.
void WriteToConsole(const QString &text) {
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteConsoleW(console, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()),
                  &written, nullptr);
    CloseHandle(console);
}

void ShowInBox(const QString &text, AnswerStream stream, char *argv[]) {
    int boxArgc = 1;
    QApplication app(boxArgc, argv);
    QMessageBox box(
        stream == AnswerStream::Error ? QMessageBox::Critical : QMessageBox::Information,
        kWindowTitle, text.trimmed(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // Wide enough for the help's longest line, which the box would otherwise
    // wrap once more in the middle of its sentences.
    const QFontMetrics metrics(box.font());
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    box.setStyleSheet(
        QStringLiteral("QLabel#qt_msgbox_label { min-width: %1px; }").arg(widest + 8));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

// Windows' own box, which needs nothing of Qt's.
void ShowInSystemBox(const QString &text) {
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.utf16()),
                reinterpret_cast<const wchar_t *>(kWindowTitle.utf16()),
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

#endif

}  // namespace

AnswerWay ChooseAnswerWay(bool streamRedirected, bool hasConsole) {
    if (streamRedirected) return AnswerWay::Stream;
    return hasConsole ? AnswerWay::Console : AnswerWay::Box;
}

void GiveCommandLineAnswer(const QString &text, AnswerStream stream, char *argv[]) {
#ifdef Q_OS_WIN
    // A console is attached to only when there is no redirection to use.
    const bool redirected = IsRedirected(stream);
    switch (ChooseAnswerWay(redirected, !redirected && HasConsole())) {
        case AnswerWay::Stream:
            return WriteToStream(text, stream);
        case AnswerWay::Console:
            return WriteToConsole(text);
        case AnswerWay::Box:
            return ShowInBox(text, stream, argv);
    }
#else
    Q_UNUSED(argv);
    WriteToStream(text, stream);
#endif
}

void GiveStartFailure(const QString &line) {
#ifdef Q_OS_WIN
    const bool redirected = IsRedirected(AnswerStream::Error);
    switch (ChooseAnswerWay(redirected, !redirected && HasConsole())) {
        case AnswerWay::Stream:
            return WriteToStream(line + u'\n', AnswerStream::Error);
        case AnswerWay::Console:
            return WriteToConsole(line + u'\n');
        case AnswerWay::Box:
            return ShowInSystemBox(line);
    }
#else
    WriteToStream(line + u'\n', AnswerStream::Error);
#endif
}
