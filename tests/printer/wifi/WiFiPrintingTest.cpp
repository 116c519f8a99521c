/*
 * Prints whole jobs over real loopback sockets and compares what the simulated printer put on
 * paper with the source image. A test starts a simulator, makes the helper, waits for the
 * connection and then queues packed pages; the outcome comes back through handlers while the event
 * loop runs. The handlers fill `pagesDone` and `cancels`, which the tests share with `printed` and
 * reset themselves between jobs. Faults set on the simulator cover the ways in which a job can
 * fail.
 */
#include "WiFiLinkFixture.h"
#include "printer/protocol/BitmapPackage.h"

#include <QPainter>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;
using WiFiTest::WiFiLink;

namespace {

// A page of rows drawn from a small pool, so that blank rows, runs of equal rows and busy rows all come up.
QImage randomPage(QRandomGenerator &random, int width, int height)
{
    // The pool starts with a blank row, and five random ones join it.
    QList<QList<bool>> pool { QList<bool>(width, false) };
    for (int shape = 0; shape < 5; ++shape) {
        QList<bool> row(width, false);
        // Density runs from 1 to 8 out of 8: at 1 about every eighth dot of a block is black, at 8
        // the block is solid. Blocks alternate with gaps of the same width, so a block of 8 may
        // fill columns 0 to 7 and leaves 8 to 15 white.
        const int density = random.bounded(1, 9);
        const int block = random.bounded(1, 200);
        for (int x = 0; x < width; ++x)
            row[x] = (x / block) % 2 == 0 && random.bounded(8) < density;
        pool.append(row);
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < height;) {
        const QList<bool> &row = pool.at(random.bounded(int(pool.size())));
        // The inner loop moves y on, which is why the outer one has no step of its own. A row is
        // repeated one to seven times, and the height check cuts the last run short.
        for (int times = random.bounded(1, 8); times > 0 && y < height; --times, ++y) {
            for (int x = 0; x < width; ++x) {
                if (row.at(x))
                    image.setPixel(x, y, qRgb(0, 0, 0));
            }
        }
    }
    return image;
}

// The dots the printer should print: the image's black pixels, cut to the head, on a page whose line is
// `pageWidth` dots long.
QStringList dotsOf(const QImage &image, int headWidth, int pageWidth)
{
    // One string is made per image row, so a printed page with too many or too few rows compares
    // as different too.
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        // The row starts out white over the full page width: an image narrower than the page is
        // padded with zeros, and one wider than the head loses its right edge.
        QString row(pageWidth, u'0');
        for (int x = 0; x < std::min({ headWidth, image.width(), pageWidth }); ++x) {
            if (qGray(image.pixel(x, y)) <= 128)
                row[x] = u'1';
        }
        rows.append(row);
    }
    return rows;
}

// Gives the simulator's page in the same form as `dotsOf`. pixelIndex works on palette images, and
// index 1 is a printed dot.
QStringList dotsOfPrinted(const QImage &page)
{
    QStringList rows;
    for (int y = 0; y < page.height(); ++y) {
        QString row(page.width(), u'0');
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixelIndex(x, y) == 1)
                row[x] = u'1';
        }
        rows.append(row);
    }
    return rows;
}

class WiFiPrinting : public WiFiLink
{
protected:
    // Queues the pages and returns before they are printed. The counters are left as they are, so
    // a caller that runs a second job clears them first.
    void startJob(const QList<QList<QByteArray>> &pages)
    {
        helper->preparePrint();
        // A job may be cancelled without a message. The null string is stored as "(none)" so that
        // it can be told from an empty text.
        helper->didPrintPageHandler([this] { ++pagesDone; },
            [this](const QString &message) { cancels.append(message.isNull() ? u"(none)"_s : message); });
        for (const QList<QByteArray> &page : pages)
            helper->printDatas(page, true);
    }

    [[nodiscard]] bool printed(int pages)
    {
        // A cancel ends the wait early instead of letting it run into the 20 s limit. The count
        // must then match exactly, so a page reported twice fails as well.
        return waitFor([&] { return pagesDone >= pages || !cancels.isEmpty(); }) && cancels.isEmpty()
            && pagesDone == pages;
    }

    static QList<QByteArray> packed(const QImage &image, const KsSimPrinterConfig &config)
    {
        // The packer must be given the same head width and flags as the simulator, because both
        // decide the bytes that the simulator will have to decode.
        BitmapPackage::Settings settings;
        settings.printerWidth = config.headWidth;
        settings.softwareFlags = int(config.softwareFlags);
        return BitmapPackage::arrayWithImage(image, settings);
    }

