#pragma once

#include "KsSimPage.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// Labels printed the way a job prints them: kesto-bench opens the label under the test's KESTO_HOME, draws and
// packs its pages, and the simulated printer decodes the packets back into the dots it would burn.
namespace BenchTest {

// The bytes of the file at that absolute path; none when it cannot be read.
QByteArray fileBytes(const QString &absolutePath);
// Writes the bytes to a path under Documents; false when that failed.
[[nodiscard]] bool writeDocument(const QString &path, const QByteArray &bytes);

struct BenchRun
{
    int exitCode = -1;
    QByteArray output;
    QString errors;
};

BenchRun runBench(const QStringList &arguments);

struct PrintedPages
{
    QList<KsSimPage> pages;
    // What kesto-bench or the printer complained about; empty when all went well.
    QStringList problems;
};

// `count` pages of the label from its current page on, on a 203 dpi printer with a 384-dot head.
PrintedPages printedPages(const QString &label, int count);

// A page as zbar's reader takes it: one byte a dot, 0 black.
QImage dotsOf(const KsSimPage &page);
// The texts of the codes zbar finds on the page, sorted.
QStringList scannedCodes(const KsSimPage &page);
int blackDots(const KsSimPage &page);

} // namespace BenchTest
