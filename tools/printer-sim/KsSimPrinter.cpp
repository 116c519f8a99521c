/*
 * Plays the printer's side of a link. receive() cuts the bytes into packets and handles them in
 * order: queries are answered, settings change m_config, page packets go to the decoder and
 * firmware packets to m_firmware. Replies gather in one array and go out as one signal per chunk.
 * The receive buffer is just a number, m_buffered, raised by page and firmware packets and lowered
 * by elapsed time. Faults set beforehand are compared with the page counters as packets and
 * queries come in.
 */
#include "KsSimPrinter.h"

#include "SimReplies.h"
#include "SimWire.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSaveFile>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcPrinter, "kesto.printersim")

constexpr quint8 pageStart = 0x20;
constexpr quint8 pageEnd = 0x28;
constexpr quint8 generalFlags = 0x4D;
constexpr int drainTickMs = 10;
// Queries and settings kept for a look afterwards; a long job asks thousands.
constexpr qsizetype maxCommandsKept = 10000;
constexpr quint8 statusQuery = 0x70;
constexpr int restartAfterStatusMs = 100;
constexpr int restartUnaskedMs = 2000;

// Settings that a client writes with a value; inside a page the first four belong to the page.
bool isSetting(quint8 command)
{
    return command == 0x42 || command == 0x43 || command == 0x44 || command == 0x45 || command == 0x47
        || command == 0x48 || command == generalFlags;
}

// The other settings, 0x47, 0x48 and the general flags, change the printer itself even while a
// page is open.
bool isPageSetting(quint8 command)
{
    return command >= 0x42 && command <= 0x45;
}

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.left(32).toHex(' ')) + (bytes.size() > 32 ? u" ..."_s : QString());
}

// Colour index 0 is white, so a row of zero bytes has no black dot.
bool isBlank(const QImage &image, int row)
{
    const uchar *line = image.constScanLine(row);
    return std::all_of(line, line + (image.width() + 7) / 8, [](uchar byte) { return byte == 0; });
}

} // namespace

KsSimPrinter::KsSimPrinter(const KsSimPrinterConfig &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
    // Has to run before the first drain(), since restarting a QElapsedTimer that was not started
    // is undefined.
    m_drainClock.start();
    m_drainTimer.setInterval(drainTickMs);
    connect(&m_drainTimer, &QTimer::timeout, this, &KsSimPrinter::drain);
    m_restartTimer.setSingleShot(true);
    connect(&m_restartTimer, &QTimer::timeout, this, &KsSimPrinter::restart);
}

void KsSimPrinter::setConfig(const KsSimPrinterConfig &config)
{
    // Replaces the line and page counters too, as they live in the configuration; the buffer's
    // fill level stays.
    m_config = config;
}

void KsSimPrinter::setOutputFolder(const QString &folder)
{
    m_outputFolder = folder;
}

// Drops the half-read packet, the firmware in progress and the open page. The buffer's fill level,
// the settings and a pending restart outlive the link.
void KsSimPrinter::resetLink()
{
    m_reader.reset();
    if (m_firmware.isReceiving())
        qCWarning(lcPrinter) << "the link ended inside a firmware image";
    m_firmware.reset();
    if (m_decoder.isActive())
        abortPage(u"the link ended inside page %1"_s.arg(m_pagesBegun));
}

void KsSimPrinter::receive(const QByteArray &bytes)
{
    // Credits the time since the last call first, so the free space is measured against what is
    // still unprinted.
    drain();
    m_reader.append(bytes);
    QByteArray replies;
    const double bufferedBefore = m_buffered;
    const int freeBefore = freeBytes();
    bool goOn = true;
    while (goOn) {
        const auto packet = m_reader.next();
        if (!packet)
            break;
        goOn = handle(*packet, replies);
    }
    // Counts what buffer() added for the packets handled; queries and settings outside a page take
    // no space.
    const int arrived = int(std::lround(m_buffered - bufferedBefore));
    // With 64000 bytes of buffer and 60000 held, 5000 more exceed the free 4000: the overrun is
    // 1000 and the level is capped at 64000. The packets have been handled by then, so their dots
    // are still on the page.
    if (arrived > freeBefore) {
        ++m_overruns;
        m_buffered = m_config.bufferBytes;
        qCWarning(lcPrinter) << "overrun:" << arrived << "bytes arrived with" << freeBefore << "free";
        Q_EMIT overrun(arrived - freeBefore);
    }
    // Sent before the drop request, so answers from earlier in the chunk go out while the link is
    // still up.
    if (!replies.isEmpty())
        Q_EMIT replied(replies);
    if (!goOn)
        Q_EMIT linkDropRequested();
}

