/*
 * Runs the real Bluetooth printer helper against a simulated printer that poses as BlueZ on a
 * private D-Bus. The fixture starts the bus, records notifications and user messages, and offers
 * steps to be taken in order: start the simulator, start the helper, connect, print. The simulator
 * lives on its own thread, so tests change and read it only through onSimulator, while the helper
 * works in the test's event loop and is waited for with waitFor. Pages read back from the
 * simulator are compared byte for byte with the rows sent. Other tests cut the link, time out
 * connections or switch Bluetooth off, and count notifications to prove that each end is reported
 * once.
 */
#include "KsSimPrivateBus.h"
#include "KsSimThread.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/foundation/QxProgress.h"
#include "printer/bluetooth/QxBLE.h"
#include "printer/bluetooth/QxBLEPrinterHelper.h"
#include "printer/engine/PrinterNotifications.h"
#include "printer/protocol/BitmapPackage.h"
#include "support/KsTest.h"

#include <QRandomGenerator>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::Contains;
using ::testing::IsEmpty;

namespace {

// 40 bytes are 320 dots, less than the 384 the simulated printer is wide.
constexpr int pageBytes = 40;

// Runs the event loop while it polls, so that Bluetooth replies, timers and notifications can
// arrive. A plain sleep would hold them back. Returns false when the time runs out first.
bool waitFor(const std::function<bool()> &done, int msecs = 15000)
{
    return QTest::qWaitFor(done, msecs);
}

// Rows drawn from a small pool of blank, solid, striped and noisy rows, repeated a few times each, so that
// every line form meets lines it suits and lines it does not.
QList<QByteArray> randomRows(QRandomGenerator &random, int height)
{
    QList<QByteArray> pool { QByteArray(pageBytes, '\0'), QByteArray(pageBytes, '\xFF') };
    for (int shape = 0; shape < 6; ++shape) {
        QByteArray row(pageBytes, '\0');
        // The upper bound is exclusive, so density runs from 1 to 8. At 8 every draw below passes
        // and the stripes are solid; at 1 about one dot in eight is set.
        const int density = random.bounded(1, 9);
        const int block = random.bounded(1, 200);
        for (int dot = 0; dot < pageBytes * 8; ++dot) {
            // Dots fall in alternate blocks. With a block of 100, dots 0 to 99 and 200 to 299 may
            // be black, and 100 to 199 and 300 to 319 stay white. The highest bit is the leftmost
            // dot, so dot 10 sets 0x20 in byte 1.
            if ((dot / block) % 2 == 0 && random.bounded(8) < density)
                row[dot / 8] = char(quint8(row.at(dot / 8)) | (0x80 >> (dot % 8)));
        }
        pool.append(row);
    }
    QList<QByteArray> rows;
    while (rows.size() < height) {
        const QByteArray &row = pool.at(random.bounded(int(pool.size())));
        // A row comes one to four times in a run, cut short when the page is full. The same row
        // may be drawn again next, which makes longer runs.
        for (int times = random.bounded(1, 5); times > 0 && rows.size() < height; --times)
            rows.append(row);
    }
    return rows;
}

// A one-bit page image whose set bits are black dots, as the simulator's pages are.
QImage imageOf(const QList<QByteArray> &rows)
{
    QImage image(pageBytes * 8, int(rows.size()), QImage::Format_Mono);
    // Index 0 is white and index 1 black, so a set bit in a row is a printed dot.
    image.setColorTable({ qRgb(255, 255, 255), qRgb(0, 0, 0) });
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), rows.at(y).constData(), pageBytes);
    return image;
}

// The inverse of imageOf for widths that are a multiple of 8. The rows are deep copies and outlive
// the image.
QList<QByteArray> rowsOf(const QImage &image)
{
    QList<QByteArray> rows;
    // QImage pads its scan lines to 32 bits, so only the bytes that hold dots are taken.
    for (int y = 0; y < image.height(); ++y)
        rows.append(QByteArray(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() / 8));
    return rows;
}

// Stands in for the user interface and keeps, in order, the passing marks and the progress states,
// so that tests can check what the user is told.
class RecordingPresenter : public QxProgressPresenter
{
public:
    void showSuccess(const QString &) override { }
    void showError(const QString &) override { }
    void showState(const QString &text) override { states.append(text); }
    void showLoad(double) override { }
    void dismiss() override { }
    void showMark(const QString &text) override { toasts.append(text); }

