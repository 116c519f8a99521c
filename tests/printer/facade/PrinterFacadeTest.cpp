#include "KsPrinterSimulator.h"
#include "KsSimPrivateBus.h"
#include "KsSimThread.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxSettings.h"
#include "printer/drawing/PtBitmapHelper.h"
#include "printer/engine/PrinterNotifications.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printer/protocol/BitmapPackage.h"
#include "support/KsTest.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

bool waitFor(const std::function<bool()> &done, int msecs = 20000)
{
    return QTest::qWaitFor(done, msecs);
}

class SilentPresenter : public QxProgressPresenter
{
public:
    void showSuccess(const QString &) override { }
    void showError(const QString &) override { }
    void showState(const QString &) override { }
    void showLoad(double) override { }
    void dismiss() override { }
    void showMark(const QString &) override { }
};

// A page of bars and boxes as wide as the head, so that every byte of a line can differ from its neighbours.
QImage testPage(int width)
{
    QImage image(width, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int x = 3; x < width; x += 29)
        painter.fillRect(x, 5 + x % 11, 7 + x % 5, 40, Qt::black);
    painter.fillRect(0, 60, width, 3, Qt::black);
    painter.fillRect(width / 3, 70, width / 4, 15, Qt::black);
    return image;
}

// One text row a line, '1' for a black dot: the image as the printer should burn it, and the simulator's page.
QStringList expectedDots(const QImage &image, int pageWidth)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row(pageWidth, u'0');
        for (int x = 0; x < std::min(image.width(), pageWidth); ++x)
            row[x] = qGray(image.pixel(x, y)) <= 128 ? u'1' : u'0';
        rows.append(row);
    }
    return rows;
}

QStringList printedDots(const QImage &page)
{
    QStringList rows;
    for (int y = 0; y < page.height(); ++y) {
        QString row(page.width(), u'0');
        for (int x = 0; x < page.width(); ++x)
            row[x] = page.pixelIndex(x, y) == 1 ? u'1' : u'0';
        rows.append(row);
    }
    return rows;
}

// The width a canvas on a print worker cuts its page to: a 150 mm page is wider than any head here.
int canvasWidthOnAWorker()
{
    int width = -1;
    std::thread worker([&] {
        PtBitmapHelper canvas;
        canvas.startDrawLabelWithWidth(150, 10, 0, 0, 0, 203);
        width = canvas.printedImage().width();
    });
    worker.join();
    return width;
}

// The facade over both helpers, in a process of its own: Bluetooth goes to the simulator posing as BlueZ on a
// private bus (none answers there unless a test starts it), the network stays on the loopback.
class PrinterFacade : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.start());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
        qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
        QFile settings(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[network]\nloopbackOnly=true\n");
        settings.close();
        QxSettings::reload();
        QxLanguage::setPreferredLanguages({ u"en-GB"_s });
        QxProgress::setPresenter(&presenter);
        QxPrinterHelper::setPrinterUUID({});
        QxPrinterHelper::setPrinterName({});
        QxNotificationCenter::defaultCenter().observe(kDidConnectedPrinterNotification, &observer,
            [this](const QVariant &object) { connected.append(object.value<QxPrinter>()); });
    }

    void TearDown() override
    {
        QxPrinterHelper::releaseHelper();
        wifiPrinter.reset();
        blePrinter.reset();
        QxProgress::setPresenter(nullptr);
        QxLanguage::setPreferredLanguages({});
        QFile::remove(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
        QxSettings::reload();
    }

    void startBLEPrinter(const KsSimPrinterConfig &config = {})
    {
        blePrinter.emplace(config);
        bool started = false;
        blePrinter->run([&](KsPrinterSimulator &sim) { started = sim.startBlueZ(bus.address()); });
        ASSERT_TRUE(started);
    }

    void startWiFiPrinter(const KsSimPrinterConfig &config)
    {
        wifiPrinter = std::make_unique<KsPrinterSimulator>(config);
        ASSERT_TRUE(wifiPrinter->listen(KsPrinterSimulator::Role::Printer, 0, 0));
        QxPrinterHelper::setWiFiPorts({ wifiPrinter->discoveryPort(), 0, 0 });
    }

    [[nodiscard]] bool connectedTo(const std::function<void()> &connect)
    {
        const qsizetype before = connected.size();
        connect();
        return waitFor([&] { return connected.size() > before; });
    }

    // One page through the facade, handed over from a worker as the print loop does; true once it is done.
    [[nodiscard]] bool print(const QImage &image)
    {
        const QxPrinter printer = *QxPrinterHelper::currentConnectingPrinter();
        const BitmapPackage::Settings settings { .printerWidth = printer.width(),
            .softwareFlags = printer.softwareFlags() };
        int done = 0;
        cancels.clear();
        QxPrinterHelper::preparePrint();
        QxPrinterHelper::didPrintPageHandler([&] { ++done; }, [&](const QString &message) { cancels.append(message); });
        QxPrinterHelper::setNeedPrinting(true);
        std::thread worker([&] { QxPrinterHelper::printDatas(BitmapPackage::arrayWithImage(image, settings), true); });
        worker.join();
        const bool ended = waitFor([&] { return done == 1 || !cancels.isEmpty(); });
        QxPrinterHelper::setNeedPrinting(false);
        return ended && cancels.isEmpty();
    }

    KsSimPrivateBus bus;
    std::optional<KsSimThread> blePrinter;
    std::unique_ptr<KsPrinterSimulator> wifiPrinter;
    SilentPresenter presenter;
    QObject observer;
    QList<QxPrinter> connected;
    QStringList cancels;
};

} // namespace

