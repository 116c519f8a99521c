/*
 * Drives the print engine with no printer: a fake link records what the engine writes, and the
 * tests feed reply frames back into its parser. A manual clock stands in for real time, so pauses,
 * re-asks and time-outs happen when a test advances it. A job runs from prepare through printDatas
 * to a status query, then a free-buffer query, then batches of whole packets; a printer with flow
 * control gets confirmed writes in place of the free-buffer step. The fixture gathers callbacks,
 * toasts and notifications, and most tests connect first because a page without a printer is
 * cancelled.
 */
#include "printer/engine/QxBasePrinterHelper.h"

#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/foundation/QxProgress.h"
#include "printer/engine/PrinterNotifications.h"
#include "support/KsTest.h"

#include <QCoreApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// fromHex skips characters that are not hex digits, so the spaces in the literals only separate
// frames or fields for the reader.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

const QByteArray statusQuery = hex("1F700088");
const QByteArray freeBufferQuery = hex("1F770088");

// A reply frame is two command bytes, a length byte, the payload and a closing 00. Status 35
// becomes 1F 70 01 23 00.
QByteArray statusReply(int status)
{
    return hex("1F7001") + QByteArray(1, char(status)) + hex("00");
}

// Free space in units of 500 bytes, below 192 units.
QByteArray freeBufferReply(int units)
{
    // 8 units become 1F 77 01 08 00 and stand for 4000 free bytes.
    return hex("1F7701") + QByteArray(1, char(units)) + hex("00");
}

// A page of packets of the given sizes; each packet's bytes tell it apart.
QList<QByteArray> page(const QList<int> &sizes)
{
    QList<QByteArray> packets;
    // The size is read before the append, so the first packet is filled with 'a', the second with
    // 'b'. Sizes { 100, 100 } thus give 100 bytes of 'a' and 100 of 'b', which shows where a
    // cancelled job stopped.
    for (const int size : sizes)
        packets.append(QByteArray(size, char('a' + packets.size())));
    return packets;
}

struct Write
{
    qint64 at;
    QByteArray bytes;
    // Compares time as well as bytes, so an expected Write also fixes the millisecond at which it
    // must go out.
    friend bool operator==(const Write &, const Write &) = default;
    friend void PrintTo(const Write &write, std::ostream *out)
    {
        *out << write.at << " ms: " << write.bytes.toHex(' ').toStdString();
    }
};

// The engine over a link that is only a record of what was written; the test plays the printer.
class FakeLink : public QxBasePrinterHelper
{
public:
    explicit FakeLink(bool socket) { setUsingSocket(socket); }

    void sendData(const QByteArray &data) override { writes.append({ QxClock::elapsed(), data }); }

    // A confirmed write is kept apart from writes, and its completion is held back until
    // answerQueries runs it. A test that never calls answerQueries therefore plays a printer that
    // does not confirm.
    void sendData(const QByteArray &data, std::function<void(const QByteArray &)> completion) override
    {
        confirmedWrites.append(data);
        completions.append(std::move(completion));
    }

    void reply(const QByteArray &bytes) { printerDataParser().parseData(bytes); }

    QList<QByteArray> writtenBytes() const
    {
        QList<QByteArray> bytes;
        for (const Write &write : writes)
            bytes.append(write.bytes);
        return bytes;
    }

    // Answers the status and free-buffer queries written since the last call, as a ready printer.
    void answerQueries(int status = 0, int freeUnits = 8)
    {
        // The size is read anew on each pass because a reply can make the engine write at once: a
        // ready status brings the free-buffer query, which the same call then answers. Elements
        // are reached by index, since such an append may move the list's storage.
        for (; answered < writes.size(); ++answered) {
            if (writes[answered].bytes == statusQuery)
                reply(statusReply(status));
            else if (writes[answered].bytes == freeBufferQuery)
                reply(freeBufferReply(freeUnits));
        }
        // Each completion is taken off the list before it runs, because it may send the next batch
        // and so append another completion.
        while (!completions.isEmpty())
            completions.takeFirst()(QByteArray());
    }

