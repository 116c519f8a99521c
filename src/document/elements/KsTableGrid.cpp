/*
 * Turns a table's size and group texts into numbers for its grid. The functions keep no state:
 * shares() divides a length by weights, while groupLists(), groups() and groupOf() lead from the
 * group text to the merged area at a position.
 */
#include "document/elements/KsTableGrid.h"

#include "document/file/FileValues.h"

#include <algorithm>
#include <cmath>

bool KsTableGrid::Group::contains(int r, int c, int rows, int cols) const
{
    // The far corner is cut to the grid, as groups() lets it lie outside: 1,1,5,2 in a table of 3
    // rows covers rows 1 to 3.
    return r1 <= r && r <= std::min(r2, rows) && c1 <= c && c <= std::min(c2, cols);
}

std::vector<double> KsTableGrid::shares(const QStringList &weights, int count, double room)
{
    std::vector<double> sizes(std::size_t(std::max(0, count)), 0);
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        const double weight = i < weights.size() ? Ks::realValue(weights[i]) : 0;
        sizes[std::size_t(i)] = std::isfinite(weight) && weight > 0 ? weight : 0;
        sum += sizes[std::size_t(i)];
    }
    // Weights 1 and 3 in a room of 8 give 2 and 6. With a count of 0 the loop has no pass, so room
    // / count never divides by zero.
    for (double &size : sizes)
        size = sum > 0 ? room * size / sum : room / count;
    return sizes;
}

QList<QStringList> KsTableGrid::groupLists(const QString &groupText)
{
    QList<QStringList> lists;
    // Splitting an empty text would yield one empty entry instead of none.
    if (groupText.isEmpty())
        return lists;
    for (const QString &group : groupText.split(u';'))
        lists.append(group.split(u','));
    return lists;
}

std::vector<KsTableGrid::Group> KsTableGrid::groups(const QList<QStringList> &texts, int rows, int cols)
{
    std::vector<Group> valid;
    for (const QStringList &entry : texts) {
        if (entry.size() != 4)
            continue;
        // Read as every number of the file: what cannot be read is 0, outside the grid.
        const Group group { Ks::integerValue(entry[0]), Ks::integerValue(entry[1]), Ks::integerValue(entry[2]),
            Ks::integerValue(entry[3]) };
        const bool anchorInGrid = group.r1 >= 1 && group.c1 >= 1 && group.r1 <= rows && group.c1 <= cols;
        if (anchorInGrid && group.r2 >= group.r1 && group.c2 >= group.c1)
            valid.push_back(group);
    }
    return valid;
}

std::vector<KsTableGrid::Group> KsTableGrid::groups(const QString &groupText, int rows, int cols)
{
    return groups(groupLists(groupText), rows, cols);
}

const KsTableGrid::Group *KsTableGrid::groupOf(const std::vector<Group> &groups, int r, int c, int rows, int cols)
{
    const auto found = std::find_if(
        groups.begin(), groups.end(), [&](const Group &group) { return group.contains(r, c, rows, cols); });
    // The pointer leads into the caller's vector and is valid only while that vector lives
    // unchanged.
    return found == groups.end() ? nullptr : &*found;
}
