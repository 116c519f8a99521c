#pragma once

#include <QList>
#include <QString>

class QxExcel;

// How the panel names a label's data file and its sheets.
namespace KsLabelDataFile {

// A stored data file name may carry a prefix before the separator "*****"; the name shown is what follows
// the first separator, or the whole value when it has none.
QString displayName(const QString &dataFile);

struct Sheet
{
    // 1-based, as the workbook counts.
    int number = 0;
    QString name;
};

// The sheets that have a name, in workbook order; none without a workbook.
QList<Sheet> namedSheets(const QxExcel *excel);

} // namespace KsLabelDataFile
