// A group frame that also draws its line controls, back to front, beneath its
// child controls.
#pragma once

#include <QGroupBox>
#include <QList>

class LineControl;

class PanelFrame : public QGroupBox {
    Q_OBJECT
  public:
    PanelFrame(QWidget *parent, const QString &name, const QString &caption);

    LineControl *AddLine(const QString &name, float x1, float y1, float x2, float y2);
    // Position 0 is the front of the frame's drawing order.
    void SetZOrder(LineControl *line, int position);
    int ZOrderOf(const LineControl *line) const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QList<LineControl *> backToFront_;
};
