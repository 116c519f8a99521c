#include "document/elements/KsTable.h"

#include "document/file/FileValues.h"
#include "document/file/KsElementRows.h"
#include "document/label/KsLabel.h"

using namespace Qt::StringLiterals;

KsTable::KsTable()
    : m_rowHeight(u"5.000,5.000"_s)
    , m_colWidth(u"8.000,8.000,8.000"_s)
{ }

KsTable::~KsTable() = default;

void KsTable::setLineWidth(double width)
{
    m_lineWidth = width;
    changed(u"lineWidth"_s);
}

void KsTable::setRows(int rows)
{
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
    if (!cell)
        return;
    cell->setIsLocked(true);
    cell->setParentTable(this);
    cell->setLabel(label());
    cell->initClassTypeAndAddObserver();
    KsText *added = cell.get();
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

namespace {

QList<double> sizesOf(const QString &text)
{
    QList<double> sizes;
    for (const QString &entry : text.split(u',', Qt::SkipEmptyParts))
        sizes.append(Ks::realValue(entry));
    return sizes;
}

// The 1-based index of the band that holds the value, with its start and end; 0 on a rule or outside.
int bandAt(double value, double start, double rule, const QList<double> &sizes, double *from, double *to)
{
    double position = start + rule;
    for (qsizetype index = 0; index < sizes.size(); ++index) {
        if (value >= position && value <= position + sizes[index]) {
            *from = position;
            *to = position + sizes[index];
            return int(index + 1);
        }
        position += sizes[index] + rule;
    }
    return 0;
}

} // namespace

KsText *KsTable::cellWithPoint(QPointF point) const
{
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
    const int row = bandAt(point.y(), rect().y, m_lineWidth, sizesOf(m_rowHeight), &top, &bottom);
    const int col = bandAt(point.x(), rect().x, m_lineWidth, sizesOf(m_colWidth), &left, &right);
    if (row == 0 || col == 0 || row > m_rows || col > m_cols)
        return nullptr;
    for (const QString &group : m_group.split(u';', Qt::SkipEmptyParts)) {
        const QStringList corners = group.split(u',');
        if (corners.size() != 4)
            continue;
        const int r1 = Ks::integerValue(corners[0]);
        const int c1 = Ks::integerValue(corners[1]);
        const int r2 = std::min(Ks::integerValue(corners[2]), m_rows);
        const int c2 = std::min(Ks::integerValue(corners[3]), m_cols);
        if (row >= r1 && row <= r2 && col >= c1 && col <= c2)
            return cellWithRow(r1, c1);
    }
    const bool wellInside
        = point.y() >= top + 1 && point.y() <= bottom - 1 && point.x() >= left + 1 && point.x() <= right - 1;
    return wellInside ? cellWithRow(row, col) : nullptr;
}

QList<KsPrintedObject *> KsTable::cellList() const
{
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
            if (!cellWithRow(row, col))
                addCell(emptyCell(), row, col);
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
    if (table)
        table->placeReadCells();
    return table;
}

void KsTable::placeReadCells()
{
    std::vector<std::unique_ptr<KsText>> read = std::move(m_readCells);
    m_readCells.clear();
    for (int row = 1; row <= m_rows; ++row) {
        for (int col = 1; col <= m_cols; ++col) {
            const std::size_t index = std::size_t((row - 1) * m_cols + (col - 1));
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