    QList<Write> writes;
    // Index of the first write that answerQueries has not looked at yet. Clearing writes does not
    // move it, so it has to be set again before new queries can be answered.
    qsizetype answered = 0;
    QList<QByteArray> confirmedWrites;
    QList<std::function<void(const QByteArray &)>> completions;
};

// Keeps the progress texts in order so that tests can compare them; texts passed to showMark are
// the toasts.
class RecordingPresenter : public QxProgressPresenter
{
public:
    void showSuccess(const QString &) override { }
    void showError(const QString &) override { }
    void showState(const QString &text) override { states.append(text); }
    void showLoad(double) override { }
    void dismiss() override { ++dismissals; }
    void showMark(const QString &text) override { toasts.append(text); }

    QStringList toasts;
    QStringList states;
    int dismissals = 0;
};

class PrintEngine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starts each test from the same manual time. The handshake test compares absolute
        // milliseconds and so relies on elapsed() counting from 0 here.
        QxClock::setManual(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
        QxLanguage::setPreferredLanguages({ u"en-GB"_s });
        QxProgress::setPresenter(&presenter);
        // Works off events still queued before the observers are registered, so that they do not
        // end up in this test's notifications.
        QCoreApplication::processEvents();
        for (const auto name : { kDidStartConnectPrinterNotification, kDidConnectedPrinterNotification,
                 kDidDisconnectedPrinterNotification }) {
            QxNotificationCenter::defaultCenter().observe(name, &observer, [this, name](const QVariant &object) {
                notifications.append({ name, object });
            });
        }
    }

    void TearDown() override
    {
        // The presenter is a member of the fixture and dies with it, so the global pointer has to
        // be cleared first. Links are locals of the test bodies and are already gone by now.
        QxProgress::setPresenter(nullptr);
        QxLanguage::setPreferredLanguages({});
        QxClock::setReal();
    }

    QStringList notificationNames()
    {
        // Notifications arrive through the event loop; without this call, those posted just before
        // would be missing from the list.
        QCoreApplication::processEvents();
        QStringList names;
        for (const auto &[name, object] : std::as_const(notifications))
            names.append(name);
        return names;
    }

    // Opens the link and answers the handshake with a printer of the given software flags.
    void connect(FakeLink &link, int softwareFlags = 0)
    {
        // The record has to exist before the link reports success, as the flags are set on it and
        // the replies fill it in.
        link.setCurrentConnectingPrinter(QxPrinter::printerWithName(u"KS-00001234"_s, u"0A:1B"_s, QxClock::now()));
        link.currentConnectingPrinter()->setSoftwareFlags(softwareFlags);
        link.startConnectPrinterTimeout();
        link.didConnectedPeripheralSucess();
        // Long enough for the whole handshake, whose last write goes out 108 ms after the link
        // opens.
        QxClock::advance(200);
        // The width reply completes the connection: 0x0180 is 384 dots.
        link.reply(hex("1F7202018000"));
        // Marks the handshake writes as dealt with, so that answerQueries begins with the queries
        // of the job.
        link.answered = link.writes.size();
        // Delivers the connect notifications now, so that a test can clear them before it goes on.
        QCoreApplication::processEvents();
    }

    // Starts a job whose callbacks count pages and keep the cancel messages.
    void prepare(FakeLink &link)
    {
        link.preparePrint();
        // Neither the count nor the list is reset here; a test that runs a second job on the same
        // fixture clears what it compares.
        link.didPrintPageHandler([this] { ++pagesDone; }, [this](const QString &message) { cancels.append(message); });
    }

    // Plays a ready printer until the job has printed `pages` pages, for at most a minute.
    void printUntilDone(FakeLink &link, int pages)
    {
        // 600 steps of 100 ms make the minute. The loop also stops at the first cancel, so a
        // failed job shows up in cancels and does not use up the whole time.
        for (int step = 0; step < 600 && pagesDone < pages && cancels.isEmpty(); ++step) {
            link.answerQueries();
            QxClock::advance(100);
        }
    }

    RecordingPresenter presenter;
    QObject observer;
    QList<std::pair<QString, QVariant>> notifications;
    int pagesDone = 0;
    QStringList cancels;
};

} // namespace

