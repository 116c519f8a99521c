#pragma once

#include <QByteArray>

// One unit of what a client writes to the printer, as the stream reader cut it off the link.
struct KsSimPacket
{
    enum class Kind {
        Framed, // start, command, length, payload, trailer
        PlainLine, // 1F 2B: leading zero bytes, then the line's bytes
        RunLengthLine, // 1F 2C: five-bit run codes of the line
        XorLine, // 1F 2D: five-bit run codes of the line XOR the previous printed line
        Repeat, // 1F 2E: the last printed line again
        Feed, // ESC J: blank lines
        Garbage, // bytes that start no packet
    };

    Kind kind = Kind::Garbage;
    quint8 command = 0;
    // Framed: the payload. Line packets: the line bytes or the code bytes. Garbage: the bytes.
    QByteArray payload;
    // PlainLine: leading zero bytes. Run-length lines: code count. Repeat: occurrences. Feed: lines.
    int count = 0;
    // Bytes on the wire.
    int size = 0;
    // Framed: the trailer is the fixed 0x88 or the right checksum.
    bool trailerOk = true;
};
