#include "JobCommand.h"

#include "BenchCommand.h"
#include "BenchPrinting.h"
#include "KsPrinterSimulator.h"
#include "KsSimPrivateBus.h"
#include "KsSimThread.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/QxAppHome.h"
#include "base/foundation/QxSettings.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "document/label/KsLabel.h"
#include "document/label/KsLabelEnvironment.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printing/job/KsPrintLabelDetailViewController.h"
#include "printing/job/KsPrintLabelHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace Bench {

namespace {

// A 50 x 30 mm label with two bound texts and a QR code over a sheet of `rows` rows.
[[nodiscard]] bool writeJobLabel(int rows)
{
    const QString csv = numberedRows(rows);
    const QString element = u"<%1><x>%2</x><y>%3</y><width>%4</width><height>%5</height><content>x</content>"
                            "<contentType>2</contentType><dataColumn>%6</dataColumn></%1>"_s;
    const QString label = u"<?xml version=\"1.0\"?>\n<Ovrin version=\"1.2\"><labelName>Job</labelName>"
                          "<labelWidth>50.000</labelWidth><labelHeight>30.000</labelHeight>"
                          "<dataFile>job.csv</dataFile><dataSheet>1</dataSheet><Page>"_s
        + element.arg(u"Text"_s).arg(2).arg(2).arg(26).arg(5).arg(1)
        + element.arg(u"Text"_s).arg(2).arg(9).arg(26).arg(5).arg(2)
        + element.arg(u"Qrcode"_s).arg(30).arg(4).arg(18).arg(18).arg(1) + u"</Page></Ovrin>"_s;
    return Qx::writeToFilePath(csv, u"Data/job.csv"_s) && Qx::writeToFilePath(label, u"Local/Job.kslb"_s);
}

double median(std::vector<qint64> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return double(values[values.size() / 2]) / 1e6;
}

// The median and the worst of a span of waits, in ms.
QString spanFigures(const std::vector<qint64> &waits, qint64 from, qint64 to)
{
    from = std::clamp<qint64>(from, 0, qint64(waits.size()));
    to = std::clamp<qint64>(to, from, qint64(waits.size()));
    const std::vector<qint64> span(waits.begin() + from, waits.begin() + to);
    const double worst = span.empty() ? 0.0 : double(*std::max_element(span.begin(), span.end())) / 1e6;
    return u"%1 ms median, %2 ms worst"_s.arg(median(span), 0, 'f', 2).arg(worst, 0, 'f', 2);
}

// What the printer saw, on the simulator's thread: from the last packet of each page to the first of the next.
struct PrinterGaps
{
    QElapsedTimer clock;
    qint64 lastEnd = -1;
    std::vector<qint64> gaps;

    void watch(KsSimPrinter &printer)
    {
        clock.start();
        QObject::connect(&printer, &KsSimPrinter::pagePrinted, &printer, [this] { lastEnd = clock.nsecsElapsed(); });
        QObject::connect(&printer, &KsSimPrinter::pageBegun, &printer, [this] {
            if (lastEnd >= 0)
                gaps.push_back(clock.nsecsElapsed() - lastEnd);
        });
    }
};

// The median of the waits around a page, in ms.
double around(const std::vector<qint64> &waits, qint64 page)
{
    const qint64 from = std::clamp<qint64>(page - 10, 0, qint64(waits.size()));
    const qint64 to = std::clamp<qint64>(page + 10, 0, qint64(waits.size()));
    return median(std::vector<qint64>(waits.begin() + from, waits.begin() + to));
}

} // namespace

