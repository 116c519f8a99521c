#pragma once

#include <QColor>

#include <memory>
#include <optional>

// What the document needs to know of the app around it: the resolution of the printer that labels are drawn
// for and the app's tint. The app installs one at start-up; without it labels draw at 203 dots per inch in
// black. GUI thread; the answers are read when a label draws.
class KsLabelEnvironment
{
public:
    virtual ~KsLabelEnvironment();

    // The connected printer's resolution, else that of the printer connected last; nothing when there is none.
    virtual std::optional<int> printerDPI() const = 0;
    virtual QColor tint() const = 0;

    static void install(std::unique_ptr<KsLabelEnvironment> environment);
    // nullptr until one is installed.
    static const KsLabelEnvironment *installed();
};
