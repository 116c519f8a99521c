/*
 * Picks the drawing resolution: the installed environment's printer DPI when it is above 0, else
 * 203, also without an environment.
 */
#include "document/label/KsBaseLabel.h"

#include "document/label/KsLabelEnvironment.h"

KsBaseLabel::KsBaseLabel() = default;
KsBaseLabel::~KsBaseLabel() = default;

int KsBaseLabel::lastPrinterDPI()
{
    const KsLabelEnvironment *environment = KsLabelEnvironment::installed();
    const std::optional<int> dpi = environment ? environment->printerDPI() : std::nullopt;
    return dpi && *dpi > 0 ? *dpi : defaultDPI;
}
