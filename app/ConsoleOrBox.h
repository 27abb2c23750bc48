// Where the answers of the command line go: the help, the version and the
// errors. On Linux they are printed. The Windows program is a window program,
// which gets no console of its own: started from a console, or with its output
// redirected to a file or a pipe, it prints there too; started from the
// desktop it has nowhere to print, and shows the answer in a message box, as
// Qt's own command-line parser does for window programs.
#pragma once

#include <QString>

enum class AnswerStream { Output, Error };  // standard output, standard error

enum class AnswerWay {
    Stream,   // write to the program's standard stream
    Console,  // write to the console it shares with its parent
    Box,      // show a message box
};

// The choice, from two facts about the stream the answer belongs to: whether
// it goes to a file or a pipe, which wins, and whether the program has a
// console, its own or its parent's.
AnswerWay ChooseAnswerWay(bool streamRedirected, bool hasConsole);

// Gives the answer the way that fits how the program was started. argv[0] is
// for the application object that a message box needs.
void GiveCommandLineAnswer(const QString &text, AnswerStream stream, char *argv[]);

// Says why the window could not open, on standard error as an answer of the
// command line is given, but where that would be a box, in the system's own
// message box: Qt cannot show one without its window system.
void GiveStartFailure(const QString &line);
