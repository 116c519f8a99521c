/*
 * Answers count and entry queries in one of two ways: from a stored list, or by arithmetic on a
 * run whose entries are never stored. isRun picks the way.
 */
#include "printing/job/KsPageList.h"

#include <algorithm>

KsPageList KsPageList::withPages(QList<int> pages)
{
    KsPageList list;
    list.listed = std::move(pages);
    return list;
}

KsPageList KsPageList::withRun(qint64 first, qint64 step, qint64 pages, qint64 copies, bool collated)
{
    KsPageList list;
    // A run without pages or copies stays an empty stored list, so at() never divides by zero.
    list.isRun = pages >= 1 && copies >= 1;
    list.runFirst = first;
    list.runStep = step;
    list.runPages = std::max<qint64>(pages, 0);
    list.runCopies = std::max<qint64>(copies, 0);
    list.runCollated = collated;
    return list;
}

qint64 KsPageList::count() const
{
    return isRun ? runPages * runCopies : listed.size();
}

int KsPageList::at(qint64 index) const
{
    if (index < 0 || index >= count())
        return 0;
    if (!isRun)
        return listed.at(index);
    // For first 5, step 2, 3 pages and 2 copies, index 4 gives page 4 % 3 = 1, entry 7, when
    // collated (5, 7, 9, 5, 7, 9), else 4 / 2 = 2, entry 9 (5, 5, 7, 7, 9, 9).
    const qint64 page = runCollated ? index % runPages : index / runCopies;
    return int(runFirst + page * runStep);
}

bool KsPageList::anyPage(const std::function<bool(int page)> &test) const
{
    if (!isRun)
        return std::any_of(listed.cbegin(), listed.cend(), test);
    for (qint64 page = 0; page < runPages; ++page) {
        if (test(int(runFirst + page * runStep)))
            return true;
    }
    return false;
}

QList<int> KsPageList::first(qint64 limit) const
{
    QList<int> pages;
    for (qint64 index = 0; index < std::min(limit, count()); ++index)
        pages.append(at(index));
    return pages;
}
