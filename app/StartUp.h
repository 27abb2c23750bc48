// The program from its command line to its end.
#pragma once

#include <functional>

class Form1;

// Reads the command line, opens the window system and the window, and runs
// until the window closes; returns the exit status. Tests pass whenShown,
// which runs once the window is shown.
int RunQuorvane(int argc, char *argv[], const std::function<void(Form1 &)> &whenShown = {});
