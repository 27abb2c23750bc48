// A group frame that also draws its line controls, back to front, beneath its
// child controls.
#pragma once

#include <QGroupBox>
#include <QList>

class LineControl;

// A panel's separator: a grey line and a white one just below it.
struct Separator {
    LineControl *grey = nullptr;
    LineControl *white = nullptr;
};

class PanelFrame : public QGroupBox {
    Q_OBJECT
  public:
    PanelFrame(QWidget *parent, const QString &name, const QString &caption);

    // Two lines whose ends, colours and widths the window's start-up sets.
    void AddSeparator(const QString &greyName, const QString &whiteName);
    const Separator &PanelSeparator() const { return separator_; }
    // How far a result may reach in the frame: the first pixel right of it
    // and the first below it, a margin inside the frame's edges.
    QPoint ResultRoomEnd() const;
    // Position 0 is the front of the frame's drawing order.
    void SetZOrder(LineControl *line, int position);
    int ZOrderOf(const LineControl *line) const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    LineControl *AddLine(const QString &name);

    QList<LineControl *> backToFront_;
    Separator separator_;
};
