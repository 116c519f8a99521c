/*
 * Drives the conversation with one printer: the connect handshake, the property reads and the
 * print loop, over a link that overrides supply through sendData(). Commands leave through the
 * paced writer; parsed replies arrive in didParsePrinterData(), which updates the printer record
 * and then moves on the step that waits for that command. A job begins with preparePrint(), then
 * printDatas() adds its pages to a queue shared by all helpers. The loop asks for the status,
 * sends the first page's packets in batches and goes on until the queue is empty, while timers
 * limit the waits for an answer.
 */
#include "printer/engine/QxBasePrinterHelper.h"

#include "base/foundation/QxClock.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/foundation/QxProgress.h"
#include "printer/engine/PrinterMessages.h"
#include "printer/engine/PrinterNotifications.h"
#include "printer/engine/QxPacedWriter.h"
#include "printer/protocol/DataPackage.h"
#include "printer/protocol/QxPrinterMessage.h"

#include <QLoggingCategory>

#include <span>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcEngine, "kesto.printer.engine")

constexpr int connectTimeoutMsecs = 6000;
constexpr int printTimeoutMsecs = 8000;
constexpr int statusRetryMsecs = 300;
constexpr int bufferRetryMsecs = 100;
// The most a batch of a printer with flow control holds; a longer packet goes alone.
constexpr qsizetype flowControlBatch = 999;
// The most bytes in one write to a socket.
constexpr qint64 socketChunk = 1000;

constexpr quint8 statusCommand = 0x70;
constexpr quint8 freeBufferCommand = 0x77;

// Queries that form one write each, with the pause before the next.
struct TimedQuery
{
    const char *hex;
    int pauseAfterMsecs;
};

const TimedQuery connectHandshake[] = {
    { "1F80017F88 1F810088 1F790088 1F780088", 4 },
    { "1F7A0088 1F7C0088 1F7D0088 1F84010088", 4 },
    { "1F80018088 1F710088", 100 },
    { "1F720088", 0 },
};

const TimedQuery settingsRead[] = {
    { "1F430088 1F440088 1F420088 1F520088", 4 },
    { "1F450088 1F4D0088 1F470088 1F570088 1F480088", 0 },
};

const TimedQuery extendedRead[] = {
    { "1F80017F88 1F84010088 1F9F010A88 1F9F011188", 4 },
    { "1F88010288 1F88010188 1F7F0088 1F730088", 4 },
    { "1F80018088", 0 },
};

void writeQueries(QxPacedWriter &writer, std::span<const TimedQuery> queries, std::function<void()> done = {})
{
    for (const TimedQuery &query : queries) {
        QxPacedWriter::Write write;
        write.bytes = QByteArray::fromHex(query.hex);
        write.pauseMsecs = query.pauseAfterMsecs;
        if (&query == &queries.back())
            write.done = std::move(done); // NOLINT(bugprone-use-after-move): only the last query takes it
        writer.enqueue(std::move(write));
    }
}

// The reading HUD goes once the queries are written, or before the block when the reply comes first (a
// Bluetooth printer answers within the last query's pause), so that what the block shows stays.
void readProperties(QxPacedWriter &writer, std::span<const TimedQuery> queries, std::function<void()> &pending,
    std::function<void()> block)
{
    // Shared by the two lambdas, which both outlive this call: whichever runs first takes the flag
    // and closes the HUD, and the other finds it false.
    auto reading = std::make_shared<bool>(true);
    const auto endReading = [reading] {
        if (std::exchange(*reading, false))
            QxProgress::dismiss();
    };
    // Set before the queries are queued, so that a reply finds it; a read begun before the last
    // one was answered replaces that one's block.
    pending = [endReading, block = std::move(block)] {
        endReading();
        if (block)
            block();
    };
    writeQueries(writer, queries, endReading);
}

const QxPrinterMessage connectedMessage { u"连接打印机成功！", u"連接印表機成功！", u"Success to connect printer!" };
const QxPrinterMessage connectTimeoutMessage { u"打印机连接超时！", u"印表機連接逾時！",
    u"Printer connection timeout!" };
const QxPrinterMessage connectFailedMessage { u"连接打印机失败！\n可能是打印机未开机或已经被连接。",
    u"連接印表機失敗！\n可能是印表機未開機或已經被連接。",
    u"Failed to connect printer! \n may be the printer has been turned off or has been connected." };
