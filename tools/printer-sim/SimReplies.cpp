#include "SimReplies.h"

#include "SimWire.h"

#include <QStringEncoder>

#include <cmath>

namespace {

using Payload = std::optional<QByteArray>;
using Builder = Payload (*)(const QByteArray &query, const KsSimReplyContext &context);

QByteArray byte(int value)
{
    return QByteArray(1, char(value & 0xFF));
}

QByteArray bytesOf(const QList<int> &values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

// Names travel in GB 18030 with one trailing byte that the reader drops.
QByteArray nameText(const QString &name)
{
    QStringEncoder encoder("GB18030");
    return QByteArray(encoder.encode(name)) + '\0';
}

QByteArray generalFlags(const KsSimPrinterConfig &config)
{
    const int flags
        = (config.canSetGenflags ? 0 : 0x02) | (config.autoOutPage ? 0x04 : 0) | (config.hintVoice ? 0 : 0x08);
    return QByteArray(2, '\0') + byte(flags) + QByteArray(1, '\0');
}

QByteArray powerOrTemperature(int kind, const KsSimPrinterConfig &config)
{
    if (kind == 1)
        return byte(1) + QByteArray(6, '\0') + KsSim::bigEndian16(int(std::lround(config.power * 100)));
    return byte(2) + KsSim::bigEndian16(int(std::lround(config.temperature * 10)));
}

Payload identity(const QByteArray &query, const KsSimPrinterConfig &config)
{
    if (query.size() != 1)
        return std::nullopt;
    if (quint8(query.at(0)) == 0x0A)
        return byte(0x0A) + config.mcu;
    if (quint8(query.at(0)) == 0x11)
        return byte(0x11) + config.shipTime.toLatin1();
    return std::nullopt;
}

struct Row
{
    quint8 command;
    Builder build;
};

// The order is the order of the commands.
const Row replies[] = {
    { 0x42, [](const QByteArray &, const KsSimReplyContext &c) -> Payload { return byte(c.config.gapType); } },
    { 0x43, [](const QByteArray &, const KsSimReplyContext &c) -> Payload { return byte(c.config.darkness - 1); } },
    { 0x44, [](const QByteArray &, const KsSimReplyContext &c) -> Payload { return byte(c.config.speed - 1); } },
    { 0x45,
        [](const QByteArray &, const KsSimReplyContext &c) -> Payload {
            return KsSim::markedValue(c.config.gapLength);
        } },
    { 0x47, [](const QByteArray &, const KsSimReplyContext &c) -> Payload { return byte(c.config.motorMode); } },
    { 0x48,
        [](const QByteArray &, const KsSimReplyContext &c) -> Payload {
            return KsSim::markedValue(c.config.powerOffMinutes);
        } },
    { 0x4D, [](const QByteArray &, const KsSimReplyContext &c) -> Payload { return generalFlags(c.config); } },
    { 0x52, [](const QByteArray &, const KsSimReplyContext &c) -> Payload { return bytesOf(c.config.gapTypes); } },
    { 0x57, [](const QByteArray &, const KsSimReplyContext &c) -> Payload { return bytesOf(c.config.motorModes); } },
    { 0x70, [](const QByteArray &, const KsSimReplyContext &c) -> Payload { return byte(c.status); } },
    { 0x71,
        [](const QByteArray &, const KsSimReplyContext &c) -> Payload {
            return c.config.dpi < 256 ? byte(c.config.dpi) : KsSim::bigEndian16(c.config.dpi);
        } },
    { 0x72,
        [](const QByteArray &, const KsSimReplyContext &c) -> Payload {
            return KsSim::bigEndian16(c.config.headWidth);
        } },
    { 0x73,
        [](const QByteArray &, const KsSimReplyContext &c) -> Payload {
            return KsSim::bigEndian32(c.config.workLines) + KsSim::bigEndian32(c.config.printLines)
                + KsSim::bigEndian32(c.config.nullLines) + KsSim::bigEndian32(c.config.printPages);
        } },
    { 0x77,
        [](const QByteArray &, const KsSimReplyContext &c) -> Payload {
            return KsSim::ebv(std::clamp(c.freeBytes / 500, 0, KsSim::ebvMax));
        } },
    { 0x78, [](const QByteArray &, const KsSimReplyContext &c) -> Payload { return byte(c.config.deviceType); } },
    { 0x79, [](const QByteArray &, const KsSimReplyContext &c) -> Payload { return nameText(c.config.name); } },
    { 0x7A, [](const QByteArray &, const KsSimReplyContext &c) -> Payload { return byte(c.config.hardVersion); } },
    { 0x7C,
        [](const QByteArray &, const KsSimReplyContext &c) -> Payload {
            return c.config.softVersion.toUtf8() + '\0';
        } },
    { 0x7D,
        [](const QByteArray &, const KsSimReplyContext &c) -> Payload {
            return byte(0) + QByteArray(reinterpret_cast<const char *>(c.config.mac.data()), 6);
        } },
    { 0x7F, [](const QByteArray &, const KsSimReplyContext &c) -> Payload { return c.config.debug; } },
    // Written before and after the identity queries; the printer takes it without a word.
    { 0x80, [](const QByteArray &, const KsSimReplyContext &) -> Payload { return std::nullopt; } },
    { 0x81, [](const QByteArray &, const KsSimReplyContext &c) -> Payload { return nameText(c.config.maker); } },
    { 0x84,
        [](const QByteArray &, const KsSimReplyContext &c) -> Payload {
            return KsSim::bigEndian32(c.config.hardwareFlags) + KsSim::bigEndian32(c.config.softwareFlags);
        } },
    { 0x88,
        [](const QByteArray &query, const KsSimReplyContext &c) -> Payload {
            if (query.size() != 1 || (query.at(0) != 1 && query.at(0) != 2))
                return std::nullopt;
            return powerOrTemperature(query.at(0), c.config);
        } },
    { 0x9F, [](const QByteArray &query, const KsSimReplyContext &c) -> Payload { return identity(query, c.config); } },
};

const Row *rowFor(quint8 command)
{
    for (const Row &row : replies) {
        if (row.command == command)
            return &row;
    }
    return nullptr;
}

} // namespace

namespace KsSim {

bool isQuery(quint8 command)
{
    return rowFor(command) != nullptr;
}

std::optional<QByteArray> replyTo(quint8 command, const QByteArray &payload, const KsSimReplyContext &context)
{
    const Row *row = rowFor(command);
    if (!row)
        return std::nullopt;
    const Payload reply = row->build(payload, context);
    if (!reply)
        return std::nullopt;
    return frame(command, *reply);
}

QByteArray markedValue(int value)
{
    if (value < 0xC0)
        return byte(value);
    if (value < 0x4000)
        return bigEndian16(0xC000 | value);
    return byte(0xC0 | ((value >> 16) & 0x3F)) + bigEndian16(value & 0xFFFF);
}

} // namespace KsSim
