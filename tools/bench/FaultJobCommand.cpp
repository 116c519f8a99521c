/*
 * Drives one print job through a simulated printer that fails at random, and checks afterwards
 * that the rows came out in order. The command writes the settings and the label, starts the
 * simulator and then the printer helper, and loops: printTheRest starts a run, runUntil waits for
 * it to end. Meanwhile the simulator's page signal calls FaultJob::pagePrinted, which records the
 * row read from the page and arms the next fault. After the loop, judge goes over the recorded
 * rows and the points of resumption, and its verdict and the memory figures decide the status.
 */
#include "FaultJobCommand.h"

#include "BenchCommand.h"
#include "BenchPrinting.h"
#include "KsPrinterSimulator.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/QxAppHome.h"
#include "base/foundation/QxSettings.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/ScanCodeReading.h"
#include "document/label/KsLabel.h"
#include "document/label/KsLabelEnvironment.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printing/job/KsPrintLabelDetailViewController.h"
#include "printing/job/KsPrintLabelHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTimer>

#include <cstdio>
#include <random>

using namespace Qt::StringLiterals;

namespace Bench {

namespace {

const QString labelPath = u"Local/Faults.kslb"_s;

// A 50 x 30 mm label whose QR code carries its row's code, over a sheet of `rows` rows.
[[nodiscard]] bool writeLabel(int rows)
{
    const QString csv = numberedRows(rows);
    const QString label = u"<?xml version=\"1.0\"?>\n<Ovrin version=\"1.2\"><labelName>Faults</labelName>"
                          "<labelWidth>50.000</labelWidth><labelHeight>30.000</labelHeight>"
                          "<dataFile>faults.csv</dataFile><dataSheet>1</dataSheet><Page>"
                          "<Qrcode><x>12</x><y>3</y><width>24</width><height>24</height><content>x</content>"
                          "<contentType>2</contentType><dataColumn>1</dataColumn></Qrcode></Page></Ovrin>"_s;
    return Qx::writeToFilePath(csv, u"Data/faults.csv"_s) && Qx::writeToFilePath(label, labelPath);
}

// The process's resident memory, taken from the kernel's status text: a line "VmRSS:   51200 kB"
// gives 51200. It is 0 when the file cannot be opened or has no such line.
qint64 residentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The row number of a printed page, read from its QR code as a scanner would; 0 when it does not read.
int rowOnPage(const QImage &page)
{
    // The page is copied into the middle of a white image 40 dots larger on each side, since a QR
    // code needs a blank margin to be found. pixelIndex needs an image with a colour table; index
    // 1 becomes black and the rest white.
    QImage dots(page.width() + 80, page.height() + 80, QImage::Format_Grayscale8);
    dots.fill(Qt::white);
    for (int y = 0; y < page.height(); ++y) {
        uchar *line = dots.scanLine(y + 40) + 40;
        for (int x = 0; x < page.width(); ++x)
            line[x] = page.pixelIndex(x, y) == 1 ? 0 : 255;
    }
    const QString code = Qx::readScannedCode(dots).value_or(QString());
    // "SKU-57" gives 57. Text after the prefix that is no number gives 0, the same as a code that
    // did not read.
    return code.startsWith(u"SKU-"_s) ? code.mid(4).toInt() : 0;
}

// The run: the simulated printer, the label, what was read off each page and the faults met.
struct FaultJob
{
    // Members are destroyed in reverse order, so the label and the window go before the simulated
    // printer.
    KsPrinterSimulator printer;
    QxMainWindow window;
    KsBaseViewController *root = nullptr;
    std::unique_ptr<KsLabel> label;
    std::mt19937 random;
    int rows = 0;
    // The row read from each page in the order of printing, 0 for a page that did not read;
    // repeated pages have an entry of their own.
    std::vector<int> printed;
    // The index in `printed` of the first page of each resumed run.
    std::vector<size_t> resumedAt;
    // The printer's page count from which the next fault may be armed.
    int nextFaultAt = 0;
    // The mean number of pages from one fault to the next.
    int spacing = 260;
    // These three count faults when they are armed, not the stops they lead to.
    int busy = 0;
    int outOfPaper = 0;
    int drops = 0;
    int stoppedLinked = 0;
    int stoppedUnlinked = 0;
    // In KiB; a figure stays 0 when the job is too short to reach the page at which it is taken.
    qint64 rssStart = 0;
    qint64 rssMiddle = 0;
    qint64 rssEnd = 0;

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    // A fault a page or two ahead, every `spacing` pages or so.
    void armFault()
    {
        KsSimPrinter &sim = printer.printer();
        if (sim.pagesPrinted() < nextFaultAt)
            return;
        // The distance is drawn evenly from a quarter to seven quarters of the spacing, which
        // keeps its mean at the spacing: 260 gives 65 to 455 pages. The lower bound of 1 keeps the
        // range valid for a spacing below 4.
        nextFaultAt = sim.pagesPrinted() + uniform(std::max(1, spacing / 4), spacing * 7 / 4);
        switch (uniform(0, 2)) {
        case 0:
            // A status under 20 other than 12: the printer is busy and is asked again.
            sim.failAfterPages(1, uniform(1, 11), uniform(1, 4));
            ++busy;
            break;
        case 1:
            // Counted as out of paper; 35 lies outside the range used for the busy case above.
            sim.failAfterPages(1, 35, 1);
            ++outOfPaper;
            break;
        default:
            sim.dropLinkDuringPage(uniform(1, 2), uniform(0, 400));
            ++drops;
            break;
        }
    }