TEST_F(PrintEngine, ConnectsWithTheHandshakeAndFillsTheRecordFromTheReplies)
{
    FakeLink link(false);
    link.sendDidStartConnectPrinterNotification(u"KS-00001234"_s);
    link.startConnectPrinterTimeout();
    QxClock::advance(1000);
    link.setCurrentConnectingPrinter(QxPrinter::printerWithName(u"KS-00001234"_s, u"0A:1B"_s, QxClock::now()));
    link.didConnectedPeripheralSucess();
    QxClock::advance(200);
    // The commands go out whole, in writes of at most 20 bytes and 4 ms apart: 17 bytes at 1000,
    // 17 at 1004 and 9 at 1008. The width query follows 100 ms later, at 1108, and its reply is
    // the one that completes the connection.
    EXPECT_THAT(link.writes,
        ElementsAre(Write { 1000, hex("1F80017F88 1F810088 1F790088 1F780088") },
            Write { 1004, hex("1F7A0088 1F7C0088 1F7D0088 1F84010088") }, Write { 1008, hex("1F80018088 1F710088") },
            Write { 1108, hex("1F720088") }));

    // The replies here and on the next line leave out the width. The name's 8 bytes end in a zero
    // that is dropped, 0x12 is read as version 1.2, the MAC loses its leading 00, the flags are
    // the second four-byte word, 0x150, and 0x012C gives 300 DPI.
    link.reply(hex("1F8107 51554F52565800 00 1F7908 4B532D3132333400 00 1F78010100 1F7A011200"));
    link.reply(hex("1F7C05 56322E3100 00 1F7D07 00A1B2C3D4E5F6 00 1F8408 00000035 00000150 00 1F7102012C00"));
    // Everything but the width is known, and the connection still does not count as made.
    EXPECT_THAT(notificationNames(), ElementsAre(kDidStartConnectPrinterNotification));
    // 0x0240 is 576, the width expected below.
    link.reply(hex("1F7202024000"));

    EXPECT_THAT(
        notificationNames(), ElementsAre(kDidStartConnectPrinterNotification, kDidConnectedPrinterNotification));
    // The connected notification carries the printer record itself, so the replies must have been
    // stored before it was posted.
    const auto connected = notifications.back().second.value<QxPrinter>();
    EXPECT_EQ(connected.factory(), u"Quorvex电子"_s);
    EXPECT_EQ(connected.name(), u"KS-1234"_s);
    EXPECT_EQ(connected.type(), 1u);
    EXPECT_EQ(connected.hardVersion(), u"1.2"_s);
    EXPECT_EQ(connected.softVersion(), u"V2.1"_s);
    EXPECT_EQ(connected.MAC(), u"A1:B2:C3:D4:E5:F6"_s);
    EXPECT_EQ(connected.softwareFlags(), 0x150);
    EXPECT_EQ(connected.DPI(), 300);
    EXPECT_EQ(connected.width(), 576);
    EXPECT_THAT(presenter.toasts, ElementsAre(u"Success to connect printer!"_s));

    // A width asked again later is only a width; the connect time-out is over.
    link.reply(hex("1F7202018000"));
    QxClock::advance(10000);
    EXPECT_EQ(link.currentConnectingPrinter()->width(), 384);
    EXPECT_THAT(presenter.toasts, ElementsAre(u"Success to connect printer!"_s));
    EXPECT_EQ(notificationNames().size(), 2);
}

