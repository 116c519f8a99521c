#pragma once

#include "KsSimFaults.h"
#include "KsSimFirmware.h"
#include "KsSimPage.h"
#include "KsSimPageDecoder.h"
#include "KsSimPrinterConfig.h"
#include "KsSimStreamReader.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The printer behind every link of the simulator: it reads what a client writes, answers queries, keeps the
// finite receive buffer, assembles pages and shows the failures it was told to. It knows no transport; the
// simulator (or a test) owns it, feeds it bytes and sends on what it replies.
class KsSimPrinter : public QObject
{
    Q_OBJECT

public:
    struct Command
    {
        quint8 command = 0;
        QByteArray payload;
    };

    explicit KsSimPrinter(const KsSimPrinterConfig &config = {}, QObject *parent = nullptr);

    const KsSimPrinterConfig &config() const { return m_config; }
    void setConfig(const KsSimPrinterConfig &config);
    // Where each finished page is written as page-NNNN.png; empty: nowhere.
    void setOutputFolder(const QString &folder);

    // A link opened or ended: whatever was half received is forgotten.
    void resetLink();
    // Bytes as they came off the link. Replies are announced through replied().
    void receive(const QByteArray &bytes);

    void failAfterPages(int pages, int status, int times = -1);
    void silentAfterPages(int pages);
    void dropLinkDuringPage(int page, int afterBytes);
    void clearFaults();
    bool isSilent() const;

    // A fault of the link around the printer (its HTTP framing, say), kept with the printer's own.
    void complain(const QString &error);

    // The pages printed, oldest first; only the last ones when a limit is set.
    const QList<KsSimPage> &pages() const { return m_pages; }
    int pagesPrinted() const { return m_pagesPrinted; }
    // Below 0: every page stays in memory.
    void setPagesKept(int pages) { m_pagesKept = pages; }
    // The last queries and settings received, oldest first.
    const QList<Command> &commands() const { return m_commands; }
    const QStringList &protocolErrors() const { return m_errors; }
    int overruns() const { return m_overruns; }
    int abortedPages() const { return m_abortedPages; }
    // Firmware images taken whole, each followed by a restart that ends the link; the last one taken.
    int firmwareUpdates() const { return m_firmwareUpdates; }
    const QByteArray &installedFirmware() const { return m_installedFirmware; }
    int freeBytes();

Q_SIGNALS:
    // The replies to one received chunk, in order, as one write.
    void replied(const QByteArray &bytes);
    // The printer was told to drop the link now.
    void linkDropRequested();
    // A page's first packet came in (index counts every page begun) and its last one (index counts those printed).
    void pageBegun(int index);
    void pagePrinted(int index);
    void overrun(int bytes);
    void protocolError(const QString &error);

private:
    // Whether to go on with the rest of the chunk.
    [[nodiscard]] bool handle(const KsSimPacket &packet, QByteArray &replies);
    void handleFramed(const KsSimPacket &packet, QByteArray &replies);
    void answer(const KsSimPacket &packet, QByteArray &replies);
    void record(quint8 command, const QByteArray &payload);
    void applySetting(const KsSimPacket &packet);
    void takeFirmware(const KsSimPacket &packet);
    void restart();
    void startPage();
    void finishPage();
    void abortPage(const QString &why);
    void savePage(const KsSimPage &page, int number);
    void countPage(const KsSimPage &page);
    int nextStatus();
    void buffer(int bytes);
    void drain();

    KsSimPrinterConfig m_config;
    KsSimFaults m_faults;
    QString m_outputFolder;
    KsSimStreamReader m_reader;
    KsSimPageDecoder m_decoder;
    QList<KsSimPage> m_pages;
    QList<Command> m_commands;
    QStringList m_errors;
    int m_pagesBegun = 0;
    int m_pagesPrinted = 0;
    int m_pagesKept = -1;
    int m_abortedPages = 0;
    int m_overruns = 0;
    double m_buffered = 0;
    QElapsedTimer m_drainClock;
    QTimer m_drainTimer;
    KsSimFirmware m_firmware;
    QByteArray m_installedFirmware;
    QString m_pendingVersion;
    int m_firmwareUpdates = 0;
    // Runs the restart after a whole image: soon after the client's next status query has been answered,
    // so that the client sees the image taken, or later without one.
    QTimer m_restartTimer;
};