    QStringList toasts;
    QStringList states;
};

// The helper against the simulator posing as BlueZ on a bus of its own. Qt Bluetooth finds that bus by the
// environment, which must be in place before it first touches D-Bus; each test runs in a process of its own.
class BluetoothPrinter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its private bus.
        ASSERT_TRUE(bus.start());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
        // Qt Bluetooth chooses its Low Energy backend by the BlueZ version. Naming one keeps that
        // choice the same on every machine.
        qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
        // The tests compare messages word for word, so the language must not follow the machine's
        // settings.
        QxLanguage::setPreferredLanguages({ u"en-GB"_s });
        QxProgress::setPresenter(&presenter);
        for (const auto name : { kDidStartConnectPrinterNotification, kDidConnectedPrinterNotification,
                 kDidDisconnectedPrinterNotification, kDidScanedBLEPrinterNotification }) {
            // Keeps one entry for each posting, so that tests can count repeats and not just see
            // that a notification came.
            QxNotificationCenter::defaultCenter().observe(
                name, &observer, [this, name](const QVariant &) { notifications.append(name); });
        }
    }

    void TearDown() override
    {
        // The helper goes first, while the bus, the simulator and the presenter it may still
        // report to are alive. The presenter is a member of the fixture, so the global pointer to
        // it must be cleared before the fixture ends.
        helper.reset();
        QxProgress::setPresenter(nullptr);
        QxLanguage::setPreferredLanguages({});
    }

    // Needed before startHelper, which waits for a printer to be listed. Called without arguments
    // it takes the default printer and service layout.
    void startSimulator(const KsSimPrinterConfig &config = {}, const KsSimBlueZ::Options &options = {})
    {
        simulator.emplace(config);
        bool started = false;
        // The flag is set on the simulator's thread and read here right after, which relies on run
        // returning only when the work is done.
        simulator->run([&](KsPrinterSimulator &sim) { started = sim.startBlueZ(bus.address(), options); });
        ASSERT_TRUE(started);
    }

    // The way to the simulator from the test's thread. Results come back through variables
    // captured by reference.
    void onSimulator(const std::function<void(KsPrinterSimulator &)> &work) { simulator->run(work); }

    // Makes the helper, which scans once Bluetooth is on, and waits until the printer is listed.
    void startHelper()
    {
        helper = std::make_unique<QxBLEPrinterHelper>();
        ASSERT_TRUE(waitFor([&] { return !helper->scanedPrinters().isEmpty(); }));
    }

    // Needs a listed printer, so startHelper or a later scan must come first.
    void connectListed()
    {
        // A test may connect several times, so the wait is for one notification more than before;
        // an earlier one would otherwise end it at once.
        const qsizetype connectedBefore = count(kDidConnectedPrinterNotification);
        helper->connectPrinter(helper->scanedPrinters().constFirst());
        ASSERT_TRUE(waitFor([&] { return count(kDidConnectedPrinterNotification) > connectedBefore; }))
            << presenter.toasts.join(u" / "_s).toStdString();
    }

    qsizetype count(QLatin1StringView name) const { return notifications.count(name); }

    // Prints the pages as one job; true when each page was done, false at a cancel (its message is kept).
    bool print(const QList<QImage> &pages)
    {
        int done = 0;
        bool cancelled = false;
        // Each job starts with this and sets its handlers before the first page is handed over, so
        // that no result can come too early to be counted.
        helper->preparePrint();
        helper->didPrintPageHandler([&] { ++done; },
            [&](const QString &message) {
                cancelled = true;
                cancels.append(message);
            });
        // There must be a connected printer here, as the pointer is followed unchecked. The copy
        // stays usable if the link drops during the job.
        const QxPrinter printer = *helper->currentConnectingPrinter();
        // The flags are those the helper last read from the printer, so a test that changes them
        // in the simulator must have them read again before it prints.
        const BitmapPackage::Settings settings { .printerWidth = printer.width(),
            .softwareFlags = printer.softwareFlags(),
            .gapType = 2,
            .gapLength = 300,
            .printDarkness = 6,
            .printSpeed = 3 };
        for (const QImage &page : pages)
            helper->printDatas(BitmapPackage::arrayWithImage(page, settings), true);
        // Ends when all pages are done or at the first cancel. Running out of time also makes
        // print return false, but adds nothing to cancels.
        const bool ended = waitFor([&] { return done == pages.size() || cancelled; }, 60000);
        // The handlers hold references to this function's locals, so they must be replaced before
        // it returns.
        helper->didPrintPageHandler({}, {});
        return ended && !cancelled;
    }

    // A copy of what the simulator has recorded so far, taken in one visit to its thread, so that
    // the test compares values that no longer change.
    struct Printed
    {
        QList<QList<QByteArray>> pages;
        int overruns = 0;
        QStringList errors;
    };

    Printed printed()
    {
        Printed result;
        onSimulator([&](KsPrinterSimulator &sim) {
            for (const KsSimPage &page : sim.printer().pages())
                result.pages.append(rowsOf(page.image));
            result.overruns = sim.printer().overruns();
            result.errors = sim.printer().protocolErrors();
        });
        return result;
    }

    // Members are destroyed in reverse order, so the simulator ends before the bus it is connected
    // to.
    KsSimPrivateBus bus;
    // Stays empty in the test that needs a bus without any Bluetooth service.
    std::optional<KsSimThread> simulator;
    RecordingPresenter presenter;
    QObject observer;
    QList<QString> notifications;
    // Messages of the cancelled jobs, oldest first. A job that ends because the link dropped adds
    // a null string.
    QStringList cancels;
    std::unique_ptr<QxBLEPrinterHelper> helper;
};

