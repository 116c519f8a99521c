#pragma once

#include "document/elements/KsObject.h"

#include <functional>

// The first layer of the label: the resolution that the label draws at, and the drawing hooks that the
// drawing layer fills. Only KsLabel, the last layer, is ever made.
class KsBaseLabel : public KsObject
{
    Q_OBJECT

public:
    // Without a printer that says otherwise.
    static constexpr int defaultDPI = 203;

    KsBaseLabel();
    ~KsBaseLabel() override;

    // The resolution of the printer that the app is connected to, else of the one connected last, else 203.
    static int lastPrinterDPI();
    virtual int DPI() const { return lastPrinterDPI(); }

    // NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the completion
    virtual void reloadDraw(std::function<void()> completion) { Q_UNUSED(completion); }
};
