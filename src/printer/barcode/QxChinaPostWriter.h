#pragma once

#include "printer/barcode/QxOneDimensionalCodeWriter.h"

// The postal 2 of 5 of China, up to 80 digits: digits as in Matrix 2 of 5 between its own start and stop
// patterns; 8n + 8 modules for n digits.
class QxChinaPostWriter : public QxOneDimensionalCodeWriter
{
public:
    [[nodiscard]] QxEncodedRow encode(const QString &text) const override;
};
