#pragma once

#include "document/label/KsDatabaseLabel.h"

#include <functional>

// Adopting elements into the label and hearing their changes: the label's changed handler, which the screen
// that shows the label installs.
class KsHandleChildLabel : public KsDatabaseLabel
{
    Q_OBJECT

public:
    // The argument asks the screen to open content entry.
    using ChangedHandler = std::function<void(bool needEditContent)>;

    KsHandleChildLabel();
    ~KsHandleChildLabel() override;

    void didChangedLabelHandler(ChangedHandler handler) { m_didChangedLabelBlock = std::move(handler); }

    // Takes the element into the list: links it to the label, registers it, installs its handlers and
    // places it when it has no frame yet.
    // A first child goes beneath all others. Returns the element, which the label now owns.
    KsPrintedObject *addChild(std::unique_ptr<KsPrintedObject> element, bool isFirstChild = false);

protected:
    void runChangedLabel(bool needEditContent);
    // The handlers of one element; tables give their cells the same.
    void installHandlers(KsPrintedObject &element);

private:
    ChangedHandler m_didChangedLabelBlock;
};
