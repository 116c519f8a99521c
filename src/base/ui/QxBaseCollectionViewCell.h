#pragma once

#include <QWidget>

// The base of the tiles in a grid of actions (the editor's and the label detail screen's); the grid that
// shows a tile owns it.
class QxBaseCollectionViewCell : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
