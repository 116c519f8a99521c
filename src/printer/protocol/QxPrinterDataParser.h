#pragma once

#include <QByteArray>
#include <QVariant>

#include <functional>

// Puts a printer's replies back together from the chunks a link delivers, cuts them into packets and hands
// each known reply on as (command, value) to one handler. A packet needs only its length to be cut off; its
// checksum is not tested. A buffer that does not begin with a start byte is garbage and is dropped whole, good
// packets behind it included. Replies too short for their layout are consumed without a call.
//
// The print engine owns one for each link and installs the handler; the link's helper feeds it. GUI thread
// only. The handler may feed or cancel the parser: what arrives meanwhile is decoded after the current reply.
class QxPrinterDataParser
{
public:
    // The value of each reply, by command:
    //   0x42 gap type, 0x43 darkness, 0x44 speed, 0x47 motor mode, 0x70 status, 0x71 dpi, 0x72 head width,
    //   0x78 device type, 0x48 power-off minutes: int
    //   0x45 gap length in millimetres: double
    //   0x77 free buffer in bytes: qint64
    //   0x79 name, 0x7A hardware version, 0x7C firmware version (null when not UTF-8), 0x7D MAC, 0x7F debug
    //   words, 0x81 maker: QString
    //   0x4D [can set general flags, automatic paper output, prompt tone], 0x52 [continuous, holes, gaps, black
    //   marks offered]: QVariantList of bool
    //   0x57 motor modes: QVariantList of int
    //   0x73 [work lines, printed lines, blank lines, printed pages]: QVariantList of qint64
    //   0x84 [hardware flags as eight hex digits, software flags as qint64]
    //   0x88 [1, power] or [2, head temperature] with a double; 0x9F [10, controller id] or [17, shipping date]
    using Handler = std::function<void(quint8 command, const QVariant &value)>;

    QxPrinterDataParser() = default;
    QxPrinterDataParser(const QxPrinterDataParser &) = delete;
    QxPrinterDataParser &operator=(const QxPrinterDataParser &) = delete;

    // Replaces the handler.
    void didParsedPrinterDataHandler(Handler handler);
    // Takes a chunk received from the link. An incomplete packet waits for the chunks that complete it.
    void parseData(const QByteArray &chunk);
    // Forgets the bytes received so far; for the end or failure of a connection.
    void cancelParse();

private:
    void parseBuffer();
    // The length of the packet at the front of the buffer, or 0 while its header is incomplete.
    qsizetype frontPacketLength() const;

    Handler didParsedPrinterDataBlock;
    QByteArray received;
    bool isParsing = false;
};
