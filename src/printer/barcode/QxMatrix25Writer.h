#pragma once

#include "printer/barcode/QxOneDimensionalCodeWriter.h"

// Matrix 2 of 5 of up to 80 digits: the elements of a digit alternate bar and space, and a narrow space
// follows; 8n + 17 modules for n digits.
class QxMatrix25Writer : public QxOneDimensionalCodeWriter
{
public:
    [[nodiscard]] QxEncodedRow encode(const QString &text) const override;
};