const QxPrinterMessage disconnectedMessage { u"打印机连接已断开！", u"印表機連接已斷開！",
    u"The printer has been disconnected!" };
const QxPrinterMessage printTimeoutMessage { u"打印超时", u"列印逾時", u"Print out of time" };
const QxPrinterMessage readingMessage { u"正在查询打印机信息……", u"正在查詢印表機資訊……",
    u"Querying printer information........" };
const QxPrinterMessage readingMoreMessage { u"正在查询更多打印机信息……", u"正在查詢更多印表機資訊……",
    u"More printer information is being queried......" };

// Statuses that end a job with a message; other statuses from 20 on end it without one.
struct StatusMessage
{
    int status;
    QxPrinterMessage message;
};

const StatusMessage statusMessages[] = {
    { 12, { u"打印任务被取消", u"列印任務被取消", u"Print cancelled" } },
    { 20, { u"当前不具备打印环境", u"當前不具備列印環境", u"The environment is not available" } },
    { 30, { u"打印电压太低了", u"列印電壓太低了", u"The voltage is too low" } },
    { 31, { u"打印电压太高了", u"列印電壓太高了", u"The voltage is too high" } },
    { 32, { u"没有检测到打印头", u"沒有檢測到列印頭", u"The print head was not detected" } },
    { 33, { u"打印头温度太高了", u"列印頭溫度太高了", u"The print head is too hot" } },
    { 34, { u"打印机盖子打开了", u"印表機蓋子開啟了", u"The printer lid is open" } },
    { 35, { u"没有检测到纸张", u"沒有檢測到紙張", u"No paper was detected" } },
    { 36, { u"打印头未锁紧", u"列印頭未鎖緊", u"The print head is not locked" } },
    { 37, { u"未检测到碳带", u"未檢測到碳帶", u"The ribbon was not detected" } },
    { 38, { u"不匹配的碳带", u"不匹配的碳帶", u"The ribbon does not match" } },
    { 39, { u"环境温度过低", u"環境溫度過低", u"The temperature is too low" } },
    { 40, { u"用完的碳带", u"用完的碳帶", u"The ribbon is used up" } },
    { 41, { u"用完的色带", u"用完的色帶", u"The cingula is used up" } },
    { 42, { u"未检测到标签纸卷", u"未檢測到標籤紙卷", u"Undetected label paper" } },
    { 43, { u"不匹配的标签纸卷", u"不匹配的標籤紙卷", u"Mismatched label paper" } },
    { 44, { u"用完的标签纸卷", u"用完的標籤紙卷", u"Finished label paper" } },
};

// Null for a status that is not listed, which cancelPrinting() tells from a real message and does
// not log.
QString statusMessage(int status)
{
    for (const StatusMessage &listed : statusMessages) {
        if (listed.status == status)
            return listed.message.text();
    }
    return {};
}

// Replies that only change the record, by command.
struct RecordReply
{
    quint8 command;
    void (*apply)(QxPrinter &printer, const QVariant &value);
};