// The six seconds start again when the link opens: 5000 ms pass before that and 5999 after it
// without a toast, and one more millisecond ends the attempt and drops the record.
TEST_F(PrintEngine, GivesUpAConnectionSixSecondsAfterItsLastStep)
{
    FakeLink link(false);
    link.startConnectPrinterTimeout();
    QxClock::advance(5000);
    link.setCurrentConnectingPrinter(QxPrinter::printerWithName(u"KS-1"_s, {}, {}));
    link.didConnectedPeripheralSucess();
    QxClock::advance(5999);
    EXPECT_THAT(presenter.toasts, IsEmpty());
    QxClock::advance(1);
    EXPECT_THAT(presenter.toasts, ElementsAre(u"Printer connection timeout!"_s));
    EXPECT_EQ(link.currentConnectingPrinter(), nullptr);
    EXPECT_THAT(notificationNames(), ElementsAre(kDidDisconnectedPrinterNotification));
}

TEST_F(PrintEngine, ReportsAFailedConnectionOnceHoweverOftenTheLinkDoes)
{
    FakeLink link(true);
    link.startConnectPrinterTimeout();
    link.didConnectedPeripheralFailed();
    link.didConnectedPeripheralFailed();
    // Well past the six seconds, which shows that the failure also stopped the connect time-out;
    // otherwise a second toast would appear.
    QxClock::advance(10000);
    EXPECT_THAT(presenter.toasts,
        ElementsAre(u"Failed to connect printer! \n may be the printer has been turned off or has been connected."_s));
    EXPECT_THAT(notificationNames(), ElementsAre(kDidDisconnectedPrinterNotification));
}

TEST_F(PrintEngine, ReadsSettingsAndDiagnosticsAndRunsEachBlockOnce)
{
    FakeLink link(false);
    connect(link);
    link.writes.clear();
    presenter.dismissals = 0;
    // Connecting has already moved the clock by 200 ms, so the expected times are relative to this
    // point.
    const qint64 start = QxClock::elapsed();
    int settingsRead = 0;
    int moreRead = 0;
    link.readPrinterProperty([&] { ++settingsRead; });
    link.readMoreProperty([&] { ++moreRead; });
    QxClock::advance(100);
    // The two requests overlap: the second write of the first one and the first write of the
    // second both fall at start + 4.
    EXPECT_THAT(link.writes,
        ElementsAre(Write { start, hex("1F430088 1F440088 1F420088 1F520088") },
            Write { start + 4, hex("1F450088 1F4D0088 1F470088 1F570088 1F480088") },
            Write { start + 4, hex("1F80017F88 1F84010088 1F9F010A88 1F9F011188") },
            Write { start + 8, hex("1F88010288 1F88010188 1F7F0088 1F730088") },
            Write { start + 12, hex("1F80018088") }));
    EXPECT_THAT(presenter.states,
        ElementsAre(u"Querying printer information........"_s, u"More printer information is being queried......"_s));
    // Both progress messages are dismissed although no reply has come yet, so the display does not
    // wait for the printer.
    EXPECT_EQ(presenter.dismissals, 2);

    link.reply(hex("1F43010500 1F44010200 1F42010200 1F5202000200 1F4502012C00 1F4D0300000400 1F47010100"));
    link.reply(hex("1F5702000100"));
    // One reply, 1F48, is still missing, so the block must not have run yet.
    EXPECT_EQ(settingsRead, 0);
    // The last reply comes twice, and the block must still run only once.
    link.reply(hex("1F48010A00 1F48010A00"));
    // The second 1F73 frame is cut after its length byte and continues in the next call, so the
    // parser has to keep an unfinished frame between calls. Its zeros replace the first frame's
    // numbers, hence 0 printed pages below.
    link.reply(hex("1F8803 02 012C 00 1F7310 00000001 00000002 00000003 00000004 00 1F7310"));
    link.reply(QByteArray(16, '\0') + hex("00"));
    EXPECT_EQ(settingsRead, 1);
    EXPECT_EQ(moreRead, 1);
    const QxPrinter &printer = *link.currentConnectingPrinter();
    // Darkness and speed are stored one above the byte received: 05 gives 6 and 02 gives 3.
    EXPECT_EQ(printer.printDarkness(), 6);
    EXPECT_EQ(printer.printSpeed(), 3);
    EXPECT_EQ(printer.gapType(), 2);
    EXPECT_TRUE(printer.canGapTypeNone());
    EXPECT_TRUE(printer.canGapTypeGap());
    EXPECT_FALSE(printer.canGapTypeHole());
    EXPECT_DOUBLE_EQ(printer.gapLength(), 3.0);
    EXPECT_TRUE(printer.autoOutPage());
    EXPECT_EQ(printer.motorModes(), (QList<int> { 0, 1 }));
    EXPECT_EQ(printer.powerOffMinute(), 10);
    EXPECT_DOUBLE_EQ(printer.tphtm(), 30.0);
    EXPECT_EQ(printer.printPages(), 0);
}

