/*
 * Measures the lines in one font loaded from a fixed path, makes a white image wide enough for the
 * longest, and paints them from top to bottom.
 */
#include "support/KsTextPicture.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

using namespace Qt::StringLiterals;

QImage ksTextPicture(const QStringList &lines)
{
    // Being static, the font is registered once per process; a failed load is remembered too, and
    // leaves the family list empty.
    static const int id = QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"_s);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return {};
    QFont font(families.first());
    font.setPixelSize(48);
    const QFontMetrics metrics(font);
    const int margin = 40;
    const int lineHeight = metrics.height() * 2;
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    QImage picture(width + 2 * margin, int(lines.size()) * lineHeight + 2 * margin, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    // drawText() places the baseline, so the ascent is added to keep the first line's top at the
    // margin.
    for (qsizetype index = 0; index < lines.size(); ++index)
        painter.drawText(margin, margin + int(index) * lineHeight + metrics.ascent(), lines.at(index));
    return picture;
}
