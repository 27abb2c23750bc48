// A label of fixed size whose text wraps inside its box. Lines are set one
// pixel further apart than the font's size, so that the notes fit the small
// boxes they were designed for, whatever extra leading the CJK font carries.
#pragma once

#include <QLabel>

class WrapLabel : public QLabel {
    Q_OBJECT
  public:
    WrapLabel(QWidget *parent, const QString &name, const QString &caption);

    // The height that the wrapped text needs at the label's width.
    int NeededHeight() const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    int LineHeight() const;
};
