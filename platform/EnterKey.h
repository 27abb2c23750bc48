// Enter (main keyboard or keypad, with or without Shift or other modifiers)
// in a box runs an action instead of reaching the box; other keys edit as usual.
#pragma once

#include <functional>

class QLineEdit;

void OnEnterKey(QLineEdit *field, std::function<void()> action);
