#pragma once

#include "printer/protocol/QxPrinter.h"
#include "printer/protocol/QxPrinterDataParser.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

// The transport-neutral half of a printer connection: the connect handshake and its time-out, the printer
// record filled from the replies, settings and diagnostics reads, and the print flow that sends queued pages
// paced by the printer's status and free-buffer replies. The Bluetooth and Wi-Fi helpers derive from it and
// supply the link (the virtual link operations) and feed the link's bytes to printerDataParser(); the facade
// owns one of each. Every member runs on the GUI thread, and so does every callback and every write to the
// link; pauses are QxTimers, nothing waits.
//
// A job: preparePrint(), then printDatas() for each page; the page-done callback runs once for each page, when
// the printer reports ready after its last packets; a cancel, an 8 s silence, a printer error or the end of
// the link ends the job through the cancel callback. Only one job runs at a time, and both engines share one
// page queue.
class QxBasePrinterHelper : public QObject
{
    Q_OBJECT

public:
    enum class ConnectionState {
        Idle,
        // startConnectPrinterTimeout() was called; the link is being opened.
        Connecting,
        // The link is up and the handshake queries are out.
        Handshake,
        // The printer answered the handshake.
        Connected,
    };

    explicit QxBasePrinterHelper(QObject *parent = nullptr);
    ~QxBasePrinterHelper() override;

    // Class storage, shared by every engine.
    static const QList<QList<QByteArray>> &sentDataList();
    static QString lastConnectedPrinterUUID();
    static void setPrinterUUID(const QString &UUID);
    static QString lastConnectedPrinterName();
    static void setPrinterName(const QString &name);

    // The link, supplied by the subclasses; the base has none.
    virtual QList<QxPrinter> scanedPrinters() const;
    virtual void startScanPrinters();
    virtual void stopScanPrinters();
    virtual void connectPrinter(const QxPrinter &printer);
    virtual void disconnectPrinter();
    // Writes the bytes to the link as they are; the engine calls it on the GUI thread, in order, paced.
    virtual void sendData(const QByteArray &data);
    // Writes the bytes in one write that the link confirms, then calls the completion once. Links without
    // confirmed writes leave it alone (the engine then never asks for one).
    virtual void sendData(const QByteArray &data, std::function<void(const QByteArray &value)> completion);

    // The record of the printer being connected or connected, nullptr when none. Valid until the record is
    // replaced or forgotten.
    const QxPrinter *currentConnectingPrinter() const;
    QxPrinter *currentConnectingPrinter();
    void setCurrentConnectingPrinter(std::optional<QxPrinter> printer);
    ConnectionState connectionState() const;
    QxPrinterDataParser &printerDataParser();

    bool isUsingSocket() const;
    // Bytes in each write of a page over Bluetooth; 20 to start with.
    int maxSendDataLength() const;
    void setMaxSendDataLength(int length);
    // Seconds of pause after each full chunk of a page; 0.004 to start with.
    double sendDataTimeInterval() const;
    void setSendDataTimeInterval(double seconds);

    // The job's callbacks, replacing earlier ones. The cancel callback gets the message for the user, or a
    // null text when there is nothing to say; it and the page-done callback are dropped after a cancel.
    void didPrintPageHandler(
        std::function<void()> didPrintPage, std::function<void(const QString &message)> didCancelPrinting);
    // Starts accepting pages for a new job; whatever is left of an earlier one stops.
    void preparePrint();
    // Queues one page (its packet list). With checkPrintable false every status counts as ready.
    void printDatas(const QList<QByteArray> &page, bool checkPrintable);
    // Ends the job: the queue empties, every pause and write of the job stops, and no page is accepted until
    // the next preparePrint(). A null message means none.
    void cancelPrinting(const QString &message = {});
    bool isPrinting() const;
    // Bytes of pages written since preparePrint().
    qint64 currentSentDataLength() const;

    // Queues hand-built packets (settings, firmware commands) behind the writes already queued.
    void sendByte(const QByteArray &bytes);
    // Reads the printer's settings (or its identity, counters and diagnostics) into the record; the block runs
    // once, when the last reply is in, and is dropped.
    void readPrinterProperty(std::function<void()> block);
    void readMoreProperty(std::function<void()> block);

    // The steps of a connection, called by the subclasses as their link goes.
    void sendDidStartConnectPrinterNotification(const QString &name);
    void sendDidDisconnectedPrinterNotification();
    // A connection starts: 6 s to get the link up and the handshake answered.
    void startConnectPrinterTimeout();
    // The link is up: the 6 s start again and the handshake goes out.
    void didConnectedPeripheralSucess();
    // The link did not come up: connectPrinterFailed(), once however often the link reports it.
    void didConnectedPeripheralFailed();
    // The link's radio went off: the printer is forgotten and a job ends, without a toast; the disconnected
    // notification is posted when there was a connection.
    void didTurnOffLink();

    // Extended by the subclasses, which call these first or last.
    // The connect timer fired: toast, printer forgotten, disconnected notification.
    virtual void connectPrinterTimeout();
    // The printer answered the handshake: toast, connected notification.
    virtual void connectPrinterSuccess();
    // The connection was refused or failed: toast, disconnected notification. A connection already up stays.
    virtual void connectPrinterFailed();
    // The link ended: toast, printer forgotten, the job ended, disconnected notification. Only the first report
    // of an end does this; an override that must run once checks connectionState() != Idle first.
    virtual void didDisconnectedPeripheral();

protected:
    void setUsingSocket(bool usingSocket);

private:
    void didParsePrinterData(quint8 command, const QVariant &value);
    void startPrintTimer();
    void stopPrintLoop();
    void checkPrintable();
    void handlePrintable(int status);
    void checkPrintList();
    void checkBufferSize();
    void handleBufferSize(qint64 freeBytes);
    void waitForRoom();
    void sendFlowControlledBatch();
    void finishPage();
    void runPageDone();
    void forgetConnection();

    struct Private;
    std::unique_ptr<Private> d;
};
