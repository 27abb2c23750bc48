// The command line: our own --help and --version, and Qt's standard options
// (-style, -platform, -reverse, -session, ...), which QApplication reads itself.
#pragma once

#include <optional>

struct CommandLineChoice {
    // Set when the program is to end at once, without a window, with this status.
    std::optional<int> exitStatus;
    // -platform or -display named where the window is to open, so the
    // environment need not.
    bool windowSystemNamed = false;
};

// Reads the options. Prints the help, the version or, for an option neither
// ours nor Qt's, one line naming it.
CommandLineChoice ReadCommandLine(int argc, char *argv[]);