// The printer's data service layouts, each with a link whose MTU is below the write size of the printer's
// model, so that the link's limit is what keeps writes small.
struct Link
{
    const char *name;
    KsSimBlueZ::Layout layout;
    quint16 mtu;
    // Gives the test output the layout's name instead of the raw bytes of the struct.
    friend void PrintTo(const Link &link, std::ostream *out) { *out << link.name; }
};

class BluetoothPrinting : public BluetoothPrinter, public ::testing::WithParamInterface<Link>
{
};

} // namespace

TEST_P(BluetoothPrinting, PrintsRandomPagesDotForDotUnderEveryCombinationOfFlags)
{
    KsSimPrinterConfig config;
    // The buffer is smaller than many of the pages, which have up to 159 rows of 40 bytes, or 6360
    // bytes before encoding. Sending without regard to the printer would show up as overruns.
    config.bufferBytes = 4000;
    config.drainBytesPerSecond = 30000;
    startSimulator(config, { .mtu = GetParam().mtu, .layout = GetParam().layout });
    startHelper();
    connectListed();

    const QxPrinter &printer = *helper->currentConnectingPrinter();
    EXPECT_EQ(printer.name(), config.name);
    EXPECT_EQ(printer.UUID(), u"02:4B:53:00:00:01"_s);
    EXPECT_EQ(printer.width(), 384);
    EXPECT_EQ(printer.DPI(), 203);
    EXPECT_EQ(printer.softwareFlags(), 0x50);
    EXPECT_EQ(QxBasePrinterHelper::lastConnectedPrinterUUID(), u"02:4B:53:00:00:01"_s);
    EXPECT_THAT(presenter.states, Contains(u"Connecting printer......"_s));
    EXPECT_THAT(presenter.toasts, Contains(u"Success to connect printer!"_s));
    // The model number arrives some time after the connection is reported. The write size and
    // pause checked below depend on it, so they cannot be tested earlier.
    ASSERT_TRUE(waitFor([&] { return !helper->currentConnectingPrinter()->modelNumber().isEmpty(); }));
    EXPECT_EQ(helper->currentConnectingPrinter()->modelNumber(), u"KS-M4-RQ4"_s);
    // A write carries 3 bytes of protocol header. An MTU of 100 leaves 97 bytes, and one of 185
    // leaves 182, so there the model's 180 is the smaller.
    EXPECT_EQ(helper->maxSendDataLength(), std::min(180, GetParam().mtu - 3));
    EXPECT_DOUBLE_EQ(helper->sendDataTimeInterval(), 0.015);
    // Empty until the answer comes, which a plain number could not show.
    std::optional<int> RSSI;
    QxBLE::refreshRSSI([&](const QBluetoothDeviceInfo &, int strength) { RSSI = strength; });
    ASSERT_TRUE(waitFor([&] { return RSSI.has_value(); }));
    EXPECT_EQ(*RSSI, -50);

    // A fixed seed gives the same pages on each run, so that a failure can be repeated.
    QRandomGenerator random(20260412);
    QList<QList<QByteArray>> expected;
    // All eight combinations of the bits 0x10, 0x40 and 0x100.
    for (const int flags : { 0x00, 0x10, 0x40, 0x50, 0x100, 0x110, 0x140, 0x150 }) {
        onSimulator([&](KsPrinterSimulator &sim) {
            KsSimPrinterConfig changed = sim.printer().config();
            changed.softwareFlags = quint32(flags);
            sim.printer().setConfig(changed);
        });
        bool read = false;
        // The helper keeps its own copy of the flags. Without this read the next page would still
        // be encoded for the previous combination.
        helper->readMoreProperty([&] { read = true; });
        ASSERT_TRUE(waitFor([&] { return read; }));
        ASSERT_EQ(helper->currentConnectingPrinter()->softwareFlags(), flags);
        const QList<QByteArray> rows = randomRows(random, random.bounded(60, 160));
        ASSERT_TRUE(print({ imageOf(rows) })) << "flags " << flags << ": " << cancels.join(u", "_s).toStdString();
        // Kept until the end, so that the comparison also shows a page that was lost, doubled or
        // printed out of order.
        expected.append(rows);
    }

    const Printed result = printed();
    // Fatal, because the loop below indexes both lists by the same number.
    ASSERT_EQ(result.pages.size(), expected.size());
    for (qsizetype page = 0; page < expected.size(); ++page)
        EXPECT_EQ(result.pages.at(page), expected.at(page)) << "page " << page;
    EXPECT_EQ(result.overruns, 0);
    EXPECT_THAT(result.errors, IsEmpty()) << result.errors.join(u'\n').toStdString();
    EXPECT_EQ(count(kDidDisconnectedPrinterNotification), 0);
}