TEST_F(PrinterFacade, FindsAWiFiPrinterReadsItsSettingsAndPrintsAPageDotForDot)
{
    KsSimPrinterConfig config;
    config.headWidth = 576;
    config.darkness = 11;
    config.speed = 4;
    startWiFiPrinter(config);
    bool disconnectHookRan = false;
    QxPrinterHelper::Hooks hooks;
    hooks.didDisconnectWiFiPrinter = [&] { disconnectHookRan = true; };
    QxPrinterHelper::setHooks(std::move(hooks));
    QxPrinterHelper::initHelper();
    EXPECT_EQ(QxPrinterHelper::printerWidth(), 0);
    EXPECT_EQ(canvasWidthOnAWorker(), 0);

    ASSERT_TRUE(waitFor([] { return !QxPrinterHelper::scanedWiFiPrinters().isEmpty(); }));
    ASSERT_TRUE(
        connectedTo([] { QxPrinterHelper::connectWiFiPrinter(QxPrinterHelper::scanedWiFiPrinters().first()); }));
    EXPECT_EQ(QxPrinterHelper::currentPrinterHelper(), &QxPrinterHelper::wifiPrinterHelper());
    EXPECT_EQ(QxPrinterHelper::currentConnectingPrinter()->name(), config.name);
    EXPECT_EQ(QxPrinterHelper::printerWidth(), 576);
    EXPECT_EQ(canvasWidthOnAWorker(), 576);

    bool read = false;
    QxPrinterHelper::readPrinterProperty([&] { read = true; });
    ASSERT_TRUE(waitFor([&] { return read; }));
    EXPECT_EQ(QxPrinterHelper::currentConnectingPrinter()->printDarkness(), 11);
    EXPECT_EQ(QxPrinterHelper::currentConnectingPrinter()->printSpeed(), 4);

    const QImage page = testPage(576);
    ASSERT_TRUE(print(page)) << cancels.join(u", "_s).toStdString();
    EXPECT_GT(QxPrinterHelper::currentSentDataLength(), 0);
    ASSERT_EQ(wifiPrinter->printer().pages().size(), 1);
    const QImage &out = wifiPrinter->printer().pages().first().image;
    EXPECT_EQ(printedDots(out), expectedDots(page, out.width()));
    EXPECT_EQ(wifiPrinter->printer().overruns(), 0);

    QxPrinterHelper::disconnectWiFiPrinter();
    EXPECT_TRUE(disconnectHookRan);
    ASSERT_TRUE(waitFor([] { return !QxPrinterHelper::currentConnectingPrinter(); }));
    ASSERT_TRUE(waitFor([] { return canvasWidthOnAWorker() == 0; }));
}

// Without a printer the caller's job still ends, through its cancel block, once.
TEST_F(PrinterFacade, WithoutAPrinterHandingOverAPageAndCancellingRunTheCancelBlockOnce)
{
    QxPrinterHelper::initHelper();
    const struct
    {
        const char *step;
        std::function<void()> act;
        QString message;
    } cases[] = {
        { "page", [] { QxPrinterHelper::printDatas({ QByteArray::fromHex("1F200088") }, true); },
            u"No printer is currently connected!"_s },
        { "cancel", [] { QxPrinterHelper::cancelPrinting(); }, QString() },
    };
    for (const auto &test : cases) {
        cancels.clear();
        QxPrinterHelper::preparePrint();
        QxPrinterHelper::didPrintPageHandler([] {}, [&](const QString &message) { cancels.append(message); });
        test.act();
        QTest::qWait(20);
        ASSERT_EQ(cancels.size(), 1) << test.step;
        EXPECT_EQ(cancels.first(), test.message) << test.step;
        EXPECT_EQ(cancels.first().isNull(), test.message.isNull()) << test.step;
    }
    EXPECT_EQ(QxPrinterHelper::currentPrinterDataList(), 0u);
    EXPECT_EQ(QxPrinterHelper::currentSentDataLength(), 0);
    bool read = false;
    QxPrinterHelper::readPrinterProperty([&] { read = true; });
    QTest::qWait(20);
    EXPECT_FALSE(read);
}

