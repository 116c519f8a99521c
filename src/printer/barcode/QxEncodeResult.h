#pragma once

#include <QString>

#include <ZXing/BitMatrix.h>
#include <optional>
#include <vector>

// What a writer gives back: the bit matrix of the symbol, or the message of the failure that ended the
// encoding (never a partial matrix). A value owned by the caller.
struct QxEncodeResult
{
    std::optional<ZXing::BitMatrix> matrix;
    QString error;

    static QxEncodeResult failure(const QString &message) { return { std::nullopt, message }; }
    bool isValid() const { return matrix.has_value(); }
};

// One row of modules, true for a bar, or the message of the failure.
struct QxEncodedRow
{
    std::vector<bool> modules;
    QString error;

    static QxEncodedRow failure(const QString &message) { return { {}, message }; }
    bool isValid() const { return error.isEmpty(); }
};
