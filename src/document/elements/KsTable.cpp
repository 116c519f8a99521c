/*
 * Keeps a table's counts, size texts, frame and cells in step. A change of "rows" or "cols" leads
 * through observeValueForKey to fitSizesToCount, which adjusts the size text, the frame and the
 * cells; a change of "rect" leads to fitSizesToFrame, which rescales both size texts.
 * m_fittingCount keeps the first path from setting off the rescaling of the second, and
 * m_restoredSizes carries old texts from an undo step into the next frame reaction. Cells read
 * from a file wait in m_readCells until the counts are known.
 */
#include "document/elements/KsTable.h"

#include "base/foundation/QxUndo.h"
#include "document/elements/KsTableGrid.h"
#include "document/file/FileValues.h"
#include "document/file/KsElementRows.h"
#include "document/label/KsLabel.h"

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

// These sizes fill the 26 by 11.5 mm of resetRect() exactly: 3 * 8 + 4 * 0.5 = 26 and 2 * 5 + 3 *
// 0.5 = 11.5. The texts must be set before suppCells() only in the sense that both match the 2 by
// 3 grid of the member defaults.
KsTable::KsTable()
    : m_rowHeight(u"5.000,5.000"_s)
    , m_colWidth(u"8.000,8.000,8.000"_s)
{
    suppCells();
}

KsTable::~KsTable() = default;

void KsTable::setLineWidth(double width)
{
    m_lineWidth = width;
    changed(u"lineWidth"_s);
}

void KsTable::setRows(int rows)
{
    // Only the count is stored here; the height texts, the frame and the missing cells follow in
    // the reaction to "rows".
    m_rows = rows;
    changed(u"rows"_s);
}

void KsTable::setCols(int cols)
{
    m_cols = cols;
    changed(u"cols"_s);
}

void KsTable::setRowHeight(const QString &heights)
{
    m_rowHeight = heights;
    changed(u"rowHeight"_s);
}

void KsTable::setColWidth(const QString &widths)
{
    m_colWidth = widths;
    changed(u"colWidth"_s);
}

void KsTable::setGroup(const QString &group)
{
    m_group = group;
    changed(u"group"_s);
}

void KsTable::addCell(std::unique_ptr<KsText> cell, int row, int col)
{
    // A null cell changes nothing, so a cell already at the position stays.
    if (!cell)
        return;
    cell->setIsLocked(true);
    cell->setParentTable(this);
    cell->setCellPosition(row, col);
    cell->setLabel(label());
    cell->initClassTypeAndAddObserver();
    // The pointer is taken before the move, which leaves `cell` empty while the label still has to
    // be told of the new cell.
    KsText *added = cell.get();
    // Assigning over an occupied position destroys the earlier cell, so pointers from
    // cellWithRow() or cellList() to it end here.
    m_cells[{ row, col }] = std::move(cell);
    // A cell made for a table on a label hears the label's handlers like the others.
    if (KsLabel *owner = label())
        owner->addCellChild(*added);
}

KsText *KsTable::cellWithRow(int row, int col) const
{
    const auto cell = m_cells.find({ row, col });
    return cell == m_cells.end() ? nullptr : cell->second.get();
}

QList<KsPrintedObject *> KsTable::cellList() const
{
    // The map is ordered by (row, col), which gives the row by row order without sorting.
    QList<KsPrintedObject *> list;
    for (const auto &[position, cell] : m_cells)
        list.append(cell.get());
    return list;
}

std::unique_ptr<KsText> KsTable::emptyCell()
{
    auto cell = std::make_unique<KsText>();
    cell->setIsCreated(true);
    cell->setIsLocked(true);
    return cell;
}

void KsTable::suppCells()
{
    for (int row = 1; row <= m_rows; ++row) {
        for (int col = 1; col <= m_cols; ++col) {
            if (cellWithRow(row, col))
                continue;
            std::unique_ptr<KsText> cell = emptyCell();
            // The alignment is set here and not in emptyCell(), so the empty cell that the form
            // writes for a vacant position keeps the alignment of a new KsText.
            cell->setHorAlignment(1);
            cell->setVerAlignment(1);
            addCell(std::move(cell), row, col);
        }
    }
}