bool KsSimPrinter::handle(const KsSimPacket &packet, QByteArray &replies)
{
    if (packet.kind == KsSimPacket::Kind::Garbage) {
        complain(u"garbage: %1"_s.arg(hex(packet.payload)));
        return true;
    }
    if (packet.kind == KsSimPacket::Kind::Framed) {
        handleFramed(packet, replies);
    } else if (m_decoder.isActive()) {
        buffer(packet.size);
        m_decoder.take(packet);
    } else {
        complain(u"line packet %1 outside a page"_s.arg(packet.command, 2, 16, QChar(u'0')));
    }
    // Checked after each packet other than garbage. With afterBytes 0 the link drops right after
    // the page's start packet, which the decoder does not count.
    const auto &drop = m_faults.linkDrop;
    if (drop && m_decoder.isActive() && m_pagesBegun == drop->page && m_decoder.pageBytes() >= drop->afterBytes) {
        qCInfo(lcPrinter) << "dropping the link after" << m_decoder.pageBytes() << "bytes of page" << m_pagesBegun;
        // Cleared so that the fault strikes once. resetLink() then discards the rest of the chunk,
        // and false stops the loop in receive().
        m_faults.linkDrop.reset();
        resetLink();
        return false;
    }
    return true;
}

// The order of the tests matters. A setting command without a payload is passed over by the
// settings branch and may be taken as a query further down, and a firmware command inside a page
// is not treated as firmware.
void KsSimPrinter::handleFramed(const KsSimPacket &packet, QByteArray &replies)
{
    const quint8 command = packet.command;
    if (command == pageStart) {
        startPage();
        buffer(packet.size);
    } else if (command == pageEnd) {
        buffer(packet.size);
        if (m_decoder.isActive())
            finishPage();
        else
            complain(u"page end without a page"_s);
    } else if (isSetting(command) && !packet.payload.isEmpty()) {
        // Inside a page these four belong to that page, so m_config keeps its values.
        if (m_decoder.isActive() && isPageSetting(command)) {
            buffer(packet.size);
            m_decoder.take(packet);
        } else {
            record(command, packet.payload);
            applySetting(packet);
        }
    } else if (KsSimFirmware::isFirmwareCommand(command) && !m_decoder.isActive()) {
        buffer(packet.size);
        takeFirmware(packet);
    } else if (KsSim::isQuery(command)) {
        record(command, packet.payload);
        answer(packet, replies);
    } else if (m_decoder.isActive()) {
        buffer(packet.size);
        m_decoder.take(packet);
    } else {
        complain(u"command %1 outside a page: %2"_s.arg(command, 2, 16, QChar(u'0')).arg(hex(packet.payload)));
    }
}

void KsSimPrinter::record(quint8 command, const QByteArray &payload)
{
    m_commands.append({ command, payload });
    if (m_commands.size() > maxCommandsKept)
        m_commands.removeFirst();
}

void KsSimPrinter::answer(const KsSimPacket &packet, QByteArray &replies)
{
    if (!packet.trailerOk)
        complain(u"query %1 ends neither in 88 nor in its checksum"_s.arg(packet.command, 2, 16, QChar(u'0')));
    // Silence returns before nextStatus(), so unanswered queries do not use up a status fault, and
    // a pending restart keeps its longer delay.
    if (isSilent())
        return;
    // nextStatus() counts a limited fault down, so it is called for status queries alone.
    const KsSimReplyContext context { m_config, packet.command == statusQuery ? nextStatus() : 0, freeBytes() };
    if (const auto reply = KsSim::replyTo(packet.command, packet.payload, context))
        replies.append(*reply);
    // Starting a running timer again replaces its remaining time, so up to 2000 ms become 100 ms.
    if (packet.command == statusQuery && m_restartTimer.isActive())
        m_restartTimer.start(restartAfterStatusMs);
}

