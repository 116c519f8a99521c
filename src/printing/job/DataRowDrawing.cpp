#include "printing/job/DataRowDrawing.h"

#include "base/foundation/FilePath.h"
#include "base/foundation/ImageCache.h"
#include "base/foundation/PlainFileName.h"
#include "base/foundation/QxLanguage.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace Ks {

namespace {

// A cell's picture: only a plain file name of a PNG or JPEG in Local, never a path.
QImage cellPicture(const QString &text)
{
    const QString extension = Qx::fileExtensionWithoutPoint(text).toLower();
    if ((extension != u"png"_s && extension != u"jpg"_s) || !Qx::isPlainFileName(text))
        return {};
    return Qx::imageWithName(text, Qx::fullDocumentPath(u"Local"_s), 0, 0);
}

void drawText(QPainter &painter, const QRectF &box, const QString &text, Qt::Alignment alignment)
{
    QFont font = painter.font();
    font.setPixelSize(15);
    // Shrunk to fit the box, down to a tenth.
    for (double scale = 1.0; scale >= 0.1; scale -= 0.1) {
        font.setPixelSize(std::max(1, int(15 * scale)));
        const QRectF needed
            = QFontMetricsF(font).boundingRect(box, int(alignment | Qt::AlignVCenter | Qt::TextWrapAnywhere), text);
        if (needed.height() <= box.height() && needed.width() <= box.width() + 0.5)
            break;
    }
    painter.setFont(font);
    painter.drawText(box, int(alignment | Qt::AlignVCenter | Qt::TextWrapAnywhere), text);
}

} // namespace

void drawDataRow(QPainter &painter, const QRectF &frame, int number, const QStringList &cells)
{
    painter.save();
    painter.setPen(QPen(painter.pen().color(), 0.5));
    const QRectF numberBox(frame.x(), frame.y(), dataRowNumberWidth, frame.height());
    painter.drawRect(numberBox);
    const QString numberText
        = number == 0 ? QxLanguage::stringForKey(u"行号"_s, u"KsCommon"_s) : QString::number(number);
    drawText(painter, numberBox.adjusted(4, 2, -4, -2), numberText, Qt::AlignHCenter);
    if (!cells.isEmpty()) {
        const qreal width = (frame.width() - dataRowNumberWidth) / qreal(cells.size());
        for (qsizetype k = 0; k < cells.size(); ++k) {
            const QRectF border(frame.x() + dataRowNumberWidth + width * qreal(k), frame.y(), width, frame.height());
            painter.drawRect(border);
            const QString &text = cells.at(k);
            if (text.isEmpty())
                continue;
            const QRectF content = border.adjusted(4, 2, -4, -2);
            const QImage picture = cellPicture(text);
            if (!picture.isNull()) {
                const QSizeF size = QSizeF(picture.size()).scaled(content.size(), Qt::KeepAspectRatio);
                QRectF place(QPointF(), size);
                place.moveCenter(content.center());
                painter.drawImage(place, picture);
            } else {
                drawText(painter, content, text, number == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
            }
        }
    }
    painter.restore();
}

} // namespace Ks
