#pragma once

#include "document/elements/KsRectObject.h"
#include "document/elements/KsText.h"
#include "document/file/KsForm.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>

// A table: a grid of rows and columns with their sizes as texts ("5.000,5.000"), merged cell groups, a line
// width, and one text cell per position, 1-based. The table owns its cells; they are never in the label's
// element list and are always locked.
class KsTable : public KsRectObject
{
    Q_OBJECT
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth)
    Q_PROPERTY(int rows READ rows WRITE setRows)
    Q_PROPERTY(int cols READ cols WRITE setCols)
    Q_PROPERTY(QString rowHeight READ rowHeight WRITE setRowHeight)
    Q_PROPERTY(QString colWidth READ colWidth WRITE setColWidth)
    Q_PROPERTY(QString group READ group WRITE setGroup)

public:
    // Far more rows or columns than the editor makes; a file with more is refused.
    static constexpr int maxRowsOrCols = 100;

    KsTable();
    ~KsTable() override;

    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    int rows() const { return m_rows; }
    void setRows(int rows);
    int cols() const { return m_cols; }
    void setCols(int cols);
    const QString &rowHeight() const { return m_rowHeight; }
    void setRowHeight(const QString &heights);
    const QString &colWidth() const { return m_colWidth; }
    void setColWidth(const QString &widths);
    const QString &group() const { return m_group; }
    void setGroup(const QString &group);

    // Takes the cell for the position, locked and linked to the table, and wired to the table's label when it
    // has one; a cell there before is dropped.
    void addCell(std::unique_ptr<KsText> cell, int row, int col);
    KsText *cellWithRow(int row, int col) const;
    // The cell that a touch at the point (mm on the label) selects: the anchor of a merged area, else the cell
    // hit at least 1 mm inside its edges; nullptr on a rule or near an edge. Tested against the grid as drawn,
    // turn included.
    KsText *cellWithPoint(QPointF point) const;
    void deselectAllCells();

    // Every cell, row by row.
    QList<KsPrintedObject *> cellList() const;
    // Gives every position of the grid without a cell an empty one.
    void suppCells();
    // The cell that an empty position gets.
    static std::unique_ptr<KsText> emptyCell();

    static const KsForm<KsTable> &form();
    [[nodiscard]] static std::unique_ptr<KsTable> initWithElement(QxXMLElement &element, const KsFormContext &context);
    KsRecord info() const override;
    void resetRect() override { placeWithSize(26, 11.5); }

protected:
    void observeValueForKey(const QString &key) override;
    void registerClassType() override;

private:
    void placeReadCells();
    // Stretches the rows and columns in proportion to the new frame.
    void fitSizesToFrame();
    // Makes the size list as long as the count, the frame growing or shrinking by what was added or removed.
    void fitSizesToCount(bool isRows);

    double m_lineWidth = 0.5;
    int m_rows = 2;
    int m_cols = 3;
    QString m_rowHeight;
    QString m_colWidth;
    QString m_group;
    std::map<std::pair<int, int>, std::unique_ptr<KsText>> m_cells;
    // The cells of the file in document order, until the grid is known.
    std::vector<std::unique_ptr<KsText>> m_readCells;
    bool m_fittingCount = false;
    // The row and column sizes that an undone frame change brings back.
    std::optional<std::pair<QString, QString>> m_restoredSizes;
};