// The name function makes the tests end in DataService and Ffe0 instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Layouts, BluetoothPrinting,
    ::testing::Values(
        Link { "DataService", KsSimBlueZ::Layout::DataService, 100 }, Link { "Ffe0", KsSimBlueZ::Layout::Ffe0, 185 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BluetoothPrinter, AfterAFailureAndAfterALinkDroppedMidPageTheNextJobPrints)
{
    startSimulator();
    startHelper();
    connectListed();
    QRandomGenerator random(20260413);
    const QList<QByteArray> first = randomRows(random, 120);
    const QList<QByteArray> second = randomRows(random, 120);

    // Makes the next job fail for want of paper. The same page is then sent again and must print,
    // which shows that the failed job left nothing behind.
    onSimulator([](KsPrinterSimulator &sim) { sim.printer().failAfterPages(0, 35, 1); });
    EXPECT_FALSE(print({ imageOf(first) }));
    EXPECT_EQ(cancels, QStringList { u"No paper was detected"_s });
    EXPECT_TRUE(print({ imageOf(first) }));

    onSimulator([](KsPrinterSimulator &sim) { sim.printer().dropLinkDuringPage(1, 300); });
    EXPECT_FALSE(print({ imageOf(second), imageOf(second) }));
    // The broken job had two pages but adds just one cancel to the one from the paper failure.
    ASSERT_EQ(cancels.size(), 2);
    EXPECT_TRUE(cancels.last().isNull());
    EXPECT_THAT(presenter.toasts, Contains(u"The printer has been disconnected!"_s));
    // The link dropped by itself, so the printer is connected again when the next scan sees it.
    ASSERT_TRUE(waitFor([&] { return count(kDidConnectedPrinterNotification) == 2; }));
    EXPECT_EQ(count(kDidDisconnectedPrinterNotification), 1);
    EXPECT_TRUE(print({ imageOf(second) }));

    const Printed result = printed();
    // Two whole pages, one from each repeated job; neither failed job leaves a page of its own.
    ASSERT_EQ(result.pages.size(), 2);
    EXPECT_EQ(result.pages.at(0), first);
    EXPECT_EQ(result.pages.at(1), second);
    EXPECT_EQ(result.overruns, 0);
}

TEST_F(BluetoothPrinter, SwitchingBluetoothOffEndsTheJobOnceAndSwitchingItOnBringsThePrinterBack)
{
    KsSimPrinterConfig config;
    // A small buffer that empties slowly keeps the three pages in progress long enough for
    // Bluetooth to go off in the middle.
    config.bufferBytes = 2000;
    config.drainBytesPerSecond = 4000;
    startSimulator(config);
    startHelper();
    connectListed();
    QRandomGenerator random(20260414);
    const QList<QByteArray> rows = randomRows(random, 150);

    int done = 0;
    // A counter and not a flag, to show that three waiting pages lead to a single cancel. The
    // print step is not used here because it would block until the job ended.
    int cancelled = 0;
    helper->preparePrint();
    helper->didPrintPageHandler([&] { ++done; }, [&](const QString &) { ++cancelled; });
    const BitmapPackage::Settings settings { .printerWidth = 384, .softwareFlags = 0x50 };
    for (int page = 0; page < 3; ++page)
        helper->printDatas(BitmapPackage::arrayWithImage(imageOf(rows), settings), true);
    // Waits until data has gone out, so that the switch interrupts a running job and not one that
    // has yet to start.
    ASSERT_TRUE(waitFor([&] { return helper->currentSentDataLength() > 0; }));
    onSimulator([](KsPrinterSimulator &sim) { sim.blueZ()->setPowered(false); });
    ASSERT_TRUE(waitFor([&] { return cancelled > 0; }));
    // Leaves time for a second, unwanted cancel or notification to arrive before they are counted.
    QTest::qWait(300);
    EXPECT_EQ(cancelled, 1);
    EXPECT_LT(done, 3);
    EXPECT_EQ(count(kDidDisconnectedPrinterNotification), 1);
    EXPECT_EQ(helper->currentConnectingPrinter(), nullptr);
    EXPECT_THAT(helper->scanedPrinters(), IsEmpty());
    EXPECT_FALSE(QxBLE::isPowerOn());

    onSimulator([](KsPrinterSimulator &sim) { sim.blueZ()->setPowered(true); });
    ASSERT_TRUE(waitFor([&] { return count(kDidConnectedPrinterNotification) == 2; }));
    EXPECT_TRUE(print({ imageOf(rows) })) << cancels.join(u", "_s).toStdString();
    // The interrupted job may have finished some pages, so only the last one is compared.
    EXPECT_EQ(printed().pages.constLast(), rows);
}

// A rescan reports the connected printer again; an automatic connection then must not restart it, or its time-out
// would end the healthy link six seconds later.
TEST_F(BluetoothPrinter, ConnectsByItselfOnlyWhenIdle)
{
    startSimulator();
    startHelper();
    connectListed();
    const qsizetype scannedBefore = count(kDidScanedBLEPrinterNotification);

    // Time stands still from here, so that the test decides when a time-out is due.
    QxClock::setManual(QxClock::now());
    helper->startScanPrinters();
    ASSERT_TRUE(waitFor([&] { return count(kDidScanedBLEPrinterNotification) > scannedBefore; }));
    // Seven seconds pass the six-second limit. Had the scan restarted the connection, its time-out
    // would fire now and end the link.
    QxClock::advance(7000);
    QTest::qWait(200);
    QxClock::setReal();

    EXPECT_EQ(helper->connectionState(), QxBasePrinterHelper::ConnectionState::Connected);
    // The one start belongs to connectListed; the rescan adds none.
    EXPECT_EQ(count(kDidStartConnectPrinterNotification), 1);
    EXPECT_EQ(count(kDidDisconnectedPrinterNotification), 0);
    // The simulator is asked as well, since the helper's own state would not show a link that was
    // lost unnoticed.
    bool linkUp = false;
    onSimulator([&](KsPrinterSimulator &sim) { linkUp = sim.blueZ()->isConnected(); });
    EXPECT_TRUE(linkUp);
}

TEST_F(BluetoothPrinter, ReportsEachEndOnceAndRunsADisconnectBlockOnce)
{
    startSimulator();
    startHelper();
    connectListed();

    int blockRuns = 0;
    helper->disconnectPeripheral([&] { ++blockRuns; });
    // Waits for both the block and the notification, so the order in which they come does not
    // matter.
    ASSERT_TRUE(waitFor([&] { return blockRuns > 0 && count(kDidDisconnectedPrinterNotification) > 0; }));
    QTest::qWait(300);
    EXPECT_EQ(blockRuns, 1);
    EXPECT_EQ(count(kDidDisconnectedPrinterNotification), 1);
    // A disconnect asked for by the user also forgets the printer, unlike a link that drops by
    // itself.
    EXPECT_TRUE(QxBasePrinterHelper::lastConnectedPrinterUUID().isEmpty());
    // The transport's next link of the same selection ends without it too.
    QxBLE::reconnectPeripheral();
    ASSERT_TRUE(waitFor([] { return QxBLE::isConnected(); }));
    onSimulator([](KsPrinterSimulator &sim) { sim.dropLink(); });
    // This link was opened and lost below the helper, so it adds nothing to the counts of
    // connections and ends checked further down.
    ASSERT_TRUE(waitFor([] { return !QxBLE::isConnected(); }));

    // A link that drops by itself later ends once, and the earlier block stays done with.
    ASSERT_TRUE(waitFor([&] { return !helper->scanedPrinters().isEmpty(); }));
    connectListed();
    onSimulator([](KsPrinterSimulator &sim) { sim.dropLink(); });
    // The third connection is the automatic one after the drop; the first two were made by
    // connectListed.
    ASSERT_TRUE(waitFor([&] { return count(kDidConnectedPrinterNotification) == 3; }));
    // One end for the user's disconnect and one for the dropped link.
    EXPECT_EQ(count(kDidDisconnectedPrinterNotification), 2);
    EXPECT_EQ(blockRuns, 1);

    // After the user's disconnect the printer is not connected again when it is seen again.
    const qsizetype scannedBefore = count(kDidScanedBLEPrinterNotification);
    helper->disconnectPrinter();
    EXPECT_THAT(presenter.states, Contains(u"The printer connection is being disconnected......"_s));
    ASSERT_TRUE(waitFor([&] { return count(kDidDisconnectedPrinterNotification) == 3; }));
    ASSERT_TRUE(waitFor([&] { return count(kDidScanedBLEPrinterNotification) > scannedBefore; }));
    QTest::qWait(300);
    // Still the three starts from before: two by connectListed and one automatic. The new scan has
    // seen the printer, so a fourth would have had its chance.
    EXPECT_EQ(count(kDidStartConnectPrinterNotification), 3);
    EXPECT_EQ(helper->connectionState(), QxBasePrinterHelper::ConnectionState::Idle);
}

// Once before the link is opened, once with the link up and the handshake unanswered (time stands still, so its
// later queries wait).
TEST_F(BluetoothPrinter, GivesUpAConnectionAfterSixSecondsAndTheNextOneWorks)
{
    startSimulator();
    startHelper();
    for (const bool linkUp : { false, true }) {
        const qsizetype endsBefore = count(kDidDisconnectedPrinterNotification);
        // The clock is stopped before the connection starts, so that its time-out is counted from
        // a known moment however slow the machine is.
        QxClock::setManual(QxClock::now());
        helper->connectPrinter(helper->scanedPrinters().constFirst());
        if (linkUp) {
            ASSERT_TRUE(
                waitFor([&] { return helper->connectionState() == QxBasePrinterHelper::ConnectionState::Handshake; }));
        }
        // Exactly six seconds, the full limit, must be enough to end the attempt.
        QxClock::advance(6000);
        QxClock::setReal();
        ASSERT_TRUE(
            waitFor([&] { return !QxBLE::isConnected() && count(kDidDisconnectedPrinterNotification) > endsBefore; }));
        QTest::qWait(300);
        // The link going down and the time-out could each report an end, but the attempt must
        // count as one.
        EXPECT_EQ(count(kDidDisconnectedPrinterNotification), endsBefore + 1);
        EXPECT_EQ(presenter.toasts.constLast(), u"Printer connection timeout!"_s);
        EXPECT_EQ(helper->connectionState(), QxBasePrinterHelper::ConnectionState::Idle);
        // The next pass takes the first listed printer, so the list must be filled again.
        ASSERT_TRUE(waitFor([&] { return !helper->scanedPrinters().isEmpty(); }));
    }

    connectListed();
    // Twenty equal rows are enough to show that the given-up attempts left the helper able to
    // print.
    EXPECT_TRUE(print({ imageOf(QList<QByteArray>(20, QByteArray(pageBytes, '\x0F'))) }));
}

TEST_F(BluetoothPrinter, RefusesAPrinterThatNoScanHasSeen)
{
    startSimulator();
    startHelper();
    // The address ends in 99, while the simulated printer's ends in 01, so no scan can have listed
    // it.
    helper->connectPrinter(QxPrinter::printerWithName(u"KS-M4-223056789"_s, u"02:4B:53:00:00:99"_s, {}));
    ASSERT_TRUE(waitFor([&] { return count(kDidDisconnectedPrinterNotification) == 1; }));
    EXPECT_THAT(presenter.toasts,
        Contains(u"Failed to connect printer! \n may be the printer has been turned off or has been connected."_s));
    // The attempt is refused before it starts, yet its end is still reported once, so a caller
    // waiting for an outcome gets one.
    EXPECT_EQ(count(kDidStartConnectPrinterNotification), 0);
    EXPECT_EQ(helper->connectionState(), QxBasePrinterHelper::ConnectionState::Idle);
}

// Without a usable adapter the helper starts all the same, and asking it to scan or connect says why nothing
// happens.
struct Unusable
{
    const char *name;
    // Whether the fake BlueZ runs (its adapter off); without it the bus has no Bluetooth service.
    bool blueZ;
    // A UTF-16 literal, turned into a QString when the test runs.
    const char16_t *message;
    friend void PrintTo(const Unusable &state, std::ostream *out) { *out << state.name; }
};

class UnusableBluetooth : public BluetoothPrinter, public ::testing::WithParamInterface<Unusable>
{
};

TEST_P(UnusableBluetooth, SaysSoWhenAskedToScanOrConnect)
{
    if (GetParam().blueZ) {
        startSimulator();
        onSimulator([](KsPrinterSimulator &sim) { sim.blueZ()->setPowered(false); });
    }
    // Made directly, because startHelper would wait for a printer that cannot be listed here.
    helper = std::make_unique<QxBLEPrinterHelper>();
    // The state of the adapter is found out after construction, and until then the helper could
    // not give the right reason.
    ASSERT_TRUE(waitFor([] { return QxBLE::availability() != QxBLE::Availability::Unknown; }));
    helper->startScanPrinters();
    const QString message = QString::fromUtf16(GetParam().message);
    // The whole list is compared, so this also shows that starting the helper without an adapter
    // gave no message by itself.
    EXPECT_EQ(presenter.toasts, QStringList { message });
    EXPECT_THAT(helper->scanedPrinters(), IsEmpty());
    helper->connectPrinter(QxPrinter::printerWithName(u"KS-M4-123056789"_s, u"02:4B:53:00:00:01"_s, {}));
    EXPECT_EQ(presenter.toasts, QStringList({ message, message }));
    EXPECT_TRUE(waitFor([&] { return count(kDidDisconnectedPrinterNotification) == 1; }));

    if (!GetParam().blueZ)
        return;
    // No new scan is asked for. The helper must start one itself once the adapter is on.
    onSimulator([](KsPrinterSimulator &sim) { sim.blueZ()->setPowered(true); });
    EXPECT_TRUE(waitFor([&] { return !helper->scanedPrinters().isEmpty(); }));
}

INSTANTIATE_TEST_SUITE_P(States, UnusableBluetooth,
    ::testing::Values(Unusable { "NoBlueZ", false,
                          u"This computer has no Bluetooth that Kesto can use. Plug in a Bluetooth adapter and make "
                          u"sure the Bluetooth service is running." },
        Unusable { "PoweredOff", true,
            u"Bluetooth is off. Turn on this computer's Bluetooth, then search for printers again." }),
    [](const auto &info) { return std::string(info.param.name); });
