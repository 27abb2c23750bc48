// The paint quantity and cost panel, Frame2.
#pragma once

#include "platform/PanelFrame.h"

class QLabel;
class QLineEdit;

class PaintPanel : public PanelFrame {
    Q_OBJECT
  public:
    explicit PaintPanel(QWidget *parent);

    void Calculate();
    void Reset();

  private:
    QLineEdit *text3_, *text4_, *text5_, *text6_, *text7_, *text8_;
    QLabel *label18_;
};
