#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Which day a workbook's serial 0 is: workbooks count from 1900 unless they say 1904.
enum class QxDateSystem { From1900, From1904 };

// The texts that a cell with a number format shows: built-in format ids through a fixed table, custom
// ones (164 and above) by reading the workbook's format string. A day serial is shown as its own date and
// time, whatever the computer's time zone. Stateless and callable from any thread; the readers and QxExcel
// use it.
class QxSheetFormat
{
public:
    // Ids 1 to 163 use the table, 164 and above the format string (General when the workbook defines
    // none); ids 0 and below give the text unchanged.
    static QString stringWithString(const QString &text, int formatCode, const QString &formatString,
        QxDateSystem dateSystem = QxDateSystem::From1900);
    static QString stringWithString(
        const QString &text, int formatCode, QxDateSystem dateSystem = QxDateSystem::From1900);
    static QString stringWithString(
        const QString &text, const QString &formatValue, QxDateSystem dateSystem = QxDateSystem::From1900);

    // The serial's own date and time, rounded to the second, as a UTC date whose fields are those the cell
    // shows. Read its date() and time(); never convert it to another zone. Nothing for serials outside
    // 0 to the last day of 9999.
    static std::optional<QDateTime> dateWithXLSNumber(double serial, QxDateSystem dateSystem = QxDateSystem::From1900);

    // What a number cell without a format shows: plain decimals, 15 significant digits, no trailing zeros.
    static QString generalNumber(double value);

    // What a number cell shows, for the readers, which know the cell holds a number: its general form,
    // rendered by the format when the format id is above 0.
    static QString numberCell(double value, int formatCode, const QString &formatString, QxDateSystem dateSystem);
    // The same for a number the file wrote as text; nothing when the text is no number. A text already in
    // its general form is kept as it is.
    static std::optional<QString> numberCell(
        const QString &written, int formatCode, const QString &formatString, QxDateSystem dateSystem);
};