    static QList<QByteArray> smallPage(const KsSimPrinterConfig &config = {})
    {
        QImage image(96, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The temporary painter is destroyed at the end of this statement, so the drawing is
        // finished before the image is packed.
        QPainter(&image).fillRect(8, 8, 64, 24, Qt::black);
        return packed(image, config);
    }

    // Random pages under every combination of the line-form and flow-control flags, over one kind of link.
    void printRandomPages(KsPrinterSimulator::Role role)
    {
        // The fixed seed makes each run draw the same pages, so a failure can be repeated.
        QRandomGenerator random(20260301);
        for (const quint32 flags : { 0x00u, 0x10u, 0x40u, 0x50u, 0x150u }) {
            KsSimPrinterConfig config;
            config.softwareFlags = flags;
            // The head is 64 to 576 dots wide in steps of 8, which makes it a whole number of
            // bytes.
            config.headWidth = 8 * random.bounded(8, 73);
            config.dpi = random.bounded(2) ? 300 : 203;
            // A small buffer that empties quickly: pages go in many batches, each asked for.
            config.bufferBytes = 3000;
            // A full buffer drains in 10 ms. A raw page of 576 by 299 dots takes 21528 bytes, over
            // seven times the buffer.
            config.drainBytesPerSecond = 300000;
            KsPrinterSimulator &printer = simulator(role, config);
            makeHelper();
            const bool pc = role == KsPrinterSimulator::Role::PcHost;
            ASSERT_TRUE(connectTo(recordOf(printer, pc))) << flags;
            // The record is expected to carry the simulator's flags on the direct link only.
            if (!pc) {
                EXPECT_EQ(helper->currentConnectingPrinter()->softwareFlags(), int(flags));
            }

            QList<QImage> images;
            // Widths go up to 39 dots beyond the head, so cutting is tested, and they need not be
            // multiples of 8.
            for (int page = 0; page < 2; ++page)
                images.append(randomPage(random, random.bounded(1, config.headWidth + 40), random.bounded(1, 300)));
            pagesDone = 0;
            startJob({ packed(images.at(0), config), packed(images.at(1), config) });
            ASSERT_TRUE(printed(2)) << "flags " << flags << ": " << cancels.join(u", ").toStdString();

            ASSERT_EQ(printer.printer().pages().size(), 2);
            for (int page = 0; page < 2; ++page) {
                const QImage &out = printer.printer().pages().at(page).image;
                EXPECT_TRUE(dotsOfPrinted(out) == dotsOf(images.at(page), config.headWidth, out.width()))
                    << "flags " << flags << " page " << page << ": " << out.width() << " x " << out.height()
                    << " printed from " << images.at(page).width() << " x " << images.at(page).height();
            }
            // No overrun means that the helper waited for room in the small buffer before it sent
            // more.
            EXPECT_EQ(printer.printer().overruns(), 0) << flags;
            EXPECT_TRUE(printer.printer().protocolErrors().isEmpty())
                << printer.printer().protocolErrors().join(u'\n').toStdString();
            // The helper goes before the simulators, as in TearDown, so that it does not see their
            // closing as a lost link.
            helper.reset();
            simulators.clear();
        }
    }

    int pagesDone = 0;
    QStringList cancels;
};

} // namespace

TEST_F(WiFiPrinting, PrintsRandomPagesDotForDotOverTcp)
{
    printRandomPages(KsPrinterSimulator::Role::Printer);
}

TEST_F(WiFiPrinting, PrintsRandomPagesDotForDotThroughAComputer)
{
    printRandomPages(KsPrinterSimulator::Role::PcHost);
    // A failed ASSERT inside `printRandomPages` leaves just that function, so this check runs even
    // then.
    EXPECT_TRUE(cancels.isEmpty());
}

// Each failure ends only its own job: the next one prints.
TEST_F(WiFiPrinting, EndsAJobOnAPrinterFailureAndPrintsTheNext)
{
    KsPrinterSimulator &printer = simulator(KsPrinterSimulator::Role::Printer);
    makeHelper();
    ASSERT_TRUE(connectTo(recordOf(printer)));

    // A null `cancel` marks the case that must recover: three busy answers, after which the page
    // prints. The others name the one message expected.
    const struct
    {
        const char *fault;
        std::function<void(KsSimPrinter &)> set;
        QString cancel;
    } cases[] = {
        { "busy three times", [](KsSimPrinter &p) { p.failAfterPages(0, 5, 3); }, {} },
        { "no paper", [](KsSimPrinter &p) { p.failAfterPages(0, 35); }, u"No paper was detected"_s },
        { "silent", [](KsSimPrinter &p) { p.silentAfterPages(0); }, u"Print out of time"_s },
    };
    for (const auto &test : cases) {
        // The simulator counts pages over the whole test, so each case compares with the count at
        // its start.
        const int before = printer.printer().pagesPrinted();
        test.set(printer.printer());
        pagesDone = 0;
        cancels.clear();
        const qint64 started = QxClock::elapsed();
        startJob({ smallPage() });
        // App time runs ten times as fast as real time here: the silence is waited out.
        ASSERT_TRUE(waitFor([&] { return pagesDone == 1 || !cancels.isEmpty(); }, 10)) << test.fault;
        if (test.cancel.isNull()) {
            EXPECT_TRUE(cancels.isEmpty()) << test.fault;
            EXPECT_EQ(printer.printer().pagesPrinted(), before + 1) << test.fault;
            // Three busy answers, 0.3 s apart.
            EXPECT_GE(QxClock::elapsed() - started, 900) << test.fault;
        } else {
            EXPECT_EQ(cancels, QStringList { test.cancel }) << test.fault;
            EXPECT_EQ(printer.printer().pagesPrinted(), before) << test.fault;
            if (test.cancel == u"Print out of time"_s) {
                EXPECT_GE(QxClock::elapsed() - started, 8000) << test.fault;
            }
        }

        // The next job runs on the same connection. Without clearing, a fault such as the silence
        // would hit it as well.
        printer.printer().clearFaults();
        pagesDone = 0;
        cancels.clear();
        startJob({ smallPage() });
        EXPECT_TRUE(printed(1)) << test.fault << ": " << cancels.join(u", ").toStdString();
    }
    EXPECT_EQ(printer.printer().overruns(), 0);
}

