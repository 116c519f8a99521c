/*
 * Lays a table out as a grid of cells with rules between them and draws it through the helper. One
 * pass over the grid tints selected cells, draws the unmerged ones with their outlines and gathers
 * the bounds of merged areas. A second pass draws the merged areas, with the text of the cell at
 * their first row and column, and the frame of the whole table comes last.
 */
#include "document/label/KsDrawLabel.h"

// The table part of the label's drawing: the grid laid out in the content box, cell texts, merged areas,
// rules and the editor's tint of selected cells.

#include "base/foundation/FilePath.h"
#include "document/elements/KsTable.h"
#include "document/elements/KsTableGrid.h"
#include "document/elements/KsText.h"
#include "document/label/KsLabelEnvironment.h"
#include "printer/drawing/PtBitmapHelper.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// The merged area of a group, in dots.
struct Area
{
    double x = 0, y = 0, width = 0, height = 0;
};

} // namespace

void KsDrawLabel::drawTableWithX(int x, int y, int width, int height, double lineWidth, int row, int col,
    const QStringList &rowHeightArray, const QStringList &colWidthArray, const KsTable &table,
    const QList<QStringList> &groups, bool printing, PtBitmapHelper &helper, bool tintsSelection)
{
    const double half = DPIScale() * 0.5;
    const double mm1 = 2 * half;
    const double line = lineWidth;
    // The rules take their room first: with 2 rows, a height of 100 and a line of 2, three rules
    // use 6 and the rows share 94.
    const std::vector<double> heights = KsTableGrid::shares(rowHeightArray, row, height - (row + 1) * line);
    const std::vector<double> widths = KsTableGrid::shares(colWidthArray, col, width - (col + 1) * line);
    const std::vector<KsTableGrid::Group> merged = KsTableGrid::groups(groups, row, col);
    const QString fonts = Qx::fullDocumentPath(u"Font"_s);
    const QColor tint = KsLabelEnvironment::installed() ? KsLabelEnvironment::installed()->tint() : Qt::blue;
    const bool editing = !printing && tintsSelection && editMode() == LabelEditMode::Edit;

    // A cell that is not to be printed loses only its text; its outline is still drawn. The text
    // is inset at the left and right alone: at a scale of 8, a box 80 wide gives a text width of
    // 72 that starts 4 further in.
    const auto drawCellText = [&](const KsText &cell, double bx, double by, double bw, double bh) {
        if (printing && !cell.isPrinted())
            return;
        const double scale = DPIScale();
        const QString text = cell.content().isEmpty() ? u" "_s : cell.content();
        helper.drawText(text, cell.fontName(), u"ttf"_s, fonts, cell.fontHeight() * scale,
            Qx::FontStyles::fromInt(int(cell.fontStyle())), bx + half, by, bw - mm1, bh,
            Qx::HorAlignment(cell.horAlignment()), Qx::VerAlignment(cell.verAlignment()), cell.charSpace() * scale,
            cell.lineSpaceValue() * scale, cell.isAutoReturn(), true);
    };

    // The keys point into merged, which must stay unchanged while this map is in use.
    QHash<const KsTableGrid::Group *, Area> areas;
    double top = y + line;
    for (int r = 1; r <= row; ++r) {
        const double rh = heights[r - 1];
        double left = x + line;
        for (int c = 1; c <= col; ++c) {
            const double cw = widths[c - 1];
            const KsText *cell = table.cellWithRow(r, c);
            const KsTableGrid::Group *group = KsTableGrid::groupOf(merged, r, c, row, col);
            // A merged cell follows the selection of its group's first cell, so the area is tinted
            // as a whole.
            const KsText *owner = group ? table.cellWithRow(group->r1, group->c1) : cell;
            if (editing && owner && owner->isSelected()) {
                helper.drawRectangleWithX(
                    left - line * 0.5, top - line * 0.5, cw + 1.5 * line, rh + 1.5 * line, 0.5, true, tint);
            }
            if (group) {
                Area &area = areas[group];
                if (c == group->c1)
                    area.x = left;
                if (r == group->r1)
                    area.y = top;
                // The end is clamped because a group that reaches past the grid would otherwise
                // keep a width of 0. With x 0, a line of 2 and columns of 10 and 20, the area
                // starts at 2 and its width is 14 + 20 - 2 = 32, the inner rule included.
                if (c == std::min(group->c2, col))
                    area.width = left + cw - area.x;
                if (r == std::min(group->r2, row))
                    area.height = top + rh - area.y;
            } else {
                if (cell)
                    drawCellText(*cell, left, top, cw, rh);
                // The outline reaches one line past the cell on each side, so neighbours overlap
                // in the rule they share.
                helper.drawRectangleWithX(
                    left - line, top - line, cw + 2 * line, rh + 2 * line, line, false, Qt::black);
            }
            left += cw + line;
        }
        top += rh + line;
    }
    // An area is complete only after its last cell, and a tint drawn later would cover the text,
    // so this waits for the whole grid.
    for (auto area = areas.cbegin(); area != areas.cend(); ++area) {
        const Area &box = area.value();
        if (const KsText *anchor = table.cellWithRow(area.key()->r1, area.key()->c1))
            drawCellText(*anchor, box.x, box.y, box.width, box.height);
        helper.drawRectangleWithX(
            box.x - line, box.y - line, box.width + 2 * line, box.height + 2 * line, line, false, Qt::black);
    }
    helper.drawRectangleWithX(x, y, width, height, line, false, Qt::black);
}
