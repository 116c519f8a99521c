/*
 * Joins two sources for each drawing, taken in name order: the anchors in its XML give a cell and
 * a relationship id, and its .rels part turns that id into a media file. The media file is then
 * moved and its new name written into the cell. This has to run after the worksheets are read,
 * since only they tell which sheet a drawing belongs to.
 */
#include "base/spreadsheet/XlsxPictures.h"

#include "base/foundation/FileOperations.h"
#include "base/foundation/PlainFileName.h"
#include "base/spreadsheet/XlsxPart.h"
#include "base/spreadsheet/XlsxRelationships.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// One picture met in a drawing: its top-left cell, from 1, and its relationship id.
struct QxExcelImage
{
    // Zero means that no position was found; readImages drops such a picture.
    int row = 0;
    int col = 0;
    QString rId;
};

// Drawings count from 0, so "4" gives 5. Negative or unreadable text gives 1, and the upper bound
// keeps the added 1 from overflowing.
int oneBased(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::clamp(value, 0, 1 << 24) + 1 : 1;
}

// The first embedded id wins. The reader ends on the end of "pic", as readAnchor's loop needs.
QString blipId(QXmlStreamReader &xml)
{
    QString id;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"blipFill") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"blip" && id.isEmpty())
                    id = XlsxRelationships::relationshipAttribute(xml.attributes(), u"embed");
                xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return id;
}

QxExcelImage readAnchor(QXmlStreamReader &xml)
{
    QxExcelImage image;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"from") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"col")
                    image.col = oneBased(xml.readElementText(QXmlStreamReader::SkipChildElements));
                else if (xml.name() == u"row")
                    image.row = oneBased(xml.readElementText(QXmlStreamReader::SkipChildElements));
                else
                    xml.skipCurrentElement();
            }
        } else if (xml.name() == u"pic" && image.rId.isEmpty()) {
            image.rId = blipId(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    return image;
}

// Anchors that hold a chart or a shape have no picture and leave their cells alone.
QList<QxExcelImage> readImages(const QString &path)
{
    QList<QxExcelImage> images;
    // Damage is ignored here: the pictures met before it are kept and the load does not fail for
    // it.
    std::ignore = XlsxPart::forEachRootChild(path, [&](QXmlStreamReader &xml) {
        // Matches oneCellAnchor and twoCellAnchor; an absoluteAnchor names no cell.
        if (!xml.name().contains(u"CellAnchor")) {
            xml.skipCurrentElement();
            return;
        }
        QxExcelImage image = readAnchor(xml);
        if (!image.rId.isEmpty() && image.col > 0 && image.row > 0)
            images.append(std::move(image));
    });
    return images;
}

} // namespace

void XlsxPictures::place(const QString &folder, const QHash<QString, int> &sheetOfDrawing, const QString &imageFolder,
    SheetDictionary &dictionary)
{
    const QDir drawings(folder + u"/xl/drawings"_s);
    if (!drawings.exists())
        return;
    // A folder "labels" and a media file "image1.png" give "labels.xlsx.image1.png".
    const QString workbookName = QFileInfo(folder).fileName() + u".xlsx"_s;
    const QStringList files = drawings.entryList(QDir::Files, QDir::Name);
    for (const QString &drawing : files) {
        if (QFileInfo(drawing).suffix().compare(u"xml"_s, Qt::CaseInsensitive) != 0)
            continue;
        const QHash<QString, QString> media
            = XlsxRelationships::read(drawings.filePath(u"_rels/"_s + drawing + u".rels"_s));
        const int sheet = sheetOfDrawing.value(drawing, 0);
        const QList<QxExcelImage> images = readImages(drawings.filePath(drawing));
        for (const QxExcelImage &image : images) {
            // The name comes from the workbook and becomes part of two paths, hence the check
            // before the move.
            const QString mediaName = XlsxRelationships::lastPathComponent(media.value(image.rId));
            const QString pictureName = workbookName + u'.' + mediaName;
            if (!Qx::isPlainFileName(mediaName) || !Qx::isPlainFileName(pictureName))
                continue;
            // An older picture of that name, from the same workbook read before, is replaced.
            if (!imageFolder.isEmpty())
                std::ignore
                    = Qx::moveFileToPath(folder + u"/xl/media/"_s + mediaName, imageFolder + u'/' + pictureName);
            // Written whatever the move gave, so a second anchor on a media file that has already
            // moved still names it.
            dictionary.setCellText(sheet, image.col, image.row, pictureName);
        }
    }
}
