// The command line: our own --help and --version, and Qt's standard options
// (-style, -platform, -reverse, -session, ...), which QApplication reads itself.
#pragma once

#include <QString>
#include <optional>

struct CommandLineChoice {
    // Set when the program is to end at once, without a window, with this status.
    std::optional<int> exitStatus;
    // What the program answers then: the help, the version, or one line that
    // names what it refuses, which is an error.
    QString answer;
    bool answerIsError = false;
    // -platform or -display named where the window is to open, so the
    // environment need not.
    bool windowSystemNamed = false;
    // The platform plugin that -platform names, without its options.
    QString platformNamed;
    // -platformpluginpath names a folder of platform plugins.
    bool platformFolderNamed = false;
};

// Reads the options: -h, -?, --help and --help-all ask for the help, -v and
// --version for the version (help wins over version), and anything neither
// ours nor Qt's is refused with status 2.
CommandLineChoice ReadCommandLine(int argc, char *argv[]);
