/*
 * Works out the names that the panel shows for a data file and its sheets.
 */
#include "editor/panel/KsLabelDataFile.h"

#include "base/spreadsheet/QxExcel.h"

using namespace Qt::StringLiterals;

namespace KsLabelDataFile {

QString displayName(const QString &dataFile)
{
    const QString separator = u"*****"_s;
    const qsizetype at = dataFile.indexOf(separator);
    // "a*****b*****c" is shown as "b*****c", since only the first separator counts.
    return at < 0 ? dataFile : dataFile.mid(at + separator.size());
}

QList<Sheet> namedSheets(const QxExcel *excel)
{
    QList<Sheet> sheets;
    // A workbook that is still loading is treated like none at all.
    if (!excel || excel->isLoading())
        return sheets;
    for (int number = 1; number <= excel->sheetCount(); ++number) {
        const QString name = excel->sheetNameWithSheetIndex(number);
        // The number is the workbook's, not the list position: with sheet 2 unnamed, the result
        // holds 1 and 3.
        if (!name.isEmpty())
            sheets.append({ number, name });
    }
    return sheets;
}

} // namespace KsLabelDataFile