void KsSimPrinter::takeFirmware(const KsSimPacket &packet)
{
    if (!packet.trailerOk)
        complain(u"firmware packet %1 ends neither in 88 nor in its checksum"_s.arg(packet.command, 2, 16));
    switch (m_firmware.take(packet.command, packet.payload)) {
    case KsSimFirmware::Step::Taken:
        break;
    case KsSimFirmware::Step::Refused:
        complain(m_firmware.error());
        break;
    case KsSimFirmware::Step::Complete:
        qCInfo(lcPrinter).noquote() << "firmware of" << m_firmware.image().size() << "bytes taken, version"
                                    << m_firmware.newVersion();
        // The image counts as installed at once, but softVersion and the update count change in
        // restart(), so until then the configuration holds the old version.
        m_installedFirmware = m_firmware.image();
        m_pendingVersion = m_firmware.newVersion();
        m_restartTimer.start(restartUnaskedMs);
        break;
    }
}

void KsSimPrinter::restart()
{
    // Settings, counters and the buffer's level carry over; only the version changes.
    m_config.softVersion = m_pendingVersion;
    ++m_firmwareUpdates;
    qCInfo(lcPrinter).noquote() << "restarting with firmware" << m_config.softVersion;
    Q_EMIT linkDropRequested();
}

void KsSimPrinter::applySetting(const KsSimPacket &packet)
{
    // Has at least one byte, because handleFramed() sends empty payloads elsewhere.
    const QByteArray &value = packet.payload;
    const auto number = KsSim::readMarked(value);
    switch (packet.command) {
    case 0x42:
        m_config.gapType = quint8(value.at(0));
        break;
    case 0x43:
        m_config.darkness = quint8(value.at(0)) + 1;
        break;
    case 0x44:
        m_config.speed = quint8(value.at(0)) + 1;
        break;
    case 0x47:
        m_config.motorMode = quint8(value.at(0));
        break;
    case 0x45:
    case 0x48:
        if (!number) {
            complain(u"setting %1 in an unreadable form: %2"_s.arg(packet.command, 2, 16).arg(hex(value)));
            return;
        }
        (packet.command == 0x45 ? m_config.gapLength : m_config.powerOffMinutes) = *number;
        break;
    case generalFlags: {
        if (value.size() != 5 || !m_config.canSetGenflags) {
            complain(u"general flags that this printer does not take: %1"_s.arg(hex(value)));
            return;
        }
        // The first byte is the new state and the fourth selects the flags it applies to. The
        // voice flag is inverted: state 1 with mask 0x0C turns autoOutPage on and hintVoice off.
        const bool set = value.at(0) == 1;
        const quint8 mask = quint8(value.at(3));
        if (mask & 0x04)
            m_config.autoOutPage = set;
        if (mask & 0x08)
            m_config.hintVoice = !set;
        break;
    }
    }
    // A one-byte setting with extra bytes has been applied from its first byte by now; the length
    // is reported on top.
    if (packet.command != 0x45 && packet.command != 0x48 && packet.command != generalFlags && value.size() != 1)
        complain(u"setting %1 with %2 bytes"_s.arg(packet.command, 2, 16).arg(value.size()));
}

void KsSimPrinter::startPage()
{
    // Done before the counter moves, so the message names the page that was cut short.
    if (m_decoder.isActive())
        abortPage(u"page %1 had no end when the next began"_s.arg(m_pagesBegun));
    ++m_pagesBegun;
    m_decoder.begin(m_config.headWidth, m_config.softwareFlags);
    Q_EMIT pageBegun(m_pagesBegun - 1);
}

void KsSimPrinter::finishPage()
{
    KsSimPage page = m_decoder.finish();
    // The page is not counted yet, hence the plus one.
    for (const QString &error : std::as_const(page.errors))
        complain(u"page %1: %2"_s.arg(m_pagesPrinted + 1).arg(error));
    countPage(page);
    m_pages.append(page);
    ++m_pagesPrinted;
    savePage(page, m_pagesPrinted);
    qCInfo(lcPrinter) << "printed page" << m_pagesPrinted << page.widthBytes * 8 << "x" << page.height;
    // With a limit of 3 the fourth page pushes out the first, so the index in pagePrinted() stops
    // matching positions in pages(). With 0 the page is gone before the signal.
    if (m_pagesKept >= 0 && m_pages.size() > m_pagesKept)
        m_pages.remove(0, m_pages.size() - m_pagesKept);
    Q_EMIT pagePrinted(m_pagesPrinted - 1);
}

