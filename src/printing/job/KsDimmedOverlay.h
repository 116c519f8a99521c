#pragma once

#include "base/ui/QxOverlay.h"

// A layer of the print job that dims the window under it and keeps its own box in place as the window
// changes size: the print sheet and the progress box. Owned by the window, as every overlay.
class KsDimmedOverlay : public QxOverlay
{
    Q_OBJECT

protected:
    // The alpha of the black that covers the window, 0 to 255.
    KsDimmedOverlay(Level level, int dimming, QWidget *window);

    // Sets the box's frame for the layer's size.
    virtual void place() = 0;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int dimming;
};
