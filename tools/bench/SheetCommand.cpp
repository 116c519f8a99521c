#include "SheetCommand.h"

#include "BenchCommand.h"
#include "base/spreadsheet/QxExcel.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

namespace Bench {

int sheetCommand(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return refuse(QStringLiteral("usage: kesto-bench sheet FILE"));
    const QString path = arguments.front();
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
    std::fprintf(stderr, "sheet: %lld entries, read %lld ms, json %lld ms\n", qlonglong(dictionary->size()),
        qlonglong(readMs), qlonglong(jsonMs));
    // The process ends here and its memory with it: freeing half a million cells one by one is no part of
    // the workload.
    new std::shared_ptr<const SheetDictionary>(dictionary);
    return 0;
}

} // namespace Bench