// The printer drops the link in the middle of a page: the job ends, the helper connects again by itself
// when the printer next answers discovery, and the next job prints.
TEST_F(WiFiPrinting, PrintsTheNextJobAfterTheLinkDroppedMidPage)
{
    KsPrinterSimulator &printer = simulator(KsPrinterSimulator::Role::Printer);
    // The simulator's discovery port is needed here, since the helper finds its way back through
    // discovery.
    makeHelper(printer.discoveryPort());
    ASSERT_TRUE(connectTo(recordOf(printer)));
    printer.printer().dropLinkDuringPage(1, 20);
    startJob({ smallPage(), smallPage() });
    // The job ends at once; the notification is posted for a later turn.
    ASSERT_TRUE(waitFor([&] { return !cancels.isEmpty() && count(kDidDisconnectedPrinterNotification) > 0; }));
    // Two pages were queued but the job is cancelled once, and without a message: the toast tells
    // the user.
    EXPECT_EQ(cancels, QStringList { u"(none)"_s });
    EXPECT_EQ(presenter.toasts.last(), u"The printer has been disconnected!"_s);
    EXPECT_EQ(count(kDidDisconnectedPrinterNotification), 1);

    // The first of the two notifications came from `connectTo`, the second from the reconnection.
    ASSERT_TRUE(waitFor([&] { return count(kDidConnectedPrinterNotification) == 2; }, 10));
    cancels.clear();
    pagesDone = 0;
    startJob({ smallPage() });
    EXPECT_TRUE(printed(1)) << cancels.join(u", ").toStdString();
    // The one whole page belongs to the second job. Of the first job's two pages one was aborted
    // and the other was not printed.
    EXPECT_EQ(printer.printer().pages().size(), 1);
    EXPECT_EQ(printer.printer().abortedPages(), 1);
    EXPECT_EQ(count(kDidDisconnectedPrinterNotification), 1);
}

// Every reply arrives one byte at a time: the record and the page come out as they do unsplit.
TEST_F(WiFiPrinting, ReadsRepliesSplitAtEveryByte)
{
    for (const auto role : { KsPrinterSimulator::Role::Printer, KsPrinterSimulator::Role::PcHost }) {
        const bool pc = role == KsPrinterSimulator::Role::PcHost;
        QList<QVariantMap> records;
        // What the replies fill in.
        const auto filled = [](const QxPrinter &printer) {
            // Address and port are left out: each simulator listens on a port of its own, so they
            // would differ between the two runs.
            return QVariantMap { { u"name"_s, printer.name() }, { u"factory"_s, printer.factory() },
                { u"type"_s, printer.type() }, { u"MAC"_s, printer.MAC() }, { u"soft"_s, printer.softVersion() },
                { u"hard"_s, printer.hardVersion() }, { u"DPI"_s, printer.DPI() }, { u"width"_s, printer.width() },
                { u"softwareFlags"_s, printer.softwareFlags() }, { u"hardwareFlags"_s, printer.hardwareFlags() } };
        };
        for (const bool split : { false, true }) {
            KsPrinterSimulator &printer = simulator(role);
            if (split) {
                // Cuts at 1 to 399 separate every byte of a reply of up to 400 bytes.
                QList<int> everyByte;
                for (int position = 1; position < 400; ++position)
                    everyByte.append(position);
                printer.splitReplies(everyByte, 1);
            }
            makeHelper();
            ASSERT_TRUE(connectTo(recordOf(printer, pc))) << pc << split;
            // The values are copied now, because the record is gone once the helper is reset.
            records.append(filled(*helper->currentConnectingPrinter()));
            pagesDone = 0;
            startJob({ smallPage() });
            EXPECT_TRUE(printed(1)) << pc << split << cancels.join(u", ").toStdString();
            EXPECT_EQ(printer.printer().pages().size(), 1);
            helper.reset();
            simulators.clear();
        }
        // Index 0 holds the unsplit run and index 1 the split one.
        EXPECT_EQ(records.at(0), records.at(1)) << pc;
        if (!pc) {
            EXPECT_EQ(records.at(0).value(u"name"_s), u"KS-M4-123056789"_s);
            EXPECT_EQ(records.at(0).value(u"softwareFlags"_s), 0x50);
        }
    }
}