// One kind of link with a first page, the free space the printer reports and the sizes of the
// writes that the first batch must be cut into.
struct BatchCase
{
    const char *name;
    bool socket;
    QList<int> packets;
    int freeUnits;
    QList<int> firstBatchChunks;
    friend void PrintTo(const BatchCase &batch, std::ostream *out) { *out << batch.name; }
};

class PrintEngineBatches : public PrintEngine, public ::testing::WithParamInterface<BatchCase>
{
};

TEST_P(PrintEngineBatches, SendsWholePacketsBelowTheFreeSpaceInChunksOfTheLink)
{
    const BatchCase &batch = GetParam();
    FakeLink link(batch.socket);
    connect(link);
    link.writes.clear();
    prepare(link);
    const QList<QByteArray> first = page(batch.packets);
    link.printDatas(first, true);
    // The second page only joins the queue: a single status query is out, and no further one is
    // sent while the first page is being printed.
    link.printDatas(page({ 40 }), true);
    EXPECT_THAT(link.writtenBytes(), ElementsAre(statusQuery));

    link.reply(statusReply(0));
    link.reply(freeBufferReply(batch.freeUnits));
    // More than enough for the batch, as 23 chunks need only 22 pauses of 4 ms. The engine then
    // waits for an answer to its next status query.
    QxClock::advance(1000);
    QList<int> chunks;
    QList<qint64> times;
    // Skips the status and free-buffer queries that came before the batch and stops at the status
    // query that follows it.
    for (qsizetype index = 2; index < link.writes.size() && link.writes[index].bytes != statusQuery; ++index) {
        chunks.append(int(link.writes[index].bytes.size()));
        times.append(link.writes[index].at);
    }
    EXPECT_EQ(chunks, batch.firstBatchChunks);
    // A pause of 4 ms after each full chunk.
    for (qsizetype index = 1; index < times.size(); ++index)
        EXPECT_EQ(times[index] - times[index - 1], 4);

    // The last write is the status query nobody has answered; the earlier queries were answered by
    // hand above.
    link.answered = link.writes.size() - 1;
    printUntilDone(link, 2);
    EXPECT_EQ(pagesDone, 2);
    EXPECT_THAT(cancels, IsEmpty());
    EXPECT_FALSE(link.isPrinting());
    QByteArray pageBytes;
    for (const Write &write : std::as_const(link.writes)) {
        if (write.bytes != statusQuery && write.bytes != freeBufferQuery)
            pageBytes += write.bytes;
    }
    // Chunks and batches may be cut in different ways, but joined together they must give both
    // pages in order, with nothing lost or repeated.
    EXPECT_EQ(pageBytes, first.join() + page({ 40 }).join());
    EXPECT_EQ(link.currentSentDataLength(), pageBytes.size());
}

// For the socket, 6 units are 3000 bytes, so all five packets, 2500 bytes in total, go in one
// batch as 1000, 1000 and 500.
INSTANTIATE_TEST_SUITE_P(Links, PrintEngineBatches,
    ::testing::Values(
        // 300 + 150 stay below 500; the 60-byte packet waits for the next batch.
        BatchCase { "Bluetooth", false, { 300, 150, 60 }, 1,
            { 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 10 } },
        BatchCase { "WiFi", true, { 500, 500, 500, 500, 500 }, 6, { 1000, 1000, 500 } }),
    [](const auto &info) { return std::string(info.param.name); });

