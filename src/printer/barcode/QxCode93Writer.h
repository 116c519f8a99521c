#pragma once

#include "printer/barcode/QxOneDimensionalCodeWriter.h"

// Code 93 with full ASCII: characters outside its own set of 43 travel as one of four shift characters and a
// letter; two check characters follow. Nine modules a character between the start and stop patterns.
class QxCode93Writer : public QxOneDimensionalCodeWriter
{
public:
    [[nodiscard]] QxEncodedRow encode(const QString &text) const override;
    // The row of a list of run widths ("131112" ...), bar first.
    static std::vector<bool> toPattern(const QString &widths);
};