// Values of several parts arrive as a list, and QVariantList::value() gives an invalid variant
// past the end: a 0x4D reply holding just one true sets the first property true and the other two
// false. A setter is thus called even for a part that did not come.
const RecordReply recordReplies[] = {
    { 0x42, [](QxPrinter &printer, const QVariant &value) { printer.setGapType(value.toInt()); } },
    { 0x43, [](QxPrinter &printer, const QVariant &value) { printer.setPrintDarkness(value.toInt()); } },
    { 0x44, [](QxPrinter &printer, const QVariant &value) { printer.setPrintSpeed(value.toInt()); } },
    { 0x45, [](QxPrinter &printer, const QVariant &value) { printer.setGapLength(value.toDouble()); } },
    { 0x47, [](QxPrinter &printer, const QVariant &value) { printer.setMotorMode(value.toInt()); } },
    { 0x48, [](QxPrinter &printer, const QVariant &value) { printer.setPowerOffMinute(value.toInt()); } },
    { 0x4D,
        [](QxPrinter &printer, const QVariant &value) {
            const QVariantList flags = value.toList();
            printer.setCanSetGenflags(flags.value(0).toBool());
            printer.setAutoOutPage(flags.value(1).toBool());
            printer.setOpenHintVoice(flags.value(2).toBool());
        } },
    { 0x52,
        [](QxPrinter &printer, const QVariant &value) {
            const QVariantList offered = value.toList();
            printer.setCanGapTypeNone(offered.value(0).toBool());
            printer.setCanGapTypeHole(offered.value(1).toBool());
            printer.setCanGapTypeGap(offered.value(2).toBool());
            printer.setCanGapTypeBlack(offered.value(3).toBool());
        } },
    { 0x57,
        [](QxPrinter &printer, const QVariant &value) {
            QList<int> modes;
            for (const QVariant &mode : value.toList())
                modes.append(mode.toInt());
            printer.setMotorModes(modes);
        } },
    { 0x71, [](QxPrinter &printer, const QVariant &value) { printer.setDPI(value.toInt()); } },
    { 0x72, [](QxPrinter &printer, const QVariant &value) { printer.setWidth(value.toInt()); } },
    { 0x73,
        [](QxPrinter &printer, const QVariant &value) {
            const QVariantList counters = value.toList();
            printer.setWorkLines(int(counters.value(0).toLongLong()));
            printer.setPrintLines(int(counters.value(1).toLongLong()));
            printer.setNullLines(int(counters.value(2).toLongLong()));
            printer.setPrintPages(int(counters.value(3).toLongLong()));
        } },
    { 0x78, [](QxPrinter &printer, const QVariant &value) { printer.setType(value.toUInt()); } },
    { 0x79, [](QxPrinter &printer, const QVariant &value) { printer.setName(value.toString()); } },
    { 0x7A, [](QxPrinter &printer, const QVariant &value) { printer.setHardVersion(value.toString()); } },
    { 0x7C, [](QxPrinter &printer, const QVariant &value) { printer.setSoftVersion(value.toString()); } },
    { 0x7D, [](QxPrinter &printer, const QVariant &value) { printer.setMAC(value.toString()); } },
    { 0x7F, [](QxPrinter &printer, const QVariant &value) { printer.setDebug(value.toString()); } },
    { 0x81, [](QxPrinter &printer, const QVariant &value) { printer.setFactory(value.toString()); } },
    { 0x84,
        [](QxPrinter &printer, const QVariant &value) {
            const QVariantList flags = value.toList();
            printer.setHardwareFlags(flags.value(0).toString());
            printer.setSoftwareFlags(int(flags.value(1).toLongLong()));
        } },
    { 0x88,
        [](QxPrinter &printer, const QVariant &value) {
            const QVariantList reading = value.toList();
            if (reading.value(0).toInt() == 1)
                printer.setPower(reading.value(1).toDouble());
            else if (reading.value(0).toInt() == 2)
                printer.setTphtm(reading.value(1).toDouble());
        } },
    { 0x9F,
        [](QxPrinter &printer, const QVariant &value) {
            const QVariantList identity = value.toList();
            if (identity.value(0).toInt() == 17)
                printer.setShipTime(identity.value(1).toString());
            else if (identity.value(0).toInt() == 10)
                printer.setMCU(identity.value(1).toString());
        } },
};

// The pages still to be sent, each a list of packets. The first is the one in progress: its
// packets leave it as they go into a batch, and finishPage() removes it once it is empty. Being
// static, the queue outlives a helper, and preparePrint() of any helper empties it for all.
QList<QList<QByteArray>> &pageQueue()
{
    static QList<QList<QByteArray>> queue;
    return queue;
}

struct LastPrinter
{
    QString UUID;
    QString name;
};

LastPrinter &lastPrinter()
{
    static LastPrinter last;
    return last;
}

// The block is taken out before it runs, so that it can begin a new read without its own block
// being dropped afterwards; an empty one is passed over.
template<typename Block> void runAndDrop(Block &block)
{
    if (auto taken = std::exchange(block, nullptr))
        taken();
}

} // namespace

struct QxBasePrinterHelper::Private
{
    // The reply the print flow waits for; any other status or free-buffer reply (a keep-alive's) is ignored.
    enum class Awaiting { Nothing, Status, FreeBuffer };