const KsForm<KsTable> &KsTable::form()
{
    using namespace KsElementRows;
    using T = KsTable;
    constexpr KsRows::Bounds gridBounds { 0, maxRowsOrCols };
    KsFormRow<T> rows = KsRows::integer<T>(u"rows"_s, &T::rows, &T::setRows, 2, gridBounds);
    rows.aliases.insert(u"row"_s, u"rows"_s);
    KsFormRow<T> cols = KsRows::integer<T>(u"cols"_s, &T::cols, &T::setCols, 3, gridBounds);
    cols.aliases.insert(u"col"_s, u"cols"_s);
    KsFormRow<T> cells;
    cells.tags = { u"Cells"_s };
    // Cells are collected in order only, because their positions depend on the column count.
    // Children other than "Text" are passed over and take no position; one unreadable cell fails
    // the whole list.
    cells.readList = [](T &table, QxXMLElement &list, const KsFormContext &context) {
        for (const auto &child : list.children()) {
            if (child->name() != u"Text"_s)
                continue;
            std::unique_ptr<KsText> cell = KsText::initWithElement(*child, context);
            if (!cell)
                return false;
            table.m_readCells.push_back(std::move(cell));
        }
        return true;
    };
    cells.write = [](const T &table, KsRecord &record) {
        KsRecordItem &list = record.addList(u"Cells"_s);
        const std::unique_ptr<KsText> empty = emptyCell();
        // Every position is written, vacant ones too, since placeReadCells() knows a cell's
        // position by its index alone. Leaving one out would shift all the cells after it.
        for (int row = 1; row <= table.rows(); ++row) {
            for (int col = 1; col <= table.cols(); ++col) {
                const KsText *cell = table.cellWithRow(row, col);
                auto member = std::make_unique<KsRecord>((cell ? cell : empty.get())->info());
                // The empty cell lives for this write only; it keeps no children of its own.
                if (!cell)
                    member->unknownPropertys = nullptr;
                list.members.push_back({ std::move(member), nullptr });
            }
        }
    };
    static const KsForm<KsTable> form(u"Table"_s,
        {
            head<T>(fixedSize<T>(26, 11.5)),
            {
                KsRows::millimetres<T>(u"lineWidth"_s, &T::lineWidth, &T::setLineWidth, 0.5),
                rows,
                cols,
                KsRows::text<T>(u"rowHeight"_s, &T::rowHeight, &T::setRowHeight, u"5.000,5.000"_s),
                KsRows::text<T>(u"colWidth"_s, &T::colWidth, &T::setColWidth, u"8.000,8.000,8.000"_s),
                KsRows::text<T>(u"group"_s, &T::group, &T::setGroup),
                cells,
            },
        });
    return form;
}

std::unique_ptr<KsTable> KsTable::initWithElement(QxXMLElement &element, const KsFormContext &context)
{
    std::unique_ptr<KsTable> table = readWithForm(form(), element, context);
    // The counts are final only once the whole form has been read, so the cells are placed after
    // it.
    if (table)
        table->placeReadCells();
    return table;
}

void KsTable::placeReadCells()
{
    // The cells move to a local list, so whatever the grid has no position for is destroyed on
    // return.
    std::vector<std::unique_ptr<KsText>> read = std::move(m_readCells);
    m_readCells.clear();
    // The file's cells stand in place of the new table's own.
    m_cells.clear();
    for (int row = 1; row <= m_rows; ++row) {
        for (int col = 1; col <= m_cols; ++col) {
            // Row by row index from 0: with 3 columns, row 2, column 1 takes (2 - 1) * 3 + 0 = 3,
            // the fourth cell read. Positions past the end of the list get no cell here.
            const std::size_t index = std::size_t(row - 1) * std::size_t(m_cols) + std::size_t(col - 1);
            if (index < read.size())
                addCell(std::move(read[index]), row, col);
        }
    }
}

