/*
 * Finds the class for a child element by looking its name up in a fixed table of readers, then
 * lets that class read it and returns the result as a base pointer.
 */
#include "document/file/KsElementKinds.h"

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

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

using Reader = std::function<std::unique_ptr<KsPrintedObject>(QxXMLElement &, const KsFormContext &)>;

template<class T> Reader readerOf()
{
    return [](QxXMLElement &element, const KsFormContext &context) -> std::unique_ptr<KsPrintedObject> {
        return T::initWithElement(element, context);
    };
}

const QHash<QString, Reader> &readers()
{
    // Keys match by exact case and must equal the name that the class's form writes, or a saved
    // element would not be found again.
    static const QHash<QString, Reader> table {
        { u"Text"_s, readerOf<KsText>() },
        { u"Barcode"_s, readerOf<KsBarcode>() },
        { u"Qrcode"_s, readerOf<KsQRCode>() },
        { u"Pdf417"_s, readerOf<KsPDF417>() },
        { u"Image"_s, readerOf<KsImage>() },
        { u"Logo"_s, readerOf<KsLogo>() },
        { u"Line"_s, readerOf<KsLine>() },
        { u"Rectangle"_s, readerOf<KsRectangle>() },
        { u"Table"_s, readerOf<KsTable>() },
        { u"Time"_s, readerOf<KsTime>() },
    };
    return table;
}

} // namespace

KsElementKinds::Read KsElementKinds::elementWithElement(QxXMLElement &element, const KsFormContext &context)
{
    const auto reader = readers().constFind(element.name());
    // Returns before the element is touched, so the caller still has an unknown child whole.
    if (reader == readers().cend())
        return {};
    // A refused value gives a null element with isKnown true, as for a Time whose dateOffset is
    // 1000001.
    return { true, (*reader)(element, context) };
}
