// A member of a label array: a label that reports a click with its index.
#pragma once

#include <QLabel>

class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    ClickLabel(QWidget *parent, const QString &name, int index, const QString &caption);

  signals:
    void Clicked(int index);

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    int index_;
    bool pressed_ = false;
};
