// The paint quantity and cost panel, Frame2.
#pragma once

#include "coating/PaintQuantity.h"
#include "platform/PanelFrame.h"

class QLabel;
class QLineEdit;
class QPushButton;
class ResultLabel;

class PaintPanel : public PanelFrame {
    Q_OBJECT
  public:
    explicit PaintPanel(QWidget *parent);

    void Calculate();
    void Reset();

    QList<QLineEdit *> Boxes() const {
        return {areaBox_, dryFilmBox_, lossBox_, packageBox_, solidsBox_, priceBox_};
    }
    QList<QLabel *> Results() const;
    // The controls that take the focus, in the window's Tab order.
    QList<QWidget *> TabOrder() const;

  private:
    QLineEdit *Box(PaintBox box) const;

    QLineEdit *areaBox_, *dryFilmBox_, *lossBox_, *packageBox_, *solidsBox_, *priceBox_;
    QPushButton *calculate_, *reset_;
    ResultLabel *resultLabel_;
};
