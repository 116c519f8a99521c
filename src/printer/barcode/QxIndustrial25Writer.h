#pragma once

#include "printer/barcode/QxOneDimensionalCodeWriter.h"

// Industrial 2 of 5 of up to 45 digits: every element of a digit is a bar, each followed by a narrow space;
// 12n + 15 modules for n digits.
class QxIndustrial25Writer : public QxOneDimensionalCodeWriter
{
public:
    [[nodiscard]] QxEncodedRow encode(const QString &text) const override;
};
