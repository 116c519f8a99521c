/*
 * Copies elements by a table: the source's class name selects a row, the row's maker builds a
 * default element, and its keys are carried over as Qt properties. Fields common to all kinds are
 * set directly, and a table's cells go through duplicate one by one. copy builds on duplicate,
 * then shifts the result and advances the source's counter.
 */
#include "document/elements/KsElementCopy.h"

#include "document/elements/KsBarcode.h"
#include "document/elements/KsImage.h"
#include "document/elements/KsLine.h"
#include "document/elements/KsLogo.h"
#include "document/elements/KsPDF417.h"
#include "document/elements/KsQRCode.h"
#include "document/elements/KsRectangle.h"
#include "document/elements/KsTable.h"
#include "document/elements/KsText.h"
#include "document/elements/KsTime.h"

#include <QStringList>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct CopyRow
{
    const char *className;
    std::function<std::unique_ptr<KsRectObject>()> make;
    // In the order they are set; the copy is not observing yet, so the order has no reactions.
    QStringList keys;
};

template<class T> std::unique_ptr<KsRectObject> make()
{
    return std::make_unique<T>();
}

// The length is listed although the serial rule could derive it, because that rule runs as a
// reaction and a copy has none yet.
const QStringList serialKeys {
    u"content"_s,
    u"contentType"_s,
    u"degreeOffset"_s,
    u"degreeLength"_s,
    u"dataColumn"_s,
};
const QStringList fontKeys {
    u"fontName"_s,
    u"fontHeight"_s,
    u"fontStyle"_s,
    u"verAlignment"_s,
    u"horAlignment"_s,
};

// A date and time element takes no content kind, spacing or wrapping: its own defaults stand.
const std::vector<CopyRow> &copyRows()
{
    // Built once on first use and never changed, so the row pointers that rowFor hands out stay
    // valid.
    static const std::vector<CopyRow> rows {
        { "KsText", make<KsText>,
            serialKeys + fontKeys
                + QStringList { u"charSpace"_s, u"lineSpace"_s, u"isAutoReturn"_s, u"isAutoHeight"_s } },
        { "KsTime", make<KsTime>,
            QStringList { u"content"_s } + fontKeys
                + QStringList { u"dateFormat"_s, u"timeFormat"_s, u"dateOffset"_s } },
        { "KsBarcode", make<KsBarcode>,
            serialKeys
                + QStringList { u"fontName"_s, u"fontHeight"_s, u"horAlignment"_s, u"fontStyle"_s, u"encodeMode"_s,
                    u"textFlag"_s, u"isHideStartAndStop"_s } },
        { "KsQRCode", make<KsQRCode>, serialKeys + QStringList { u"zoneSize"_s, u"eccLevel"_s } },
        { "KsPDF417", make<KsPDF417>, serialKeys },
        { "KsImage", make<KsImage>,
            { u"content"_s, u"contentType"_s, u"dataColumn"_s, u"colorMode"_s, u"threshold"_s, u"isTile"_s } },
        { "KsLogo", make<KsLogo>, { u"content"_s, u"contentType"_s, u"dataColumn"_s, u"colorMode"_s, u"isTile"_s } },
        { "KsLine", make<KsLine>, { u"lineType"_s, u"dashGap"_s } },
        { "KsRectangle", make<KsRectangle>, { u"rectangleType"_s, u"lineWidth"_s, u"cornerWidth"_s, u"isFilled"_s } },
        { "KsTable", make<KsTable>,
            { u"lineWidth"_s, u"rows"_s, u"cols"_s, u"rowHeight"_s, u"colWidth"_s, u"group"_s } },
    };
    return rows;
}

const CopyRow *rowFor(const KsRectObject &source)
{
    // The exact class name decides. A subclass without its own row finds nothing, instead of being
    // copied as its base class and losing its own fields.
    const QByteArray name = source.metaObject()->className();
    for (const CopyRow &row : copyRows()) {
        if (name == row.className)
            return &row;
    }
    return nullptr;
}

// Every cell, also those the grid has shrunk away from, so that they come back when the copy grows again.
void copyCells(const KsTable &source, KsTable &copy)
{
    for (KsPrintedObject *object : source.cellList()) {
        const auto *cell = static_cast<const KsText *>(object);
        std::unique_ptr<KsRectObject> cellCopy = KsElementCopy::duplicate(*cell);
        // Ownership moves from the base pointer to a KsText pointer, as addCell is given a text.
        // The unchecked casts rely on each cell being a KsText, whose copy is of the same kind.
        std::unique_ptr<KsText> owned(static_cast<KsText *>(cellCopy.release()));
        // A cell is part of its table while the table is.
        owned->setIsCreated(cell->isCreated());
        copy.addCell(std::move(owned), cell->row(), cell->col());
    }
}

} // namespace

std::unique_ptr<KsRectObject> KsElementCopy::duplicate(const KsRectObject &source)
{
    const CopyRow *row = rowFor(source);
    // A kind that the table does not list has no copy; callers get null.
    if (!row)
        return nullptr;
    std::unique_ptr<KsRectObject> copy = row->make();
    copy->setIsCreated(false);
    copy->setIsLocked(false);
    copy->setIsPrinted(source.isPrinted());
    copy->setOrientation(source.orientation());
    copy->setRect(source.rect());
    // Starts from the source's frame, not from the source's own tran rect.
    copy->setTranRect(source.rect());
    for (const QString &key : row->keys) {
        const QByteArray name = key.toLatin1();
        // Each key must match a declared property by name. Qt reports no error for an unknown one:
        // reading it gives an invalid value, and the field would silently keep its default. A new
        // property of an element therefore needs its key in the table to be copied.
        copy->setProperty(name.constData(), source.property(name.constData()));
    }
    copy->copyUnknownPropertys(source);
    if (const auto *table = qobject_cast<const KsTable *>(&source))
        copyCells(*table, static_cast<KsTable &>(*copy));
    return copy;
}

std::unique_ptr<KsRectObject> KsElementCopy::copy(KsRectObject &source)
{
    std::unique_ptr<KsRectObject> copy = duplicate(source);
    // Returns before the counter moves, so a failed copy leaves the source unchanged.
    if (!copy)
        return nullptr;
    // The shift is measured from the source, and the growing counter keeps repeated copies apart.
    // With the counter at 2, the first copy lies 2 mm right and 3 mm down, and the next one 4 and
    // 5.
    const double offset = source.rectOffset();
    KsRect rect = source.rect();
    rect.x += offset;
    rect.y += offset + 1;
    copy->setRect(rect);
    copy->setTranRect(rect);
    source.setRectOffset(source.rectOffset() + 2);
    return copy;
}
