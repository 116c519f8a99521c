#pragma once

#include <QList>
#include <QStringList>

#include <vector>

// How a table's grid is laid out, shared by its drawing and its hit test so that a touch finds the cell as
// drawn. Sizes are weights that fill the room between the rules.
namespace KsTableGrid {

// A merged area: the anchor (r1, c1) and the far corner (r2, c2), 1-based.
struct Group
{
    int r1 = 0;
    int c1 = 0;
    int r2 = 0;
    int c2 = 0;

    bool contains(int r, int c, int rows, int cols) const;
};

// The weights read from the texts; count sizes sharing room in proportion, or equally when the weights sum
// to nothing. A missing, negative or unreadable weight counts as 0.
std::vector<double> shares(const QStringList &weights, int count, double room);

// The group texts ("r1,c1,r2,c2" each) that name an anchor inside the grid and a far corner not before it;
// any other entry merges nothing.
std::vector<Group> groups(const QList<QStringList> &texts, int rows, int cols);
// The same from a table's `group` text.
std::vector<Group> groups(const QString &groupText, int rows, int cols);
// The groups as the drawing takes them: `group` split at ";" and each part at ",".
QList<QStringList> groupLists(const QString &groupText);

// The first group that holds the position, or nullptr.
const Group *groupOf(const std::vector<Group> &groups, int r, int c, int rows, int cols);

} // namespace KsTableGrid