    // Called for each page the simulator reports. The image must be read here, because the printer
    // keeps only the latest page. The fault is armed last, so it applies to the pages after this
    // one.
    void pagePrinted()
    {
        const QList<KsSimPage> &pages = printer.printer().pages();
        printed.push_back(pages.isEmpty() ? 0 : rowOnPage(pages.last().image));
        const size_t count = printed.size();
        if (count == 100)
            rssStart = residentKiB();
        // Both memory readings go by pages printed, repeats included, and each is taken once
        // because the count passes each value once.
        if (int(count) == rows / 2)
            rssMiddle = residentKiB();
        armFault();
    }
};

[[nodiscard]] bool connectPrinter()
{
    // After a stop that left the link up there is nothing to do. A current printer alone is not
    // enough: its width must be known as well, here and in the last wait.
    if (QxPrinterHelper::currentConnectingPrinter() && QxPrinterHelper::printerWidth() > 0)
        return true;
    if (!runUntil([] { return !QxPrinterHelper::scanedWiFiPrinters().isEmpty(); }, 20000))
        return false;
    // The helper may be on its way back to the printer by itself; else the user picks it again.
    runUntil([] { return QxPrinterHelper::currentConnectingPrinter().has_value(); }, 1000);
    if (!QxPrinterHelper::currentConnectingPrinter())
        QxPrinterHelper::connectWiFiPrinter(QxPrinterHelper::scanedWiFiPrinters().first());
    return runUntil(
        [] { return QxPrinterHelper::currentConnectingPrinter() && QxPrinterHelper::printerWidth() > 0; }, 20000);
}

// Prints the rows from the label's current one to the end, through the print sheet as a user does.
[[nodiscard]] bool printTheRest(FaultJob &job)
{
    if (!connectPrinter())
        return false;
    // The sheet may still be on show from the run that stopped; it is opened only when it is not.
    if (!KsPrintLabelHelper::isShown())
        KsPrintLabelHelper::showInViewController(job.root, job.label.get(), false);
    KsPrintLabelDetailViewController *panel = KsPrintLabelHelper::panel();
    if (!panel)
        return false;
    // The current page is itself still to be printed, hence the 1: with 10000 rows and the label
    // at 4321, 5680 pages are asked for.
    panel->editPrintPages(job.rows - job.label->currentPageNumber() + 1);
    // Noted before the button is pressed, while the size is still the index of the run's first
    // page.
    job.resumedAt.push_back(job.printed.size());
    KsPrintLabelHelper::touchUpInsidePrintButton();
    return KsPrintLabelHelper::isPrinting();
}

// What the pages show: rows skipped, pages repeated where no stop was, repeats at stops.
struct Verdict
{
    int skipped = 0;
    int repeatsAtStops = 0;
    int otherRepeats = 0;
    int unread = 0;
};

// Compares each page with the highest row seen so far. With 5 rows, pages 1, 2, 2, 3, 5 and a run
// resumed at index 2, the second 2 is a repeat at a stop and the step from 3 to 5 is one skipped
// row.
Verdict judge(const FaultJob &job)
{
    Verdict verdict;
    int last = 0;
    size_t nextResume = 0;
    for (size_t page = 0; page < job.printed.size(); ++page) {
        const int row = job.printed[page];
        bool atStop = false;
        // Runs that ended before printing a page leave several entries with the same index, and
        // the loop uses them up together.
        while (nextResume < job.resumedAt.size() && job.resumedAt[nextResume] <= page) {
            atStop = job.resumedAt[nextResume] == page;
            ++nextResume;
        }
        // An unread page does not move `last`, so the row it should have shown is counted as
        // skipped too when the next page reads: 1, unread, 3 gives one unread and one skipped.
        if (row == 0) {
            ++verdict.unread;
            continue;
        }
        // A repeat is the same row as the highest so far. A step back to an earlier row would give
        // a negative gap, and the max counts it as one skipped.
        if (row == last)
            ++(atStop ? verdict.repeatsAtStops : verdict.otherRepeats);
        else if (row != last + 1)
            verdict.skipped += std::max(1, row - last - 1);
        last = std::max(last, row);
    }
    // Rows after the highest one printed never came out and count as skipped.
    verdict.skipped += job.rows - last;
    return verdict;
}

} // namespace

int faultJobCommand(const QStringList &arguments)
{
    int count = 10000;
    unsigned seed = 1;
    int spacing = 260;
    for (qsizetype i = 0; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == u"--count"_s)
            count = arguments[i + 1].toInt();
        else if (arguments[i] == u"--seed"_s)
            seed = arguments[i + 1].toUInt();
        else if (arguments[i] == u"--spacing"_s)
            spacing = arguments[i + 1].toInt();
        else
            count = 0;
    }
    // toInt gives 0 for text that is no number, so a malformed count or spacing is refused here as
    // well. An odd number of words means an option without its value.
    if (count < 1 || count > 1000000 || spacing < 1 || arguments.size() % 2 != 0)
        return refuse(u"usage: kesto-bench faultjob [--count N] [--seed S] [--spacing PAGES]"_s);

