#pragma once

#include "printer/barcode/QxLibraryCodeWriter.h"

// Extended Code 39: every character of 0 to 127 becomes its full-ASCII pair (or stays itself), and the
// library's Code 39 writer draws the result, which it limits to 80 characters.
class QxEcode39Writer : public QxLibraryCodeWriter
{
public:
    QxEcode39Writer();
    [[nodiscard]] QxEncodedRow encode(const QString &text) const override;
};
