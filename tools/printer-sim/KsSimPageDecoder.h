#pragma once

#include "KsSimPacket.h"
#include "KsSimPage.h"

#include <QByteArray>

// Turns the packets between a page start and a page end back into the page's dots. Owned by the printer
// core; one page at a time.
class KsSimPageDecoder
{
public:
    void begin(int headWidthDots, quint32 softwareFlags);
    bool isActive() const { return m_active; }
    // Bytes of this page so far, not counting its start packet.
    int pageBytes() const { return m_page.bytes; }
    void take(const KsSimPacket &packet);
    // Ends the page and hands it over; the decoder is idle again.
    KsSimPage finish();
    void abort() { m_active = false; }

private:
    void takeFramed(const KsSimPacket &packet);
    void takeFirstLine(const QByteArray &payload);
    void takePlainLine(const KsSimPacket &packet);
    void takeRunLengthLine(const KsSimPacket &packet, bool isXor);
    void takeRepeat(int times);
    void takeBlankLines(int lines);
    [[nodiscard]] bool decodeRuns(const KsSimPacket &packet, QByteArray &line);
    [[nodiscard]] std::optional<int> sizeValue(const QByteArray &payload, const char *what);
    void emitLine(const QByteArray &line, int times);
    [[nodiscard]] bool ensureBitmap();
    void fail(const QString &error);
    int lineBytes() const;

    bool m_active = false;
    int m_headBytes = 48;
    quint32 m_flags = 0;
    KsSimPage m_page;
    std::optional<int> m_widthBytes;
    std::optional<int> m_height;
    QByteArray m_bitmap;
    bool m_bitmapFailed = false;
    int m_row = 0;
    int m_overflowLines = 0;
    // The last printed line; absent at the start and after blank lines.
    std::optional<QByteArray> m_previous;
};