    // Replaces the settings.ini of the app's folder, so the run needs a folder of its own.
    QFile settings(QDir(Qx::appHome()).filePath(u"settings.ini"_s));
    if (!settings.open(QIODevice::WriteOnly) || settings.write("[network]\nloopbackOnly=true\n") < 0)
        return refuse(u"faultjob: no settings"_s);
    // Closing writes out the buffered text, which has to be in the file before the reload reads
    // it.
    settings.close();
    QxSettings::reload();
    KsLabelEnvironment::install(std::make_unique<BenchPrinter>());
    if (!writeLabel(count))
        return refuse(u"faultjob: the label could not be written"_s);

    auto job = std::make_unique<FaultJob>();
    job->rows = count;
    job->random.seed(seed);
    job->spacing = spacing;
    // Drawn after the seeding, so the same seed and spacing start from the same sequence of draws.
    job->nextFaultAt = job->uniform(1, spacing);
    // One image is all that pagePrinted reads, and keeping more would make the resident memory
    // grow with the job.
    job->printer.printer().setPagesKept(1);
    // Every reply comes in three pieces.
    job->printer.splitReplies({ 1, 3 }, 1);
    QObject::connect(&job->printer.printer(), &KsSimPrinter::pagePrinted, [&job] { job->pagePrinted(); });
    if (!job->printer.listen(KsPrinterSimulator::Role::Printer, 0, 0))
        return refuse(u"faultjob: no simulated printer"_s);
    // The port is read once the simulator listens, and handed over before the helper starts.
    QxPrinterHelper::setWiFiPorts({ job->printer.discoveryPort(), 0, 0 });
    QxPrinterHelper::initHelper();
    job->label = KsLabel::initWithPath(labelPath);
    if (!job->label)
        return refuse(u"faultjob: no label"_s);
    job->label->loadExcel();
    job->label->checkMaxPage();
    job->window.resize(820, 720);
    job->window.show();
    job->root = new KsBaseViewController;
    job->window.setRootViewController(job->root);