// Two different waits: after a busy status, here 5, the status is asked again after 300 ms; after
// a report of no free space, the free space is asked again after 100 ms. Neither ends the job.
TEST_F(PrintEngine, AsksAgainWhileThePrinterIsBusy)
{
    FakeLink link(false);
    connect(link);
    prepare(link);
    link.printDatas(page({ 30 }), true);
    link.writes.clear();
    link.reply(statusReply(5));
    QxClock::advance(299);
    EXPECT_THAT(link.writes, IsEmpty());
    QxClock::advance(1);
    EXPECT_THAT(link.writtenBytes(), ElementsAre(statusQuery));
    link.reply(statusReply(0));
    link.reply(freeBufferReply(0));
    QxClock::advance(99);
    EXPECT_THAT(link.writtenBytes(), ElementsAre(statusQuery, freeBufferQuery));
    QxClock::advance(1);
    EXPECT_THAT(link.writtenBytes(), ElementsAre(statusQuery, freeBufferQuery, freeBufferQuery));
    EXPECT_THAT(cancels, IsEmpty());
}

TEST_F(PrintEngine, TakesEveryStatusAsReadyForAPageThatNeedNotBeChecked)
{
    FakeLink link(false);
    connect(link);
    prepare(link);
    link.printDatas(page({ 30 }), false);
    link.writes.clear();
    // With checking on, status 35 ends the job for lack of paper; with the flag false it leads
    // straight to the free-buffer query.
    link.reply(statusReply(35));
    EXPECT_THAT(link.writtenBytes(), ElementsAre(freeBufferQuery));
    EXPECT_THAT(cancels, IsEmpty());
}

// A reply counts only while its own query is open. If a repeated free-buffer reply were accepted,
// the batch could go out twice.
TEST_F(PrintEngine, IgnoresStatusAndBufferRepliesItDidNotAskFor)
{
    FakeLink link(true);
    connect(link);
    link.writes.clear();
    // The reply to a keep-alive query outside a job.
    link.reply(freeBufferReply(8));
    link.reply(statusReply(0));
    EXPECT_THAT(link.writes, IsEmpty());

    prepare(link);
    link.printDatas(page({ 30 }), true);
    link.reply(freeBufferReply(8));
    EXPECT_THAT(link.writtenBytes(), ElementsAre(statusQuery));
    link.reply(statusReply(0));
    link.reply(statusReply(0));
    EXPECT_THAT(link.writtenBytes(), ElementsAre(statusQuery, freeBufferQuery));
    link.reply(freeBufferReply(8));
    link.reply(freeBufferReply(8));
    QxClock::advance(100);
    // The 30 bytes appear once, followed by the status query whose answer completes the page.
    EXPECT_THAT(link.writtenBytes(), ElementsAre(statusQuery, freeBufferQuery, QByteArray(30, 'a'), statusQuery));

    // After the job, with its callbacks still set.
    link.reply(statusReply(0));
    EXPECT_EQ(pagesDone, 1);
    link.reply(statusReply(0));
    EXPECT_EQ(pagesDone, 1);
}

// One way for a job to fail, with the message its cancel callback must receive. An empty message
// still counts as one cancel.
struct FailureCase
{
    const char *name;
    // 0x100 selects confirmed writes on a link that is not a socket.
    int softwareFlags;
    QList<int> packets;
    // Plays the printer until the job fails.
    std::function<void(FakeLink &)> fail;
    QString message;
    friend void PrintTo(const FailureCase &failure, std::ostream *out) { *out << failure.name; }
};

class PrintEngineFailures : public PrintEngine, public ::testing::WithParamInterface<FailureCase>
{
};

