// The film-thickness panel, Frame1.
#pragma once

#include "coating/FilmThickness.h"
#include "platform/PanelFrame.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ClickLabel;
class ResultLabel;

class FilmPanel : public PanelFrame {
    Q_OBJECT
  public:
    explicit FilmPanel(QWidget *parent);

    void Calculate();
    void Reset();

    QList<QLineEdit *> Boxes() const { return {thicknessBox_, solidsBox_}; }
    QList<QLabel *> Results() const;
    // The controls that take the focus, in the window's Tab order.
    QList<QWidget *> TabOrder() const;

    // The captions of the two boxes, which are members of the link label arrays.
    ClickLabel *ThicknessCaption() const { return thicknessCaption_; }
    ClickLabel *SolidsCaption() const { return solidsCaption_; }

  private:
    FilmOption Selected() const;
    void OptionChosen(FilmOption option);
    void Show(const FilmOutcome &outcome);
    QLineEdit *Box(FilmBox box) const;

    QRadioButton *dryOption_;  // the dry film thickness from a wet one
    QRadioButton *wetOption_;  // the wet film thickness and the consumption from a dry one
    ClickLabel *thicknessCaption_;
    ClickLabel *solidsCaption_;
    QLineEdit *thicknessBox_;  // dry or wet, as the option says
    QLineEdit *solidsBox_;     // volume solids
    QPushButton *calculate_;
    QPushButton *reset_;
    ResultLabel *resultLabel_;
};