    QElapsedTimer clock;
    clock.start();
    int stops = 0;
    // The job is over when the last page read as the last row and the label has moved to it as
    // well. If that last page did not read, the loop goes on and prints the row again.
    while (job->printed.empty() || job->printed.back() != count || job->label->currentPageNumber() < count) {
        if (!printTheRest(*job))
            return refuse(u"faultjob: the job could not go on after %1 pages"_s.arg(job->printed.size()));
        if (!runUntil([] { return !KsPrintLabelHelper::isPrinting(); }, 600000))
            return refuse(u"faultjob: the job hung after %1 pages"_s.arg(job->printed.size()));
        // The last page's record comes with the closing page move.
        runUntil([] { return false; }, 20);
        // A run that ended without the last row is a stop. Whether the link is still up tells a
        // printer that gave up on the page from one that went away.
        if (job->printed.empty() || job->printed.back() != count) {
            ++stops;
            const bool linked = QxPrinterHelper::currentConnectingPrinter().has_value();
            linked ? ++job->stoppedLinked : ++job->stoppedUnlinked;
            std::fprintf(stderr, "faultjob: stopped after %zu pages at %lld ms, %s\n", job->printed.size(),
                qlonglong(clock.elapsed()), linked ? "the printer still connected" : "the link gone");
        }
        // Bounds the loop: a job that stops more often than it has rows is given up.
        if (stops > count)
            return refuse(u"faultjob: no progress"_s);
    }
    // Read while the print sheet and the helper are still there, as they were for the earlier
    // readings.
    job->rssEnd = residentKiB();
    KsPrintLabelHelper::dismiss();
    QxPrinterHelper::releaseHelper();

    const Verdict verdict = judge(*job);
    std::printf("%zu pages, %d rows skipped, %d repeats at the %d stops, %d other repeats, %d unread\n",
        job->printed.size(), verdict.skipped, verdict.repeatsAtStops, stops, verdict.otherRepeats, verdict.unread);
    std::fflush(stdout);
    std::fprintf(stderr,
        "faultjob: %d rows in %lld s; faults armed: %d busy, %d out of paper, %d dropped links; %d stops (%d with "
        "the printer connected, %d with the link gone), each resumed; "
        "resident memory at page 100 %lld KiB, at page %d %lld KiB, at the end %lld KiB\n",
        count, qlonglong(clock.elapsed() / 1000), job->busy, job->outOfPaper, job->drops, stops, job->stoppedLinked,
        job->stoppedUnlinked, qlonglong(job->rssStart), count / 2, qlonglong(job->rssMiddle), qlonglong(job->rssEnd));
    // Growth since page 100 may reach a fifth of the first reading or 20 MiB, whichever is more:
    // from 200000 KiB up to 240000, from 80000 KiB up to 100480. Jobs under 1000 rows are not
    // judged on memory.
    const bool flat
        = count < 1000 || job->rssEnd <= job->rssStart + std::max<qint64>(job->rssStart / 5, qint64(20) * 1024);
    return verdict.skipped == 0 && verdict.otherRepeats == 0 && verdict.unread == 0 && flat ? 0 : 1;
}

} // namespace Bench