// Each failure has to give exactly one cancel and leave the engine able to print a new job on the
// same link object.
TEST_P(PrintEngineFailures, EndsTheJobOnceAndStopsEverythingAndTheNextJobPrints)
{
    const FailureCase &failure = GetParam();
    FakeLink link(false);
    connect(link, failure.softwareFlags);
    prepare(link);
    link.printDatas(page(failure.packets), true);
    failure.fail(link);
    ASSERT_EQ(cancels, QStringList { failure.message });
    EXPECT_FALSE(link.isPrinting());
    // The list is read through the class and not through a link, so packets left in it would
    // outlive the failed job.
    EXPECT_THAT(QxBasePrinterHelper::sentDataList(), IsEmpty());

    // Nothing of the failed job goes on: no write, no time-out, no second callback.
    const qsizetype written = link.writes.size();
    // Longer than the 8000 ms time-out, so a timer left running would show up as a second cancel.
    QxClock::advance(20000);
    link.cancelPrinting(u"again"_s);
    EXPECT_EQ(link.writes.size(), written);
    EXPECT_EQ(cancels.size(), 1);

    // Losing the link also ends the connection, so that case has to connect again; where the link
    // is still up, the next job uses it as it is.
    if (link.connectionState() != QxBasePrinterHelper::ConnectionState::Connected)
        connect(link, failure.softwareFlags);
    // Skips queries left over from the failed job, so that only those of the new job are answered.
    link.answered = link.writes.size();
    cancels.clear();
    prepare(link);
    link.printDatas(page({ 100, 100 }), true);
    printUntilDone(link, 1);
    EXPECT_EQ(pagesDone, 1);
    EXPECT_THAT(cancels, IsEmpty());
}

