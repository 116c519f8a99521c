#pragma once

#include "base/ui/QxBaseCollectionViewCell.h"

// The base of the app's action tiles.
class KsBaseCollectionViewCell : public QxBaseCollectionViewCell
{
    Q_OBJECT

public:
    using QxBaseCollectionViewCell::QxBaseCollectionViewCell;
};