int jobCommand(const QStringList &arguments)
{
    int count = 10000;
    if (arguments.size() == 2 && arguments[0] == u"--count"_s)
        count = arguments[1].toInt();
    else if (!arguments.isEmpty())
        count = 0;
    if (count < 1 || count > 1000000)
        return refuse(u"usage: kesto-bench job [--count N]"_s);

    // The job's own app folder (see main()), whose settings keep every byte on the loopback.
    QFile settings(QDir(Qx::appHome()).filePath(u"settings.ini"_s));
    if (!settings.open(QIODevice::WriteOnly) || settings.write("[network]\nloopbackOnly=true\n") < 0)
        return refuse(u"job: no settings"_s);
    settings.close();
    QxSettings::reload();
    KsSimPrivateBus bus;
    if (bus.start())
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
    KsLabelEnvironment::install(std::make_unique<BenchPrinter>());
    if (!writeJobLabel(count))
        return refuse(u"job: the label could not be written"_s);

    // The printer on a thread of its own, so that it takes every byte when it comes, and one whose buffer
    // empties at once: the job never waits for room, so the gaps are the job's own.
    // The gaps outlive the printer, whose thread writes them.
    PrinterGaps printerGaps;
    KsSimPrinterConfig config;
    config.drainBytesPerSecond = 1000000000;
    KsSimThread printer(config);
    bool listening = false;
    quint16 discoveryPort = 0;
    printer.run([&](KsPrinterSimulator &simulator) {
        simulator.printer().setPagesKept(0);
        listening = simulator.listen(KsPrinterSimulator::Role::Printer, 0, 0);
        discoveryPort = simulator.discoveryPort();
        printerGaps.watch(simulator.printer());
    });
    if (!listening)
        return refuse(u"job: no simulated printer"_s);
    QxPrinterHelper::setWiFiPorts({ discoveryPort, 0, 0 });
    QxPrinterHelper::initHelper();
    if (!runUntil([] { return !QxPrinterHelper::scanedWiFiPrinters().isEmpty(); }, 20000))
        return refuse(u"job: the printer was not found"_s);
    QxPrinterHelper::connectWiFiPrinter(QxPrinterHelper::scanedWiFiPrinters().first());
    if (!runUntil([] { return QxPrinterHelper::printerWidth() > 0; }, 20000))
        return refuse(u"job: the printer did not connect"_s);

    std::unique_ptr<KsLabel> label = KsLabel::initWithPath(u"Local/Job.kslb"_s);
    if (!label)
        return refuse(u"job: no label"_s);
    label->loadExcel();
    label->checkMaxPage();
    QxMainWindow window;
    window.resize(820, 720);
    window.show();
    auto *screen = new KsBaseViewController;
    window.setRootViewController(screen);
    runUntil([] { return false; }, 50);

    std::vector<qint64> waits;
    std::vector<qint64> periods;
    waits.reserve(size_t(count));
    periods.reserve(size_t(count));
    QElapsedTimer since;
    since.start();
    KsPrintLabelHelper::setPageTimingHandler([&](qint64, qint64 nsecs) {
        waits.push_back(nsecs);
        periods.push_back(since.nsecsElapsed());
        since.restart();
    });
    KsPrintLabelHelper::showInViewController(screen, label.get(), false);
    KsPrintLabelDetailViewController *panel = KsPrintLabelHelper::panel();
    if (!panel)
        return refuse(u"job: no print sheet"_s);
    panel->editPrintPages(count);
    QElapsedTimer clock;
    clock.start();
    KsPrintLabelHelper::touchUpInsidePrintButton();
    if (!runUntil([] { return !KsPrintLabelHelper::isPrinting(); }, 3600000))
        return refuse(u"job: the job did not end"_s);
    const qint64 total = clock.elapsed();
    KsPrintLabelHelper::dismiss();
    QxPrinterHelper::releaseHelper();

    int printed = 0;
    std::vector<qint64> gaps;
    printer.run([&](KsPrinterSimulator &simulator) {
        printed = simulator.printer().pagesPrinted();
        gaps = printerGaps.gaps;
    });
    std::printf("%d\n", printed);
    std::fflush(stdout);
    // The printer's figure first, the budget's: from a page's last byte in to the next page's first, so one
    // status question and answer more than from the job's page done; scripts/bench reads this line.
    const qint64 edge = std::min<qint64>(300, qint64(gaps.size()) / 2);
    std::fprintf(stderr,
        "job, at the printer, from a page's end to the next page's first byte: first %lld pages %s; last "
        "%lld pages %s\n",
        qlonglong(edge), qPrintable(spanFigures(gaps, 0, edge)), qlonglong(edge),
        qPrintable(spanFigures(gaps, qint64(gaps.size()) - edge, qint64(gaps.size()))));
    const qint64 last = qint64(waits.size()) - 1;
    std::fprintf(stderr,
        "job: %d pages printed of %d, %lld ms; from a page done to the next hand-over: median %.2f ms, max %.2f "
        "ms, around page 100 %.2f ms, around page %lld %.2f ms; one page to the next: around page 100 %.2f ms, "
        "around page %lld %.2f ms\n",
        printed, count, qlonglong(total), median(waits),
        waits.empty() ? 0.0 : double(*std::max_element(waits.begin(), waits.end())) / 1e6, around(waits, 99),
        qlonglong(last + 2), around(waits, last), around(periods, 99), qlonglong(last + 2), around(periods, last));
    return printed == count ? 0 : 1;
}

} // namespace Bench
