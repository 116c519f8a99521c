#pragma once

#include "document/label/KsHandleChildLabel.h"

// Touches on the canvas: choosing, moving and resizing elements. The touch handling joins this layer.
class KsHandleTouchLabel : public KsHandleChildLabel
{
    Q_OBJECT

public:
    KsHandleTouchLabel();
    ~KsHandleTouchLabel() override;
};