KsRecord KsTable::info() const
{
    return form().write(*this);
}

void KsTable::registerClassType()
{
    KsRectObject::registerClassType();
    addClassType(KsClassType::Table);
}

namespace {

// Three decimals per size, so 5 and 7.25 become "5.000,7.250". The rounding means that a text from
// a file can change even when its proportions do not.
QString sizesText(const std::vector<double> &sizes)
{
    QStringList texts;
    for (double size : sizes)
        texts.append(QString::asprintf("%.3f", size));
    return texts.join(u',');
}

int count(const QString &sizes)
{
    // One more than the commas: "5.000,5.000" holds 2 sizes. The empty text is handled apart
    // because it would otherwise count as 1.
    return sizes.isEmpty() ? 0 : int(sizes.count(u',')) + 1;
}

// The point in the table's content box (the grid before it is turned), from a point on the label.
QPointF intoContentBox(QPointF point, const KsRect &frame, int orientation)
{
    // Turns are accepted as degrees or as 1 to 3. For a frame at (10, 20), 11.5 wide and 26 high,
    // turned by 90, the label point (20, 25) becomes (25 - 20, 10 + 11.5 - 20) = (5, 1.5).
    const double x = point.x();
    const double y = point.y();
    switch (orientation) {
    case 90:
    case 1:
        return { y - frame.y, frame.x + frame.width - x };
    case 180:
    case 2:
        return { frame.x + frame.width - x, frame.y + frame.height - y };
    case 270:
    case 3:
        return { frame.y + frame.height - y, x - frame.x };
    default:
        return { x - frame.x, y - frame.y };
    }
}

bool isQuarterTurn(int orientation)
{
    return orientation == 90 || orientation == 1 || orientation == 270 || orientation == 3;
}

} // namespace

KsText *KsTable::cellWithPoint(QPointF point) const
{
    const KsRect &frame = rect();
    const bool swapped = isQuarterTurn(orientation());
    // A quarter turn exchanges the sides: a frame of 11.5 by 26 holds a grid laid out as 26 by
    // 11.5.
    const double boxWidth = swapped ? frame.height : frame.width;
    const double boxHeight = swapped ? frame.width : frame.height;
    const QPointF at = intoContentBox(point, frame, orientation());
    const double line = m_lineWidth;
    // A rule lies on both sides of every row and column, hence count + 1 rules. A width of 26 with
    // 3 columns and 0.5 mm rules leaves 24 mm, or 8 mm for each of three equal columns.
    const std::vector<double> heights
        = KsTableGrid::shares(m_rowHeight.split(u','), m_rows, boxHeight - (m_rows + 1) * line);
    const std::vector<double> widths
        = KsTableGrid::shares(m_colWidth.split(u','), m_cols, boxWidth - (m_cols + 1) * line);
    const std::vector<KsTableGrid::Group> groups = KsTableGrid::groups(m_group, m_rows, m_cols);
    double top = line;
    for (int r = 1; r <= m_rows; ++r) {
        const double bottom = top + heights[std::size_t(r - 1)];
        double left = line;
        for (int c = 1; c <= m_cols; ++c) {
            const double right = left + widths[std::size_t(c - 1)];
            if (top <= at.y() && at.y() <= bottom && left <= at.x() && at.x() <= right) {
                // A merged area is tested first and has no inner margin, so a point close to an
                // edge of one of its positions still selects the anchor.
                if (const KsTableGrid::Group *group = KsTableGrid::groupOf(groups, r, c, m_rows, m_cols))
                    return cellWithRow(group->r1, group->c1);
                // A row from 0.5 to 5.5 accepts points from 1.5 to 4.5. A row or column under 2 mm
                // has no point that passes.
                const bool inside
                    = top + 1 <= at.y() && at.y() <= bottom - 1 && left + 1 <= at.x() && at.x() <= right - 1;
                return inside ? cellWithRow(r, c) : nullptr;
            }
            left = right + line;
        }
        top = bottom + line;
    }
    return nullptr;
}

