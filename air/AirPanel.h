// The air panel, Frame4: relative humidity and dew point.
#pragma once

#include "platform/PanelFrame.h"

class QLabel;
class QLineEdit;

class AirPanel : public PanelFrame {
    Q_OBJECT
  public:
    explicit AirPanel(QWidget *parent);

    void Calculate();

  private:
    QLineEdit *text11_, *text12_;
    QLabel *label24_, *label25_;
};
