#pragma once

#include "printing/job/KsPageList.h"

#include <QList>

class KsLabel;

// What the print panel decides about a job, as plain functions over the panel's values and the label, so
// that the widgets hold no decisions.
namespace Ks {

// The panel's choice of pages and copies.
struct PrintChoice
{
    // A data-row selection: each selected row repeated by its copies, rows ascending; empty for none.
    QList<int> printList = {};
    // The selected data rows, ascending.
    QList<int> printIndexs = {};
    // Every selected row prints the same number of copies.
    bool sameCount = true;
    // Collation: whole runs one after another.
    bool openGroup = false;
    int printPage = 1;
    int printCount = 1;
};

inline constexpr int maxPrintCount = 9999;

// The pages that can be printed from the label's current page on: the data rows from the current one to the
// last, the serial values from the current one toward the last (counting up) or 1 (counting down), else 1.
// At least 1.
int maxPrintPage(const KsLabel *label);

// The page list of a job: the data-row selection when there is one, else printPage pages from the current
// one by the label's step, each printCount times. Without a label (an image) the page is 0.
KsPageList printRuleArray(const PrintChoice &choice, const KsLabel *label);

// A number typed into a dialog, as the panel takes it: not a number counts as 0; then at least 1 and at most
// the limit.
int clampedEntry(const QString &text, int limit);

} // namespace Ks
