#include "document/label/KsDrawLabel.h"

KsDrawLabel::KsDrawLabel() = default;
KsDrawLabel::~KsDrawLabel() = default;
