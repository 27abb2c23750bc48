// The film-thickness panel, Frame1.
#pragma once

#include "coating/FilmThickness.h"
#include "platform/PanelFrame.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class ClickLabel;

class FilmPanel : public PanelFrame {
    Q_OBJECT
  public:
    explicit FilmPanel(QWidget *parent);

    void Calculate();
    void Reset();

    ClickLabel *ReleaseCaption() const { return label2_; }
    ClickLabel *FeedbackCaption() const { return label3_; }

  private:
    FilmOption Selected() const;
    void OptionChosen(FilmOption option);

    QRadioButton *option1_;
    QRadioButton *option2_;
    ClickLabel *label2_;
    ClickLabel *label3_;
    QLineEdit *text1_;
    QLineEdit *text2_;
    QLabel *label6_;
};
