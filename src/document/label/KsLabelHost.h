#pragma once

#include "document/label/LabelEditMode.h"

#include <QObject>

#include <functional>

// What shows a label tells it through this: the edit mode and whether several elements are being chosen, and
// it takes the label's redraw requests. The screen that shows the label implements it and attaches itself
// (KsPropertyLabel::setLabelHost); the label only looks back at it, so a host that goes away detaches itself.
class KsLabelHost : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual LabelEditMode editMode() const = 0;
    virtual bool isMultiple() const = 0;
    // Draw the label again; the completion, when given, runs once the new drawing is shown.
    virtual void reloadDraw(std::function<void()> completion) = 0;
};
