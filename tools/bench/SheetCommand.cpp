#include "SheetCommand.h"

#include "BenchCommand.h"
#include "base/foundation/QxUnzip.h"
#include "base/spreadsheet/QxExcel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdio>

namespace Bench {

namespace {

// The milliseconds that only streaming the workbook's worksheets takes, token by token and nothing kept: the
// floor under reading it. Below 0 when the workbook does not unpack.
qint64 streamingMsecs(const QString &path)
{
    QTemporaryDir folder;
    if (!folder.isValid() || QxUnzip::unzipFile(path, folder.path()) != QxUnzip::Result::Unpacked)
        return -1;
    const QDir sheets(folder.filePath(QStringLiteral("xl/worksheets")));
    QElapsedTimer clock;
    clock.start();
    for (const QString &name : sheets.entryList({ QStringLiteral("*.xml") }, QDir::Files)) {
        QFile file(sheets.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd())
            xml.readNext();
    }
    return clock.elapsed();
}

} // namespace

int sheetCommand(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return refuse(QStringLiteral("usage: kesto-bench sheet FILE"));
    const QString &path = arguments.front();
    if (!QFileInfo(path).isFile())
        return refuse(path + QStringLiteral(": no such file"));

    QElapsedTimer clock;
    clock.start();
    QxExcel excel;
    const bool loaded = excel.loadExcelFromPath(path);
    const qint64 readMs = clock.elapsed();
    const auto dictionary = excel.sheetDictionary();
    if (!loaded || !dictionary)
        return refuse(path + QStringLiteral(": not read"));

    const QByteArray json = dictionary->toJson();
    const qint64 jsonMs = clock.elapsed() - readMs;
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    std::fprintf(stderr, "sheet: %lld entries, read %lld ms, json %lld ms; its worksheets streamed alone %lld ms\n",
        qlonglong(dictionary->size()), qlonglong(readMs), qlonglong(jsonMs), qlonglong(streamingMsecs(path)));
    // The process ends here and its memory with it: freeing half a million cells one by one is no part of
    // the workload.
    new std::shared_ptr<const SheetDictionary>(dictionary);
    return 0;
}

} // namespace Bench