    // Both lambdas look up engine->d when a write is made and not here, since d is set after this
    // constructor returns. Of the unconfirmed writes, those of kind Page add to currentLength; the
    // confirmed ones are page batches in any case, so they are counted without a test.
    explicit Private(QxBasePrinterHelper *engine)
        : writer(
            [engine](const QByteArray &bytes, QxPacedWriter::Kind kind) {
                if (kind == QxPacedWriter::Kind::Page)
                    engine->d->currentLength += bytes.size();
                engine->sendData(bytes);
            },
            [engine](const QByteArray &bytes, std::function<void()> confirmed) {
                engine->d->currentLength += bytes.size();
                engine->sendData(bytes, [confirmed = std::move(confirmed)](const QByteArray &) { confirmed(); });
            })
    { }

    int pauseMsecs() const { return qRound(sendDataTimeInterval * 1000); }

    // Asks for the reply the print flow waits for next, within the print time-out.
    void ask(Awaiting reply, quint8 command)
    {
        // Started before the query is queued, so the 8 seconds include its time in the queue. The
        // print flow has one wait at a time: a new query replaces the reply expected before.
        printTimer.start(printTimeoutMsecs);
        awaiting = reply;
        writer.enqueue({ .bytes = DataPackage::shortPacket(command) });
    }

    // True for the reply asked for, which ends the wait; any other came from a keep-alive or too late.
    bool takeReply(Awaiting reply)
    {
        // The timer keeps running here: a late status reply must not end the wait for the
        // free-buffer one.
        if (awaiting != reply)
            return false;
        awaiting = Awaiting::Nothing;
        printTimer.stop();
        return true;
    }

    QxPrinterDataParser parser;
    std::optional<QxPrinter> printer;
    ConnectionState connection = ConnectionState::Idle;
    std::function<void()> didReadPropertyBlock;
    std::function<void()> didReadMorePropertyBlock;
    std::function<void()> didPrintPageBlock;
    std::function<void(const QString &)> didCancelPrintingBlock;
    bool isUsingSocket = false;
    int maxSendDataLength = 20;
    double sendDataTimeInterval = 0.004;
    // Page bytes handed to the link since preparePrint().
    qint64 currentLength = 0;
    // True from the first page until the queue runs empty or the job is cancelled; meanwhile
    // printDatas() just queues.
    bool isPrinting = false;
    // Cleared by cancelPrinting(), so that pages arriving after it are dropped until the next
    // preparePrint().
    bool canPrint = false;
    // Taken from the latest printDatas() call, and applied to pages queued earlier too.
    bool needCheckPrintable = true;
    // A page has been sent, and its callback is still to run in checkPrintList().
    bool finishOneLabel = false;
    Awaiting awaiting = Awaiting::Nothing;
    QxTimer connectPrinterTimer;
    QxTimer printTimer;
    QxTimer checkPrintableTimer;
    QxTimer checkBufferSizeTimer;
    // How long the printer may report too little room for the next packet.
    QxTimer bufferWaitTimer;
    QxPacedWriter writer;
};

