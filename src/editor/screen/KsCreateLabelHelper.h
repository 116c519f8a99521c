#pragma once

#include <functional>
#include <memory>

class KsLabel;

// The new-label sheet: the page of five rows over the buttons "取消" and "新建", sliding up from the bottom
// of the window over a dimmed background. Process-wide: one sheet at a time, and one set of three handlers
// that the screen which appeared last installs (shown with the pending label, dismissed, created with the
// pending label). GUI thread only.
class KsCreateLabelHelper
{
public:
    using LabelHandler = std::function<void(const std::shared_ptr<KsLabel> &label)>;
    // How long the sheet takes to slide up or down, on the app's clock.
    static constexpr int slideMsecs = 500;

    // Opens the sheet with a new pending label and tells the shown handler.
    static void show();
    // Closes the sheet, also when none is shown, and tells the dismissed handler either way.
    static void dismiss();
    static bool isShown();
    static void didShowLabelHandler(LabelHandler shown, std::function<void()> dismissed, LabelHandler created);
    // The pending label of the open sheet, or null.
    static std::shared_ptr<KsLabel> pendingLabel();
};
