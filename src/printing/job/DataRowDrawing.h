#pragma once

#include <QRectF>
#include <QStringList>

class QPainter;

namespace Ks {

// Width of the row-number column.
inline constexpr qreal dataRowNumberWidth = 48;

// Draws one row of a data sheet as a strip of bordered cells: the row number ("行号" for the title row, 0),
// then one cell per column. A cell whose text names a PNG or JPEG picture in Documents/Local shows the
// picture; any other text, and a picture that cannot be read, is drawn as text, centred on the title row.
void drawDataRow(QPainter &painter, const QRectF &frame, int number, const QStringList &cells);

} // namespace Ks
