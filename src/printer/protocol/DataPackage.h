#pragma once

#include <QByteArray>

// One framed printer command packet: start byte, command, payload length in the EBV form, payload and checksum.
// The page packer builds its framed line packets with it; a packet of command 0 is raw data, its payload alone.
// A value; the start byte is one setting for the whole process.
class DataPackage
{
public:
    // The start byte of packets built from now on: 0x1F (the default) or the old 0xAA.
    static void setNewPackageStart();
    static void setOldPackageStart();
    static bool isNewPackageStart();

    // Writes the EBV form of the value (below 0x4000) into the data at the offset, overwriting what is there
    // and growing the data where needed, and returns the offset after it.
    static int pushEBV(QByteArray &data, int offset, quint16 value);
    // The EBV form alone: one byte below 0xC0, else 0xC0 | high six bits, low byte.
    static QByteArray ebv(quint16 value);

    // (Sum of the bytes [start, end) modulo 256) XOR 0xFF; 0xFF when start >= end. Bytes past the end count as 0.
    static quint8 calcCRC(const QByteArray &data, int start, int end);

    // The short form of the hand-built queries and setting packets: 0x1F, command, payload length, payload and
    // the fixed byte 0x88 where the checksum would be. The printer answers it like a framed packet.
    static QByteArray shortPacket(quint8 command, const QByteArray &payload = {});

    explicit DataPackage(quint8 cmd, QByteArray data = {});
    // Payload: the value in EBV form, or as two bytes high byte first.
    DataPackage(quint8 cmd, quint16 value, bool isEBV);

    int getDataLen() const;
    int getPackageLen() const;
    QByteArray toData() const;

private:
    quint8 mCMD;
    QByteArray mData;
};
