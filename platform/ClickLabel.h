// A member of a label array: a label that reports a click with its index.
#pragma once

#include <QLabel>

#include "platform/Controls.h"

class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    // Placed at its place and sized to its caption, like the other labels.
    ClickLabel(QWidget *parent, const QString &name, int index, const QString &caption,
               Twips place);

  signals:
    void Clicked(int index);

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    int index_;
    bool pressed_ = false;
};
