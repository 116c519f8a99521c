#include "document/label/KsHandleTouchLabel.h"

KsHandleTouchLabel::KsHandleTouchLabel() = default;
KsHandleTouchLabel::~KsHandleTouchLabel() = default;
