#pragma once

#include "document/label/KsHandleTouchLabel.h"

// Drawing the label: on screen, as a preview and as the printed page. The drawing joins this layer.
class KsDrawLabel : public KsHandleTouchLabel
{
    Q_OBJECT

public:
    KsDrawLabel();
    ~KsDrawLabel() override;
};
