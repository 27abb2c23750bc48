// The program's icon, drawn at run time: a bevelled cyan-to-green tile with
// purple angular strokes mirrored about its horizontal middle.
#pragma once

#include <QIcon>
#include <QImage>

QImage QuorvaneIconImage();  // 32 × 32, 24-bit colour
QIcon QuorvaneIcon();