// While both links hold a printer the Wi-Fi one is served, and the canvas follows whichever is current.
TEST_F(PrinterFacade, ServesTheWiFiPrinterWhileBothLinksHoldOneAndTheCanvasFollows)
{
    startBLEPrinter();
    KsSimPrinterConfig wide;
    wide.headWidth = 832;
    startWiFiPrinter(wide);
    QxPrinterHelper::initHelper();

    ASSERT_TRUE(waitFor([] { return !QxPrinterHelper::scanedBLEPrinters().isEmpty(); }));
    ASSERT_TRUE(connectedTo([] { QxPrinterHelper::connectBLEPrinter(QxPrinterHelper::scanedBLEPrinters().first()); }));
    EXPECT_EQ(QxPrinterHelper::currentPrinterHelper(), &QxPrinterHelper::blePrinterHelper());
    EXPECT_EQ(canvasWidthOnAWorker(), 384);

    ASSERT_TRUE(waitFor([] { return !QxPrinterHelper::scanedWiFiPrinters().isEmpty(); }));
    ASSERT_TRUE(
        connectedTo([] { QxPrinterHelper::connectWiFiPrinter(QxPrinterHelper::scanedWiFiPrinters().first()); }));
    ASSERT_TRUE(QxPrinterHelper::currentConnectingBLEPrinter());
    EXPECT_EQ(QxPrinterHelper::currentPrinterHelper(), &QxPrinterHelper::wifiPrinterHelper());
    EXPECT_EQ(QxPrinterHelper::currentConnectingPrinter()->width(), 832);
    EXPECT_EQ(canvasWidthOnAWorker(), 832);

    ASSERT_TRUE(print(testPage(832))) << cancels.join(u", "_s).toStdString();
    EXPECT_EQ(wifiPrinter->printer().pages().size(), 1);
    int blePages = -1;
    blePrinter->run([&](KsPrinterSimulator &sim) { blePages = int(sim.printer().pages().size()); });
    EXPECT_EQ(blePages, 0);

    QxPrinterHelper::disconnectWiFiPrinter();
    ASSERT_TRUE(waitFor([] { return canvasWidthOnAWorker() == 384; }));
    EXPECT_EQ(QxPrinterHelper::currentPrinterHelper(), &QxPrinterHelper::blePrinterHelper());
}

// A suspend while idle ends the Bluetooth link but keeps the printer, which is connected again after the return.
TEST_F(PrinterFacade, ASuspendWhileIdleEndsTheLinkAndTheReturnBringsThePrinterBack)
{
    startBLEPrinter();
    QxPrinterHelper::initHelper();
    ASSERT_TRUE(waitFor([] { return !QxPrinterHelper::scanedBLEPrinters().isEmpty(); }));
    ASSERT_TRUE(connectedTo([] { QxPrinterHelper::connectBLEPrinter(QxPrinterHelper::scanedBLEPrinters().first()); }));

    QxPrinterHelper::setNeedPrinting(true);
    QxPrinterHelper::appWillDisappear();
    QTest::qWait(200);
    EXPECT_TRUE(QxPrinterHelper::currentConnectingBLEPrinter()) << "a running job keeps its link";
    QxPrinterHelper::setNeedPrinting(false);

    const qsizetype before = connected.size();
    QxPrinterHelper::appWillDisappear();
    ASSERT_TRUE(waitFor([] { return !QxPrinterHelper::currentConnectingBLEPrinter(); }));
    QTest::qWait(500);
    EXPECT_EQ(connected.size(), before) << "no reconnection while in the background";

    QxPrinterHelper::appWillAppear();
    ASSERT_TRUE(waitFor([&] { return connected.size() > before; }));
    EXPECT_EQ(QxPrinterHelper::currentPrinterHelper(), &QxPrinterHelper::blePrinterHelper());
    EXPECT_EQ(QxBasePrinterHelper::lastConnectedPrinterUUID(), u"02:4B:53:00:00:01"_s);
}
