/*
 * Runs kesto-bench as a child process and feeds the bytes it prints to a simulated printer in the
 * test's own process. runBench() is the base: printedPages() builds on it and turns the output
 * into pages, which scannedCodes() and blackDots() then read. Failures are returned as data, so
 * the calling test decides what to assert.
 */
#include "BenchPrinting.h"

#include "KsSimPrinter.h"
#include "base/foundation/AtomicWrite.h"
#include "base/foundation/FilePath.h"
#include "printer/support/ZbarReader.h"
#include "support/KsChildProcess.h"
#include "support/KsTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace BenchTest {

namespace {

// Given to both kesto-bench and the simulated printer, which must agree on the width.
constexpr int headDots = 384;
// Both run-length line forms, as the simulated printer offers them by default.
constexpr int lineForms = 0x50;

} // namespace

QByteArray fileBytes(const QString &absolutePath)
{
    QFile file(absolutePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeDocument(const QString &path, const QByteArray &bytes)
{
    const QString full = Qx::fullDocumentPath(path);
    return QDir().mkpath(QFileInfo(full).absolutePath()) && Qx::writeFileAtomically(full, bytes);
}

BenchRun runBench(const QStringList &arguments)
{
    const KsTest::ChildRun run = KsTest::runProgram(QStringLiteral("kesto-bench"), arguments, KsTest::appHome());
    // A crashed child has no meaningful exit code, so it becomes -1 and never passes for 0.
    const int exitCode = run.exitStatus == QProcess::NormalExit ? run.exitCode : -1;
    return { exitCode, run.output, QString::fromUtf8(run.errors) };
}

PrintedPages printedPages(const QString &label, int count)
{
    const BenchRun run = runBench({ QStringLiteral("pages"), label, QStringLiteral("--count"), QString::number(count),
        QStringLiteral("--head"), QString::number(headDots), QStringLiteral("--flags"), QString::number(lineForms) });
    PrintedPages printed;
    // A failed run is noted but its output is still decoded, so the problems of both sides show
    // together.
    if (run.exitCode != 0)
        printed.problems << QStringLiteral("kesto-bench: exit %1: %2").arg(run.exitCode).arg(run.errors);

    KsSimPrinterConfig config;
    config.headWidth = headDots;
    config.softwareFlags = lineForms;
    // The whole output arrives in one receive(), so the buffer is made 1 GiB to hold it.
    config.bufferBytes = 1 << 30;
    KsSimPrinter printer(config);
    printer.receive(run.output);
    printed.problems << printer.protocolErrors();
    printed.pages = printer.pages();
    for (const KsSimPage &page : printed.pages)
        printed.problems << page.errors;
    return printed;
}

QImage dotsOf(const KsSimPage &page)
{
    QImage dots(page.image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < dots.height(); ++y) {
        uchar *out = dots.scanLine(y);
        // Palette index 1 is a burnt dot.
        for (int x = 0; x < dots.width(); ++x)
            out[x] = page.image.pixelIndex(x, y) == 1 ? 0 : 255;
    }
    return dots;
}

QStringList scannedCodes(const KsSimPage &page)
{
    QStringList texts = KsTest::scannedTexts(dotsOf(page));
    // Sorting makes the result independent of the order of finding; a code printed twice stays in
    // twice.
    texts.sort();
    return texts;
}

int blackDots(const KsSimPage &page)
{
    int black = 0;
    for (int y = 0; y < page.image.height(); ++y)
        for (int x = 0; x < page.image.width(); ++x)
            black += page.image.pixelIndex(x, y) == 1;
    return black;
}

} // namespace BenchTest
