/*
 * Finds the choosers by casting the panel's host across to this interface; a missing panel, a
 * missing host or one without the interface gives null.
 */
#include "editor/panel/KsElementChoosers.h"

#include "editor/panel/KsEditLabelPropertyViewController.h"

KsElementChoosers *KsElementChoosers::of(const KsEditLabelPropertyViewController *panel)
{
    return panel ? dynamic_cast<KsElementChoosers *>(panel->host()) : nullptr;
}
