#pragma once

#include <QList>

#include <functional>

// The pages of a print job, one entry per printed label, in print order. A job of a serial label may print up
// to 999999999 pages 9999 times, so the entries are worked out when asked for rather than stored; a data-row
// selection, which is short, is kept as it is. A value, owned by whoever holds it.
class KsPageList
{
public:
    KsPageList() = default;

    // The entries as given.
    static KsPageList withPages(QList<int> pages);
    // `pages` pages first, first + step, ..., each page `copies` times: all pages once per copy when collated,
    // else each page's copies in a row. No entries when pages or copies are below 1.
    static KsPageList withRun(qint64 first, qint64 step, qint64 pages, qint64 copies, bool collated);

    qint64 count() const;
    bool isEmpty() const { return count() == 0; }
    // The entry at the index (0-based); 0 outside the list.
    int at(qint64 index) const;
    // Whether the test holds for a page of the list; each page of a run is tested once, not once a copy.
    bool anyPage(const std::function<bool(int page)> &test) const;
    // The first entries, at most `limit`: for tests and logs.
    QList<int> first(qint64 limit) const;

private:
    QList<int> listed;
    bool isRun = false;
    qint64 runFirst = 0;
    qint64 runStep = 0;
    qint64 runPages = 0;
    qint64 runCopies = 0;
    bool runCollated = false;
};
