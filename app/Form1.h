// The program's only window: the three calculator panels, the about area and
// the Exit button.
#pragma once

#include <QString>
#include <QWidget>

class AirPanel;
class FilmPanel;
class PaintPanel;
class QPushButton;

// The window's title; boxes that the program shows without its window carry it too.
inline const QString kWindowTitle = QStringLiteral("Quorvane");

class Form1 : public QWidget {
    Q_OBJECT
  public:
    Form1();

    // The controls that take the keyboard focus, in Tab order.
    QList<QWidget *> TabOrder() const;

  private:
    void StartUp();

    FilmPanel *film_;
    PaintPanel *paint_;
    AirPanel *air_;
    QPushButton *exit_;
};
