/*
 * Answers the host's default name check from the label library's helper.
 */
#include "editor/panel/KsEditLabelPropertyHost.h"

#include "library/services/KsLabelHelper.h"

bool KsEditLabelPropertyHost::hasLocalLabelWithLabelName(const QString &labelName)
{
    return KsLabelHelper::hasLocalLabelWithLabelName(labelName);
}