QxBasePrinterHelper::QxBasePrinterHelper(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{
    d->parser.didParsedPrinterDataHandler(
        [this](quint8 command, const QVariant &value) { didParsePrinterData(command, value); });
    for (QxTimer *timer : { &d->connectPrinterTimer, &d->printTimer, &d->checkPrintableTimer, &d->checkBufferSizeTimer,
             &d->bufferWaitTimer })
        timer->setSingleShot(true);
    connect(&d->connectPrinterTimer, &QxTimer::timeout, this, [this] { connectPrinterTimeout(); });
    connect(&d->printTimer, &QxTimer::timeout, this, [this] { cancelPrinting(printTimeoutMessage.text()); });
    connect(&d->bufferWaitTimer, &QxTimer::timeout, this, [this] { cancelPrinting(printTimeoutMessage.text()); });
    connect(&d->checkPrintableTimer, &QxTimer::timeout, this, [this] { checkPrintable(); });
    connect(&d->checkBufferSizeTimer, &QxTimer::timeout, this, [this] { checkBufferSize(); });
}

QxBasePrinterHelper::~QxBasePrinterHelper() = default;

const QList<QList<QByteArray>> &QxBasePrinterHelper::sentDataList()
{
    return pageQueue();
}

QString QxBasePrinterHelper::lastConnectedPrinterUUID()
{
    return lastPrinter().UUID;
}

void QxBasePrinterHelper::setPrinterUUID(const QString &UUID)
{
    lastPrinter().UUID = UUID;
}

QString QxBasePrinterHelper::lastConnectedPrinterName()
{
    return lastPrinter().name;
}

void QxBasePrinterHelper::setPrinterName(const QString &name)
{
    lastPrinter().name = name;
}

QList<QxPrinter> QxBasePrinterHelper::scanedPrinters() const
{
    return {};
}

void QxBasePrinterHelper::startScanPrinters()
{ }

void QxBasePrinterHelper::stopScanPrinters()
{ }

void QxBasePrinterHelper::connectPrinter(const QxPrinter &)
{ }

void QxBasePrinterHelper::disconnectPrinter()
{ }

// With no override the bytes go nowhere and the second form leaves its completion uncalled, so a
// print job ends by the print time-out.
void QxBasePrinterHelper::sendData(const QByteArray &)
{ }

// NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the completion
void QxBasePrinterHelper::sendData(const QByteArray &, std::function<void(const QByteArray &)>)
{ }

// Points into the helper's own record: null without a printer, and no longer valid once the
// connection ends and the record is reset.
const QxPrinter *QxBasePrinterHelper::currentConnectingPrinter() const
{
    return d->printer ? &*d->printer : nullptr;
}

QxPrinter *QxBasePrinterHelper::currentConnectingPrinter()
{
    return d->printer ? &*d->printer : nullptr;
}

void QxBasePrinterHelper::setCurrentConnectingPrinter(std::optional<QxPrinter> printer)
{
    d->printer = std::move(printer);
}

QxBasePrinterHelper::ConnectionState QxBasePrinterHelper::connectionState() const
{
    return d->connection;
}

QxPrinterDataParser &QxBasePrinterHelper::printerDataParser()
{
    return d->parser;
}

bool QxBasePrinterHelper::isUsingSocket() const
{
    return d->isUsingSocket;
}

void QxBasePrinterHelper::setUsingSocket(bool usingSocket)
{
    d->isUsingSocket = usingSocket;
}

int QxBasePrinterHelper::maxSendDataLength() const
{
    return d->maxSendDataLength;
}

void QxBasePrinterHelper::setMaxSendDataLength(int length)
{
    d->maxSendDataLength = std::max(1, length);
}

double QxBasePrinterHelper::sendDataTimeInterval() const
{
    return d->sendDataTimeInterval;
}

void QxBasePrinterHelper::setSendDataTimeInterval(double seconds)
{
    d->sendDataTimeInterval = std::max(0.0, seconds);
}

void QxBasePrinterHelper::didPrintPageHandler(
    std::function<void()> didPrintPage, std::function<void(const QString &message)> didCancelPrinting)
{
    d->didPrintPageBlock = std::move(didPrintPage);
    d->didCancelPrintingBlock = std::move(didCancelPrinting);
}

// Has to come before the pages of a job, as printDatas() drops them while canPrint is false. An
// earlier job still running is stopped without its callbacks being run; the callbacks themselves
// stay set, so didPrintPageHandler() may be called before or after.
void QxBasePrinterHelper::preparePrint()
{
    stopPrintLoop();
    d->isPrinting = false;
    pageQueue().clear();
    d->currentLength = 0;
    d->canPrint = true;
    d->needCheckPrintable = true;
}

void QxBasePrinterHelper::printDatas(const QList<QByteArray> &page, bool checkPrintable)
{
    if (!d->canPrint)
        return;
    d->needCheckPrintable = checkPrintable;
    pageQueue().append(page);
    if (!d->printer) {
        cancelPrinting(noPrinterMessage.text());
        return;
    }
    if (d->isPrinting)
        return;
    d->isPrinting = true;
    this->checkPrintable();
}

// The state is idle and the queue empty before the callback runs, so a preparePrint() made inside
// it is not undone afterwards. A second call finds no callback and reports nothing, which keeps a
// job to one cancellation.
void QxBasePrinterHelper::cancelPrinting(const QString &message)
{
    d->canPrint = false;
    d->isPrinting = false;
    pageQueue().clear();
    stopPrintLoop();
    if (!message.isNull())
        qCWarning(lcEngine).noquote() << u"打印任务结束："_s << message;
    if (!d->didCancelPrintingBlock)
        return;
    // Taken out first, so that the callback can set up the next job.
    auto didCancel = std::exchange(d->didCancelPrintingBlock, nullptr);
    d->didPrintPageBlock = nullptr;
    didCancel(message);
}

bool QxBasePrinterHelper::isPrinting() const
{
    return d->isPrinting;
}

qint64 QxBasePrinterHelper::currentSentDataLength() const
{
    return d->currentLength;
}

void QxBasePrinterHelper::sendByte(const QByteArray &bytes)
{
    d->writer.enqueue({ .bytes = bytes });
}

// The block runs at the reply 0x48 and is kept until then, even if the answer never comes; the HUD
// needs no reply and goes once the queries are written.
void QxBasePrinterHelper::readPrinterProperty(std::function<void()> block)
{
    QxProgress::showState(readingMessage.text());
    readProperties(d->writer, settingsRead, d->didReadPropertyBlock, std::move(block));
}

void QxBasePrinterHelper::readMoreProperty(std::function<void()> block)
{
    QxProgress::showState(readingMoreMessage.text());
    readProperties(d->writer, extendedRead, d->didReadMorePropertyBlock, std::move(block));
}

void QxBasePrinterHelper::sendDidStartConnectPrinterNotification(const QString &name)
{
    QxNotificationCenter::defaultCenter().postQueued(kDidStartConnectPrinterNotification, name);
}

void QxBasePrinterHelper::sendDidDisconnectedPrinterNotification()
{
    QxNotificationCenter::defaultCenter().postQueued(kDidDisconnectedPrinterNotification);
}

void QxBasePrinterHelper::startConnectPrinterTimeout()
{
    d->connection = ConnectionState::Connecting;
    d->connectPrinterTimer.start(connectTimeoutMsecs);
}

void QxBasePrinterHelper::didConnectedPeripheralSucess()
{
    // Set before the queries go out, since the reply 0x72 counts as success just in this state.
    // The timer starts anew, which gives the handshake its own 6 seconds after those of the link.
    d->connection = ConnectionState::Handshake;
    d->connectPrinterTimer.start(connectTimeoutMsecs);
    writeQueries(d->writer, connectHandshake);
}

void QxBasePrinterHelper::didConnectedPeripheralFailed()
{
    // Idle means that no attempt is under way, for instance because it timed out and was reported
    // then.
    if (d->connection == ConnectionState::Idle)
        return;
    connectPrinterFailed();
}

void QxBasePrinterHelper::didTurnOffLink()
{
    // Read first, as forgetConnection() sets the state to Idle. A link turned off with no
    // connection still clears the record and a running job, but posts no notification.
    const bool hadConnection = d->connection != ConnectionState::Idle;
    d->printer.reset();
    forgetConnection();
    if (d->isPrinting)
        cancelPrinting();
    if (!hadConnection)
        return;
    QxProgress::dismiss();
    sendDidDisconnectedPrinterNotification();
}

// Also serves the handshake, whose timer is the same one. Once forgetConnection() has set Idle, a
// failure or disconnection the link reports later is ignored.
void QxBasePrinterHelper::connectPrinterTimeout()
{
    qCWarning(lcEngine).noquote() << connectTimeoutMessage.simplifiedChinese;
    QxProgress::showMarkWithDismiss(connectTimeoutMessage.text());
    d->printer.reset();
    forgetConnection();
    sendDidDisconnectedPrinterNotification();
}

void QxBasePrinterHelper::connectPrinterSuccess()
{
    QxProgress::showMarkWithDismiss(connectedMessage.text());
    d->connectPrinterTimer.stop();
    d->connection = ConnectionState::Connected;
    // The record already holds the value of the reply that led here, so those who are notified get
    // it with the printer.
    QxNotificationCenter::defaultCenter().postQueued(
        kDidConnectedPrinterNotification, d->printer ? QVariant::fromValue(*d->printer) : QVariant());
}

void QxBasePrinterHelper::connectPrinterFailed()
{
    qCWarning(lcEngine).noquote() << connectFailedMessage.simplifiedChinese;
    QxProgress::showMarkWithDismiss(connectFailedMessage.text());
    if (d->connection != ConnectionState::Connected)
        forgetConnection();
    sendDidDisconnectedPrinterNotification();
}

void QxBasePrinterHelper::didDisconnectedPeripheral()
{
    // The end of a link that was turned off or timed out has been handled; going on would show and
    // post it twice.
    if (d->connection == ConnectionState::Idle)
        return;
    qCWarning(lcEngine).noquote() << disconnectedMessage.simplifiedChinese;
    QxProgress::showMarkWithDismiss(disconnectedMessage.text());
    d->printer.reset();
    forgetConnection();
    if (d->isPrinting)
        cancelPrinting();
    sendDidDisconnectedPrinterNotification();
}

// What is left of a connection that ended: its timer, its half-read replies and its queued writes.
void QxBasePrinterHelper::forgetConnection()
{
    d->connection = ConnectionState::Idle;
    d->connectPrinterTimer.stop();
    // A half-read reply must not be joined to the next printer's first bytes, nor queued commands
    // reach a printer they were not meant for.
    d->parser.cancelParse();
    d->writer.clear();
}

void QxBasePrinterHelper::didParsePrinterData(quint8 command, const QVariant &value)
{
    if (!d->printer)
        return;
    // The record comes first, so that the blocks and notifications below see the new value.
    // Without a printer the reply is dropped altogether and moves no step on.
    for (const RecordReply &reply : recordReplies) {
        if (reply.command == command)
            reply.apply(*d->printer, value);
    }
    switch (command) {
    case statusCommand:
        handlePrintable(value.toInt());
        break;
    case freeBufferCommand:
        handleBufferSize(value.toLongLong());
        break;
    // The same reply outside the handshake updates the record and announces nothing.
    case 0x72:
        if (d->connection == ConnectionState::Handshake)
            connectPrinterSuccess();
        break;
    case 0x48:
        runAndDrop(d->didReadPropertyBlock);
        break;
    case 0x73:
        runAndDrop(d->didReadMorePropertyBlock);
        break;
    default:
        break;
    }
}

void QxBasePrinterHelper::startPrintTimer()
{
    d->printTimer.start(printTimeoutMsecs);
}

// With nothing awaited, a status or free-buffer reply still on its way cannot restart the loop.
// canPrint, isPrinting and the queue are left to the callers.
void QxBasePrinterHelper::stopPrintLoop()
{
    d->printTimer.stop();
    d->checkPrintableTimer.stop();
    d->checkBufferSizeTimer.stop();
    d->bufferWaitTimer.stop();
    d->awaiting = Private::Awaiting::Nothing;
    d->finishOneLabel = false;
    d->writer.stopPages();
}

void QxBasePrinterHelper::checkPrintable()
{
    d->ask(Private::Awaiting::Status, statusCommand);
}

// Status 0 goes on, and so does any status when checking is off. Otherwise 5 is asked about again
// after 300 ms, 12 and 35 end the job with their messages, and 25, which is not listed, ends it
// without one. Each answer stops the print timer, so its 8 seconds limit the silence and not the
// number of retries.
void QxBasePrinterHelper::handlePrintable(int status)
{
    if (!d->takeReply(Private::Awaiting::Status))
        return;
    if (status == 0 || !d->needCheckPrintable) {
        checkPrintList();
        return;
    }
    if (status < 20 && status != 12) {
        d->checkPrintableTimer.start(statusRetryMsecs);
        return;
    }
    qCWarning(lcEngine) << "打印机状态" << status;
    cancelPrinting(statusMessage(status));
}

// Chooses the next step between pages and batches: end the job, report a finished page, or send
// more. An emptied queue reports its last page here too, and finishOneLabel keeps the pages before
// it to one report each.
void QxBasePrinterHelper::checkPrintList()
{
    if (pageQueue().isEmpty()) {
        d->finishOneLabel = false;
        // Cleared before the callback, so that a page added from inside it starts the loop again.
        d->isPrinting = false;
        runPageDone();
        return;
    }
    if (!d->canPrint)
        return;
    if (d->finishOneLabel) {
        d->finishOneLabel = false;
        runPageDone();
        if (!d->isPrinting)
            return;
    }
    // Over a socket there is no confirmed write, so such printers take the free-buffer path there.
    if (d->printer && d->printer->enableHardDeviceFlowControl() && !d->isUsingSocket)
        sendFlowControlledBatch();
    else
        checkBufferSize();
}

void QxBasePrinterHelper::checkBufferSize()
{
    d->ask(Private::Awaiting::FreeBuffer, freeBufferCommand);
}

// Whole packets of the first page while they stay below the free space; the printer is asked again before
// each batch.
void QxBasePrinterHelper::handleBufferSize(qint64 freeBytes)
{
    if (!d->takeReply(Private::Awaiting::FreeBuffer))
        return;
    if (pageQueue().isEmpty()) {
        checkPrintList();
        return;
    }
    QList<QByteArray> &page = pageQueue().first();
    if (page.isEmpty()) {
        finishPage();
        checkPrintable();
        return;
    }
    QxPacedWriter::Write batch { .kind = QxPacedWriter::Kind::Page };
    qsizetype taken = 0;
    // The total has to stay below the free space, not equal it: with 1000 bytes free, packets of
    // 400, 400 and 400 give a batch of 800 with packetEnds 400 and 800, while with 800 free just
    // one packet is taken.
    while (taken < page.size() && batch.bytes.size() + page.at(taken).size() < freeBytes) {
        batch.bytes.append(page.at(taken++));
        batch.packetEnds.append(batch.bytes.size());
    }
    if (taken == 0) {
        waitForRoom();
        return;
    }
    d->bufferWaitTimer.stop();
    page.remove(0, taken);
    // Settled now and carried in the completion, because page refers into the shared queue, which
    // may have changed by the time the batch is written.
    const bool pageEnds = page.isEmpty();
    batch.chunkSize = d->isUsingSocket ? int(std::min(freeBytes, socketChunk)) : d->maxSendDataLength;
    batch.pauseMsecs = d->pauseMsecs();
    // Asking for the status again after each batch lets a lid opened or paper used up in mid-page
    // end the job.
    batch.done = [this, pageEnds] {
        if (pageEnds)
            finishPage();
        checkPrintable();
    };
    d->writer.enqueue(std::move(batch));
}

// A printer that never has room for the next packet ends the job like a silent one.
void QxBasePrinterHelper::waitForRoom()
{
    // Left alone when it already runs, so the 8 seconds count from the first refusal and not from
    // each retry.
    if (!d->bufferWaitTimer.isActive())
        d->bufferWaitTimer.start(printTimeoutMsecs);
    d->checkBufferSizeTimer.start(bufferRetryMsecs);
}

// Printers with flow control confirm each batch; no status or buffer query is made between batches.
void QxBasePrinterHelper::sendFlowControlledBatch()
{
    if (pageQueue().isEmpty()) {
        checkPrintList();
        return;
    }
    QList<QByteArray> &page = pageQueue().first();
    // Also the usual end of a page: the completion below calls this method again, and it finds the
    // page emptied by the batch before.
    if (page.isEmpty()) {
        finishPage();
        checkPrintList();
        return;
    }
    QxPacedWriter::Write batch { .kind = QxPacedWriter::Kind::Page, .acknowledged = true };
    qsizetype taken = 0;
    // Packets of 600, 300 and 200 give a batch of 900, as 1100 would pass 999, and then one of
    // 200. The test for the first packet lets one of 1200 through alone; without it such a page
    // would make no progress.
    while (taken < page.size() && (taken == 0 || batch.bytes.size() + page.at(taken).size() <= flowControlBatch))
        batch.bytes.append(page.at(taken++));
    page.remove(0, taken);
    batch.done = [this] {
        d->printTimer.stop();
        sendFlowControlledBatch();
    };
    startPrintTimer();
    d->writer.enqueue(std::move(batch));
}

// Marks the page and leaves the callback to checkPrintList(), which on the free-buffer path runs
// after the printer has answered the next status query.
void QxBasePrinterHelper::finishPage()
{
    if (!pageQueue().isEmpty())
        pageQueue().removeFirst();
    d->finishOneLabel = true;
}

void QxBasePrinterHelper::runPageDone()
{
    // A copy: the callback may set up the next job's callbacks.
    if (const auto didPrintPage = d->didPrintPageBlock)
        didPrintPage();
}
