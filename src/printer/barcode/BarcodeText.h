#pragma once

#include "printer/barcode/EncodeMode.h"

#include <QString>

// The text rules between what a user typed (or a data column holds) and what a symbology can encode.
// Plain functions on values, callable from any thread.
namespace Qx {

// The text that the symbology shows and encodes: the mode's default for an empty text, digits only where the
// symbology takes only digits, padded with leading zeros or cut to a fixed length, the check digit, start and
// stop characters, and "?" or "0" for characters the symbology cannot carry. Every input gives a text; a mode
// outside 20 to 34 leaves it unchanged (an empty one becomes "1234567890").
QString barcodeTextWithString(const QString &text, EncodeMode encodeMode);

// What of such a text goes to the encoder: Code 39 texts of three or more characters lose the "*" at either
// end, which the symbol draws as its start and stop patterns anyway. Minimum widths are measured on this text.
QString barcodeEncodedText(const QString &barcodeText, EncodeMode encodeMode);

} // namespace Qx