// Silence for 8000 ms ends a job at whichever step it waits: status, end of batch or confirmation.
// An unlisted status, a cancel without text and a lost link give an empty message.
INSTANTIATE_TEST_SUITE_P(Failures, PrintEngineFailures,
    ::testing::Values(FailureCase { "NoPaper", 0, { 30 }, [](FakeLink &link) { link.reply(statusReply(35)); },
                          u"No paper was detected"_s },
        FailureCase { "UnlistedStatus", 0, { 30 }, [](FakeLink &link) { link.reply(statusReply(25)); }, QString() },
        FailureCase { "Silence", 0, { 30 },
            [](FakeLink &) {
                QxClock::advance(7999);
                QxClock::advance(1);
            },
            u"Print out of time"_s },
        FailureCase { "SilenceAfterTheBatch", 0, { 30 },
            [](FakeLink &link) {
                link.reply(statusReply(0));
                link.reply(freeBufferReply(8));
                QxClock::advance(8100);
            },
            u"Print out of time"_s },
        FailureCase { "NoRoomForAPacket", 0, { 1200 },
            [](FakeLink &link) {
                link.reply(statusReply(0));
                // Two units are 1000 bytes, too few for the 1200-byte packet. The printer keeps
                // answering for up to 10000 ms, yet the job must time out, so repeated free-space
                // replies do not put the time-out off.
                for (int ask = 0; ask < 100; ++ask) {
                    link.answerQueries(0, 2);
                    QxClock::advance(100);
                }
            },
            u"Print out of time"_s },
        FailureCase { "NoConfirmation", 0x100, { 30 },
            [](FakeLink &link) {
                link.reply(statusReply(0));
                // The batch has been handed over, but its completion is never run, so the engine
                // waits in vain.
                QxClock::advance(8000);
            },
            u"Print out of time"_s },
        FailureCase { "UserCancel", 0, { 30 }, [](FakeLink &link) { link.cancelPrinting(); }, QString() },
        FailureCase { "LinkLost", 0, { 30 },
            [](FakeLink &link) {
                link.reply(statusReply(0));
                link.didDisconnectedPeripheral();
                link.didDisconnectedPeripheral();
            },
            QString() }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PrintEngine, CancellingInTheMiddleOfABatchFinishesOnlyThePacketInFlight)
{
    FakeLink link(false);
    connect(link);
    prepare(link);
    link.printDatas(page({ 100, 100 }), true);
    link.reply(statusReply(0));
    link.writes.clear();
    link.reply(freeBufferReply(8));
    // Chunks leave at 0, 4 and 8 ms, so 60 of the first packet's 100 bytes are out when the cancel
    // comes.
    QxClock::advance(9);
    EXPECT_EQ(link.writtenBytes().join(), QByteArray(60, 'a'));
    link.cancelPrinting();
    QxClock::advance(10000);
    // The packet already begun is sent to its end, and no 'b' of the second one follows, though
    // both fitted into the 4000 free bytes.
    EXPECT_EQ(link.writtenBytes().join(), QByteArray(100, 'a'));
    EXPECT_EQ(link.currentSentDataLength(), 100);
}

TEST_F(PrintEngine, LosingTheLinkEndsTheJobAndIsReportedOnce)
{
    FakeLink link(false);
    connect(link);
    presenter.toasts.clear();
    notifications.clear();
    prepare(link);
    link.printDatas(page({ 30 }), true);
    link.didDisconnectedPeripheral();
    link.didDisconnectedPeripheral();
    // A list with one empty string: the job was cancelled once, without a message, however often
    // the loss is reported.
    EXPECT_EQ(cancels, QStringList { QString() });
    EXPECT_THAT(presenter.toasts, ElementsAre(u"The printer has been disconnected!"_s));
    EXPECT_THAT(notificationNames(), ElementsAre(kDidDisconnectedPrinterNotification));

    // Bluetooth switched off in the middle of a job.
    connect(link);
    // Drops what the second connect posted, so that only the effect of switching off is compared.
    notifications.clear();
    cancels.clear();
    prepare(link);
    link.printDatas(page({ 30 }), true);
    link.didTurnOffLink();
    EXPECT_EQ(cancels, QStringList { QString() });
    EXPECT_EQ(link.currentConnectingPrinter(), nullptr);
    EXPECT_THAT(notificationNames(), ElementsAre(kDidDisconnectedPrinterNotification));
}

TEST_F(PrintEngine, SendsConfirmedBatchesToAPrinterWithFlowControl)
{
    FakeLink link(false);
    connect(link, 0x100);
    prepare(link);
    link.printDatas(page({ 600, 300, 200, 1200, 50 }), true);
    link.printDatas(page({ 10 }), true);
    // Removes the first status query, so that the check further down covers only what follows.
    link.writes.clear();
    link.reply(statusReply(0));
    printUntilDone(link, 2);
    EXPECT_EQ(pagesDone, 2);
    QList<qsizetype> batches;
    for (const QByteArray &batch : std::as_const(link.confirmedWrites))
        batches.append(batch.size());
    // At most 999 bytes a batch; a longer packet alone.
    EXPECT_THAT(batches, ElementsAre(900, 200, 1200, 50, 10));
    // After the one status reply, neither page needs another query; the confirmations alone carry
    // the job on.
    EXPECT_THAT(link.writes, IsEmpty());
    EXPECT_EQ(link.currentSentDataLength(), 2360);

    // Over a socket there is no confirmed write: the free-buffer path.
    FakeLink socket(true);
    connect(socket, 0x100);
    prepare(socket);
    socket.printDatas(page({ 30 }), true);
    socket.reply(statusReply(0));
    EXPECT_EQ(socket.writtenBytes().last(), freeBufferQuery);
    EXPECT_THAT(socket.confirmedWrites, IsEmpty());
}

// Nothing is connected, so the first page ends the job with a text in the preferred language; the
// second page brings neither another cancel nor a write.
TEST_F(PrintEngine, WithoutAPrinterAPageCancelsWithAMessageAndLaterPagesAreIgnored)
{
    QxLanguage::setPreferredLanguages({ u"zh-CN"_s });
    FakeLink link(false);
    prepare(link);
    link.printDatas(page({ 30 }), true);
    link.printDatas(page({ 30 }), true);
    EXPECT_EQ(cancels, QStringList { u"当前没有连接打印机！"_s });
    EXPECT_THAT(link.writes, IsEmpty());
}