void KsSimPrinter::abortPage(const QString &why)
{
    // The decoder's leftovers stay until the next begin(). The page counts as begun but not as
    // printed, so the two numbers drift apart.
    m_decoder.abort();
    ++m_abortedPages;
    qCWarning(lcPrinter).noquote() << why;
}

void KsSimPrinter::savePage(const KsSimPage &page, int number)
{
    if (m_outputFolder.isEmpty() || page.image.isNull())
        return;
    const QString path = QDir(m_outputFolder).filePath(u"page-%1.png"_s.arg(number, 4, 10, QChar(u'0')));
    // QSaveFile puts the file in place at commit(), so a failed write leaves no partial PNG under
    // the final name.
    QSaveFile file(path);
    const bool written = QDir().mkpath(m_outputFolder) && file.open(QIODevice::WriteOnly)
        && page.image.save(&file, "PNG") && file.commit();
    if (!written)
        qCWarning(lcPrinter).noquote() << "cannot write" << path << file.errorString();
}

// A page of 400 rows with 100 blank adds 400 to workLines, 100 to nullLines and 300 to printLines.
// Without an image only workLines and printPages can grow.
void KsSimPrinter::countPage(const KsSimPage &page)
{
    int blank = 0;
    for (int row = 0; row < page.image.height(); ++row)
        blank += isBlank(page.image, row) ? 1 : 0;
    m_config.workLines += quint32(page.height);
    m_config.nullLines += quint32(blank);
    m_config.printLines += quint32(page.image.height() - blank);
    m_config.printPages += 1;
}

void KsSimPrinter::failAfterPages(int pages, int status, int times)
{
    // Stored as an absolute count: after 5 printed pages, a value of 2 takes effect once 7 are
    // printed.
    m_faults.status = KsSimFaults::StatusFault { m_pagesPrinted + pages, status, times };
}

void KsSimPrinter::silentAfterPages(int pages)
{
    m_faults.silentAfterPages = m_pagesPrinted + pages;
}

void KsSimPrinter::dropLinkDuringPage(int page, int afterBytes)
{
    // Counts from the pages begun, not printed: 1 means the next page to start, 0 the latest one
    // begun.
    m_faults.linkDrop = KsSimFaults::LinkDrop { m_pagesBegun + page, afterBytes };
}

void KsSimPrinter::clearFaults()
{
    m_faults = {};
}

bool KsSimPrinter::isSilent() const
{
    // Only replies stop; packets are still handled and pages still printed.
    return m_faults.silentAfterPages && m_pagesPrinted >= *m_faults.silentAfterPages;
}

int KsSimPrinter::nextStatus()
{
    auto &fault = m_faults.status;
    if (!fault || m_pagesPrinted < fault->afterPages || fault->times == 0)
        return 0;
    // With times 2, two queries get the fault and the third gets 0. A negative count is left alone
    // and lasts until the fault is replaced or cleared.
    if (fault->times > 0)
        --fault->times;
    return fault->status;
}

int KsSimPrinter::freeBytes()
{
    drain();
    // Rounded up, so a partly drained byte still takes a whole one.
    return m_config.bufferBytes - int(std::ceil(m_buffered));
}

void KsSimPrinter::buffer(int bytes)
{
    m_buffered += bytes;
    if (m_config.drainBytesPerSecond > 0 && !m_drainTimer.isActive())
        m_drainTimer.start();
}

// Works from elapsed time, not from the number of ticks, so direct calls and timer ticks can mix:
// 10 ms at 40000 bytes a second remove 400 bytes. The clock restarts on each call so that no time
// is credited twice.
void KsSimPrinter::drain()
{
    const qint64 elapsed = m_drainClock.restart();
    if (m_config.drainBytesPerSecond > 0)
        m_buffered = std::max(0.0, m_buffered - double(m_config.drainBytesPerSecond) * double(elapsed) / 1000.0);
    if (m_buffered <= 0)
        m_drainTimer.stop();
}

void KsSimPrinter::complain(const QString &error)
{
    m_errors.append(error);
    qCWarning(lcPrinter).noquote() << error;
    Q_EMIT protocolError(error);
}
