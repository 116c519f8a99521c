#pragma once

#include "base/ui/KsCellFunction.h"
#include "editor/panel/SelectionSummary.h"

#include <QList>
#include <QString>
#include <QVariant>

class KsEditLabelPropertyViewController;
class KsLabel;
class KsRectObject;

// What one build of the property panel hands to each section builder: the panel (for its alerts, pickers
// and host), the label, the selection summary and the representative element, and the list of sections
// that the builders append to in display order. Lives for one build.
struct KsPanelBuild
{
    KsEditLabelPropertyViewController &panel;
    KsLabel &label;
    const SelectionSummary &summary;
    // The last selected element, whose values the element rows show; edits go to every selected element.
    KsRectObject *representative = nullptr;
    QList<KsFunctionTree> &sections;

    // Appends a new section with the title (already translated) and an optional footer, and answers it so
    // that the builder appends its rows; the answer is good until the next section is added.
    KsFunctionTree &addSection(const QString &title, const QVariant &footer = {});
};

// One section of the panel: appends nothing when its condition on the build fails.
using KsPanelSection = void (*)(KsPanelBuild &build);