void KsTable::deselectAllCells()
{
    for (const auto &[position, cell] : m_cells) {
        if (cell->isSelected())
            cell->setIsSelected(false);
    }
}

void KsTable::fitSizesToFrame()
{
    // The frame was just set by fitSizesToCount() to suit the texts; rescaling them would only
    // bring in rounding.
    if (m_fittingCount)
        return;
    const QString rowsBefore = m_rowHeight;
    const QString colsBefore = m_colWidth;
    // Sizes handed back by undo are used once and then cleared, so that a later resize measures
    // again.
    if (m_restoredSizes) {
        std::tie(m_rowHeight, m_colWidth) = *m_restoredSizes;
        m_restoredSizes.reset();
    } else {
        // Rules keep their width and only the room between them is shared: widening 26 to 50 with
        // 3 columns leaves 50 - 4 * 0.5 = 48, so "8.000,8.000,8.000" becomes
        // "16.000,16.000,16.000". The lists keep the length of their texts.
        const KsRect &frame = rect();
        m_rowHeight = sizesText(KsTableGrid::shares(
            m_rowHeight.split(u','), count(m_rowHeight), frame.height - m_lineWidth * (m_rows + 1)));
        m_colWidth = sizesText(
            KsTableGrid::shares(m_colWidth.split(u','), count(m_colWidth), frame.width - m_lineWidth * (m_cols + 1)));
    }
    if ((m_rowHeight == rowsBefore && m_colWidth == colsBefore) || !QxUndo::isSettingWithUndo())
        return;
    // Undoing the frame gives back these very sizes: the frame's own inverse runs after this one and takes
    // them, where recomputing them from the old frame could differ from the texts of the file.
    QxUndo::prepareRestoreWithTarget(
        this, [this, rowsBefore, colsBefore] { m_restoredSizes = std::make_pair(rowsBefore, colsBefore); },
        [this] { m_restoredSizes.reset(); });
}

void KsTable::fitSizesToCount(bool isRows)
{
    // A reference to the member, so the assignment below changes it directly, without announcing
    // "rowHeight" or "colWidth".
    QString &text = isRows ? m_rowHeight : m_colWidth;
    // The limit bounds the length of the list and with it the loops below.
    const int wanted = std::clamp(isRows ? m_rows : m_cols, 0, maxRowsOrCols);
    QStringList sizes = text.isEmpty() ? QStringList() : text.split(u',');
    if (sizes.size() == wanted)
        return;
    double change = 0;
    while (sizes.size() < wanted) {
        // A new row or column copies the last one. Going from 2 to 3 rows of 5 mm adds 0.5 + 5 =
        // 5.5, and a frame 11.5 high becomes 17.
        const QString last = sizes.isEmpty() ? u"5.000"_s : sizes.last();
        sizes.append(last);
        change += m_lineWidth + Ks::realValue(last);
    }
    while (sizes.size() > wanted) {
        change -= m_lineWidth + Ks::realValue(sizes.last());
        sizes.removeLast();
    }
    text = sizes.join(u',');
    KsRect frame = rect();
    (isRows ? frame.height : frame.width) += change;
    // The new frame fits the sizes as they now stand.
    m_fittingCount = true;
    // setRect() brings "rect" back into observeValueForKey(), so the flag has to be up for the
    // whole call.
    setRect(frame);
    m_fittingCount = false;
    // Shrinking erases no cells here: those outside the grid stay in the map, and they are found
    // again when the count grows back.
    suppCells();
}

void KsTable::observeValueForKey(const QString &key)
{
    if (key == u"rect"_s)
        fitSizesToFrame();
    else if (key == u"rows"_s)
        fitSizesToCount(true);
    else if (key == u"cols"_s)
        fitSizesToCount(false);
    // The base layer reacts last, when the sizes and cells already match the change.
    KsRectObject::observeValueForKey(key);
}
