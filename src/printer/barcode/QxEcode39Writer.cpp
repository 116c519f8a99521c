/*
 * Expands the text to full-ASCII pairs and passes the result to the library's Code 39 writer.
 */
#include "printer/barcode/QxEcode39Writer.h"

#include "printer/barcode/FullAscii.h"

namespace {

// Code 39 carries "-" and "." as themselves.
const Qx::FullAscii::Shifts shifts { u'$', u'%', u'/', u'+', u"-." };

} // namespace

QxEcode39Writer::QxEcode39Writer()
    : QxLibraryCodeWriter(ZXing::BarcodeFormat::Code39)
{ }

QxEncodedRow QxEcode39Writer::encode(const QString &text) const
{
    // The library's limit counts the expanded text: 41 lower-case letters become 82 characters and
    // no longer fit.
    const std::optional<QString> expanded = Qx::FullAscii::expand(text, shifts);
    if (!expanded)
        return QxEncodedRow::failure(Qx::FullAscii::error(text));
    return QxLibraryCodeWriter::encode(*expanded);
}
