// The font of the whole window: a CJK sans at 12 pixels, the size the window's
// boxes were laid out for.
#pragma once

class QApplication;

void UseWindowFont(QApplication &app);
