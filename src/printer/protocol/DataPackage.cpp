/*
 * Frames commands and payloads as printer packets, either with a checksum or in a short form with
 * a fixed trailer. The checksummed form reads its start byte from a process-wide setting while
 * framing, so a later change leaves packets already built as they were.
 */
#include "printer/protocol/DataPackage.h"

#include "base/foundation/ByteAccess.h"

#include <atomic>

namespace {

constexpr quint8 newPackageStart = 0x1F;
constexpr quint8 oldPackageStart = 0xAA;
constexpr quint8 shortFormTrailer = 0x88;
// A length from here on takes two bytes.
constexpr int twoByteEbv = 0xC0;

std::atomic<quint8> packageStart { newPackageStart };

} // namespace

void DataPackage::setNewPackageStart()
{
    packageStart = newPackageStart;
}

void DataPackage::setOldPackageStart()
{
    packageStart = oldPackageStart;
}

bool DataPackage::isNewPackageStart()
{
    return packageStart == newPackageStart;
}

QByteArray DataPackage::ebv(quint16 value)
{
    // A first byte from 0xC0 up marks the two-byte form, leaving 14 bits for the value: 300
    // (0x012C) becomes C1 2C, and 0x3FFF is the largest that fits.
    if (value < twoByteEbv)
        return QByteArray(1, char(value));
    const char bytes[] = { char(twoByteEbv | ((value >> 8) & 0x3F)), char(value & 0xFF) };
    return QByteArray(bytes, 2);
}

int DataPackage::pushEBV(QByteArray &data, int offset, quint16 value)
{
    const QByteArray form = ebv(value);
    if (data.size() < offset + form.size())
        data.resize(offset + form.size(), '\0');
    data.replace(offset, form.size(), form);
    return offset + int(form.size());
}

quint8 DataPackage::calcCRC(const QByteArray &data, int start, int end)
{
    quint8 sum = 0;
    for (int index = start; index < end; ++index)
        sum += Qx::byteOnIndex(data, index);
    return sum ^ 0xFF;
}

QByteArray DataPackage::shortPacket(quint8 command, const QByteArray &payload)
{
    QByteArray packet;
    packet.reserve(payload.size() + 4);
    // The start byte ignores the setting, and the length is one raw byte, so a payload may hold at
    // most 255 bytes.
    packet.append(char(newPackageStart)).append(char(command)).append(char(payload.size()));
    packet.append(payload).append(char(shortFormTrailer));
    return packet;
}

DataPackage::DataPackage(quint8 cmd, QByteArray data)
    : mCMD(cmd)
    , mData(std::move(data))
{ }

DataPackage::DataPackage(quint8 cmd, quint16 value, bool isEBV)
    : mCMD(cmd)
{
    if (isEBV)
        mData = ebv(value);
    else {
        const char bytes[] = { char(value >> 8), char(value & 0xFF) };
        mData = QByteArray(bytes, 2);
    }
}

int DataPackage::getDataLen() const
{
    return int(mData.size());
}

int DataPackage::getPackageLen() const
{
    // Command 0 stands for a bare payload without a frame, as in toData().
    if (mCMD == 0)
        return getDataLen();
    return getDataLen() + (getDataLen() < twoByteEbv ? 4 : 5);
}

QByteArray DataPackage::toData() const
{
    if (mCMD == 0)
        return mData;
    QByteArray packet;
    packet.reserve(getPackageLen());
    packet.append(char(packageStart.load())).append(char(mCMD));
    packet.append(ebv(quint16(mData.size()))).append(mData);
    // The sum skips the start byte: command 0x22 with payload C1 2B adds 22 + 02 + C1 + 2B =
    // 0x110, keeps 0x10 and appends its complement, EF.
    packet.append(char(calcCRC(packet, 1, int(packet.size()))));
    return packet;
}
