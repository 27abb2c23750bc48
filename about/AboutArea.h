// The about area: six labels directly on the window, right of the paint panel
// and below the air panel.
#pragma once

class QWidget;
class ClickLabel;

struct AboutLinks {
    ClickLabel *feedback;  // Label3(1)
    ClickLabel *release;   // Label2(1)
};

AboutLinks MakeAboutArea(QWidget *window);
