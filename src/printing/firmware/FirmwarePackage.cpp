/*
 * Turns the bytes of a package file into ready packets, or into the reason why there are none. The
 * text is decoded as a whole, then readLine passes each line to the header or the data reader,
 * which both add to one Reading. The first line that fails ends the read, so a caller gets a whole
 * package or nothing.
 */
#include "printing/firmware/FirmwarePackage.h"

#include "base/foundation/StringFormat.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

constexpr char packetStart = char(0x1F);
constexpr char packetEnd = char(0x88);
// ":" and two bytes at least.
constexpr qsizetype shortestDataLine = 5;

struct Reading
{
    Ks::FirmwarePackage package;
    QString hardwareFlags;
};

enum class LineResult { Read, Malformed, WrongPrinter };

LineResult readHeader(const QString &text, Reading &reading)
{
    QString key;
    QString value;
    Ks::toKeyValueWithString(text, &key, &value);
    if (key.compare(u"Software"_s, Qt::CaseInsensitive) == 0) {
        reading.package.expectedVersion = value;
    } else if (key.compare(u"Hardware"_s, Qt::CaseInsensitive) == 0) {
        if (value.size() < 2)
            return LineResult::Malformed;
        // The first two characters are cut off without a look at them: "0x1234" matches the flags
        // "1234".
        if (value.mid(2) != reading.hardwareFlags)
            return LineResult::WrongPrinter;
    }
    return LineResult::Read;
}

LineResult readData(const QString &line, Reading &reading)
{
    // ":" and whole pairs make an odd length: ":1B40" has 5 characters and becomes the packet 1F
    // 1B 40 88, which adds 4 to the total.
    if (line.size() < shortestDataLine || line.size() % 2 == 0)
        return LineResult::Malformed;
    const std::optional<QByteArray> bytes = Ks::fromHexString(line.mid(1));
    if (!bytes)
        return LineResult::Malformed;
    const QByteArray packet = packetStart + *bytes + packetEnd;
    reading.package.packets.append(packet);
    reading.package.total += packet.size();
    return LineResult::Read;
}

LineResult readLine(const QString &raw, Reading &reading)
{
    // Spaces and tabs only: a line break inside a line is part of its text.
    const QString line = Qx::withoutSpace(raw);
    if (line.isEmpty())
        return LineResult::Read;
    if (line.front() == u'*')
        return readHeader(line.mid(1), reading);
    if (line.front() == u':')
        return readData(line, reading);
    // A line with another first character is skipped without an error.
    return LineResult::Read;
}

} // namespace

namespace Ks {

void toKeyValueWithString(const QString &text, QString *key, QString *value)
{
    const qsizetype equals = text.indexOf(u'=');
    *key = (equals < 0 ? text : text.left(equals)).trimmed();
    *value = equals < 0 ? QString() : text.mid(equals + 1).trimmed();
}

std::optional<QByteArray> fromHexString(const QString &text)
{
    if (text.isEmpty() || text.size() % 2 != 0)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(text.size() / 2);
    for (qsizetype i = 0; i < text.size(); i += 2) {
        const int high = Qx::hexDigitValue(text.at(i));
        const int low = Qx::hexDigitValue(text.at(i + 1));
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.append(char(high * 16 + low));
    }
    return bytes;
}

FirmwarePackageRead readFirmwarePackage(const QByteArray &data, const QString &hardwareFlags)
{
    QStringDecoder decoder("GB18030");
    const QString text = decoder.decode(data);
    // A Qt build without a converter for this encoding leaves the decoder invalid; that ends here
    // just like undecodable text.
    if (decoder.hasError() || !decoder.isValid())
        return {};
    Reading reading { .package = {}, .hardwareFlags = hardwareFlags };
    // The piece after a final CR LF is empty, and readLine lets it pass.
    for (const QString &line : text.split(u"\r\n"_s)) {
        switch (readLine(line, reading)) {
        case LineResult::Read:
            break;
        case LineResult::Malformed:
            return {};
        case LineResult::WrongPrinter:
            return { .package = std::nullopt, .error = FirmwarePackageError::WrongPrinter };
        }
    }
    // Nothing to send, or nothing to check the restarted printer against, is no update.
    if (reading.package.packets.isEmpty() || reading.package.expectedVersion.isEmpty())
        return {};
    // The error has no meaning once a package is present, so callers test the package first.
    return { .package = std::move(reading.package), .error = FirmwarePackageError::Malformed };
}

} // namespace Ks
