#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The reader of firmware package files, as plain functions. A package is text in GB 18030, lines separated
// by CR LF: header lines "*key=value" and data lines ":" followed by pairs of hexadecimal digits, each data
// line one command packet for the printer.
namespace Ks {

// A package read for one printer: its packets in file order, their total length and the version the
// printer must report after the update.
struct FirmwarePackage
{
    QList<QByteArray> packets;
    qint64 total = 0;
    QString expectedVersion;
};

enum class FirmwarePackageError {
    Malformed, // not text, a data line of the wrong shape or not hexadecimal, nothing to send, no version
    WrongPrinter, // the package's hardware line names another printer
};

struct FirmwarePackageRead
{
    std::optional<FirmwarePackage> package;
    FirmwarePackageError error = FirmwarePackageError::Malformed;
};

// Splits a header's text after "*" at its first "=", key and value trimmed of white space; without "=" the
// whole text is the key and the value is empty.
void toKeyValueWithString(const QString &text, QString *key, QString *value);

// One byte for each pair of hexadecimal digits; nothing for empty text, an odd length or a character that is
// not a hexadecimal digit.
std::optional<QByteArray> fromHexString(const QString &text);

// Reads the whole package for a printer with these hardware flags. Keys compare without regard to case:
// "Software" gives the expected version, "Hardware" (less its first two characters, such as "0x") must equal
// the printer's flags exactly, every other key has no effect. A data line becomes 0x1F, its bytes, 0x88.
FirmwarePackageRead readFirmwarePackage(const QByteArray &data, const QString &hardwareFlags);

} // namespace Ks
