/*
 * Works out how many pages a label can print, which pages a job consists of and what a typed
 * number means. The functions keep no state and accept a null label. A label with a data file
 * steps by one row; otherwise the page object's offset is the step.
 */
#include "printing/job/PrintPages.h"

#include "document/label/KsLabel.h"

#include <algorithm>

namespace Ks {

namespace {

// Division rounded toward minus infinity.
qint64 floorDivision(qint64 numerator, qint64 denominator)
{
    qint64 quotient = numerator / denominator;
    // C++ division truncates toward zero: -7 / 2 gives -3 with a remainder, which is lowered to
    // -4.
    if (numerator % denominator != 0 && (numerator < 0) != (denominator < 0))
        --quotient;
    return quotient;
}

qint64 pageStep(const KsLabel *label)
{
    if (!label)
        return 0;
    if (!label->dataFile().isEmpty())
        return 1;
    return label->pageObject() ? label->pageObject()->degreeOffset() : 0;
}

} // namespace

int maxPrintPage(const KsLabel *label)
{
    if (!label)
        return 1;
    const qint64 current = label->currentPageNumber();
    // Counts the current row too: row 4 of 10 leaves 7.
    if (!label->dataFile().isEmpty())
        return int(std::max<qint64>(qint64(label->maxPageNumber()) - current + 1, 1));
    if (!label->pageObject())
        return 1;
    const qint64 step = label->pageObject()->degreeOffset();
    // A step of 0 moves nowhere: the current page is the only one.
    if (step == 0)
        return 1;
    // Whole steps that stay in the series, and the current page: 9 by -3 gives 9, 6, 3.
    const qint64 top = step >= 1 ? label->maxPageNumber() : 1;
    // Counting up from 2 by 3 with a last page of 10 gives 8 / 3 = 2 whole steps, so 3 pages: 2,
    // 5, 8.
    return int(std::clamp<qint64>(floorDivision(top - current, step) + 1, 1, KsLabel::maxSerialPage));
}

KsPageList printRuleArray(const PrintChoice &choice, const KsLabel *label)
{
    if (!choice.printList.isEmpty()) {
        // Differing counts exist only in the finished list, so it is used as it is. With equal
        // counts the list is rebuilt below from printCount.
        if (!choice.sameCount || choice.printIndexs.isEmpty())
            return KsPageList::withPages(choice.printList);
        QList<int> pages;
        if (choice.printCount < 1)
            return KsPageList::withPages(pages);
        // Rows 3 and 5 with two copies become 3, 5, 3, 5 when collated and 3, 3, 5, 5 when not.
        for (int copy = 0; copy < (choice.openGroup ? choice.printCount : 1); ++copy) {
            for (const int row : choice.printIndexs)
                pages.append(QList<int>(choice.openGroup ? 1 : choice.printCount, row));
        }
        return KsPageList::withPages(pages);
    }
    const qint64 current = label ? label->currentPageNumber() : 0;
    return KsPageList::withRun(current, pageStep(label), choice.printPage, choice.printCount, choice.openGroup);
}

int clampedEntry(const QString &text, int limit)
{
    // The leading whole number, as a number pad leaves it; anything else counts as 0.
    const QString trimmed = text.trimmed();
    qsizetype end = trimmed.startsWith(u'-') || trimmed.startsWith(u'+') ? 1 : 0;
    while (end < trimmed.size() && trimmed.at(end).isDigit() && trimmed.at(end).unicode() < 128)
        ++end;
    bool ok = false;
    const qlonglong value = trimmed.left(end).toLongLong(&ok);
    // Digits that overflow 64 bits give the limit, or 1 after a minus sign; text without digits
    // gives 1.
    if (!ok)
        return end > 1 && !trimmed.startsWith(u'-') ? limit : 1;
    return int(std::clamp<qlonglong>(value, 1, limit));
}

} // namespace Ks
