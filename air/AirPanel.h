// The air panel, Frame4: relative humidity and dew point.
#pragma once

#include "air/AirParameters.h"
#include "platform/PanelFrame.h"

class QLabel;
class QLineEdit;
class QPushButton;
class ResultLabel;

class AirPanel : public PanelFrame {
    Q_OBJECT
  public:
    explicit AirPanel(QWidget *parent);

    void Calculate();

    QList<QLineEdit *> Boxes() const { return {dryBulbBox_, wetBulbBox_}; }
    QList<QLabel *> Results() const;
    // The controls that take the focus, in the window's Tab order.
    QList<QWidget *> TabOrder() const;

  private:
    QLineEdit *Box(AirBox box) const { return box == AirBox::DryBulb ? dryBulbBox_ : wetBulbBox_; }

    QLineEdit *dryBulbBox_, *wetBulbBox_;
    QPushButton *calculate_;
    ResultLabel *humidityLabel_, *dewPointLabel_;
};
