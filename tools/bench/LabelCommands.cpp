/*
 * Runs two workloads over one label file: resaving writes the label's text to stdout, and the
 * pages workload draws a run of pages and writes their packets there. For pages, the parsed
 * options set up the printer environment before the label is opened, then join the label's own
 * gap, darkness and speed in one packet setting for the whole run. The byte count and times go to
 * stderr, so stdout holds nothing but the result. Bad arguments or a label that does not open are
 * refused before anything is written to stdout.
 */
#include "LabelCommands.h"

#include "BenchCommand.h"
#include "BenchPrinting.h"
#include "base/foundation/FilePath.h"
#include "document/label/KsLabel.h"
#include "document/label/KsLabelEnvironment.h"
#include "document/label/LabelResave.h"
#include "printer/drawing/PtBitmapHelper.h"
#include "printer/protocol/BitmapPackage.h"

#include <QElapsedTimer>
#include <QImage>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace Bench {

namespace {

struct PagesOptions
{
    QString label;
    int count = 1;
    int dpi = 203;
    int head = 384;
    int flags = 0x50;
};

// Whole numbers in decimal or, with 0x, hexadecimal; nothing for anything else or a value out of range.
std::optional<int> optionValue(const QString &text, int lowest, int highest)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 0);
    // The range is checked while the value is still 64 bits wide, so 5000000000 is refused rather
    // than wrapped by the cast below.
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return int(value);
}

// Ties an option's name to the int it sets, through a pointer to member, with both bounds
// inclusive. Another whole-number option needs a field and a row here, but no change to the
// parser.
struct OptionRow
{
    const char *name;
    int PagesOptions::*field;
    int lowest;
    int highest;
};

const OptionRow optionRows[] = {
    { "--count", &PagesOptions::count, 0, 10000000 },
    { "--dpi", &PagesOptions::dpi, 100, 1200 },
    { "--head", &PagesOptions::head, 8, 10000 },
    { "--flags", &PagesOptions::flags, 0, 0xffff },
};

// The label comes first, then pairs of name and value in any order; a name given twice keeps the
// later value. An unknown name, a bad value or a name left without its value gives nothing.
std::optional<PagesOptions> pagesOptions(QStringList arguments)
{
    if (arguments.isEmpty() || arguments.front().startsWith(u"--"_s))
        return std::nullopt;
    PagesOptions options;
    options.label = arguments.takeFirst();
    while (arguments.size() >= 2) {
        const QString name = arguments.takeFirst();
        const QString text = arguments.takeFirst();
        const OptionRow *row = std::find_if(std::begin(optionRows), std::end(optionRows),
            [&name](const OptionRow &candidate) { return name == QLatin1StringView(candidate.name); });
        const std::optional<int> value
            = row == std::end(optionRows) ? std::nullopt : optionValue(text, row->lowest, row->highest);
        if (!value)
            return std::nullopt;
        options.*(row->field) = *value;
    }
    if (!arguments.isEmpty())
        return std::nullopt;
    return options;
}

// The pages of a job from the current page on: data rows one by one, serial values by the paging element's
// step, or the one page again and again.
QList<int> pageList(const KsLabel &label, int count)
{
    // A data file wins over a paging element. Within the bounds, page 5 with a step of 3 and a
    // count of 4 gives 5, 8, 11, 14; a step of 0 gives 5 four times. Past a bound, the bound's
    // page repeats.
    const int step = !label.dataFile().isEmpty() ? 1 : (label.pageObject() ? label.pageObject()->degreeOffset() : 0);
    QList<int> pages;
    for (qint64 i = 0; i < count; ++i)
        pages.append(int(std::clamp<qint64>(label.currentPageNumber() + i * step, 0, KsLabel::maxSerialPage)));
    return pages;
}

BitmapPackage::Settings packing(const KsLabel &label, const PagesOptions &options)
{
    BitmapPackage::Settings settings;
    settings.printerWidth = options.head;
    settings.softwareFlags = options.flags;
    settings.gapType = int(label.gapType());
    settings.gapLength = int(label.gapLength() * 100.0);
    settings.printDarkness = int(label.printDarkness());
    settings.printSpeed = int(label.printSpeed());
    return settings;
}

void writePackets(const QList<QByteArray> &packets)
{
    for (const QByteArray &packet : packets)
        std::fwrite(packet.constData(), 1, size_t(packet.size()), stdout);
}

} // namespace

int resaveCommand(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return refuse(u"usage: kesto-bench resave LABEL"_s);
    const std::optional<QString> text = Ks::resavedText(arguments.front());
    if (!text)
        return refuse(arguments.front() + u": no label"_s);
    const QByteArray bytes = text->toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
    return 0;
}

int pagesCommand(const QStringList &arguments)
{
    const std::optional<PagesOptions> options = pagesOptions(arguments);
    if (!options)
        return refuse(u"usage: kesto-bench pages LABEL [--count N] [--dpi 203] [--head 384] [--flags 0x50]"_s);
    if (!Qx::documentItemPath(options->label))
        return refuse(options->label + u": not under Documents"_s);
    KsLabelEnvironment::install(std::make_unique<BenchPrinter>(options->dpi));
    PtBitmapHelper::setPrinterWidthProvider([head = options->head] { return head; });

    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<KsLabel> label = KsLabel::initWithPath(options->label);
    if (!label)
        return refuse(options->label + u": no label"_s);
    label->loadExcel();
    label->checkMaxPage();
    // Covers the file, its data sheet and the page check; it is subtracted from the total below,
    // so the two times do not overlap.
    const qint64 openMs = clock.elapsed();
    // The bench leaves the label's file as it found it, and nothing is shown.
    label->setNeedSave(true);
    label->setNeedShowJumping(false);

    const BitmapPackage::Settings settings = packing(*label, *options);
    qint64 bytes = 0;
    // The page list is clamped to 0 and up, so -1 matches no page.
    int lastPage = -1;
    QList<QByteArray> packets;
    for (const int page : pageList(*label, options->count)) {
        // A page printed again is sent again as it was packed.
        if (page != lastPage || packets.isEmpty()) {
            if (label->maxPageNumber() > 1)
                label->jumpToPage(page, {});
            packets = BitmapPackage::arrayWithImage(label->printedImage(), settings);
            lastPage = page;
        }
        writePackets(packets);
        for (const QByteArray &packet : packets)
            bytes += packet.size();
    }
    std::fflush(stdout);
    // The page time includes the writes to stdout, so a slow reader of that output raises it.
    std::fprintf(stderr, "pages: %d pages, %lld bytes, open %lld ms, pages %lld ms\n", options->count, qlonglong(bytes),
        qlonglong(openMs), qlonglong(clock.elapsed() - openMs));
    return 0;
}

} // namespace Bench
