/*
 * Turns comma-separated bytes into sheet 1 of a dictionary: read() checks the file's size,
 * readBytes() finds the encoding with decoded(), and CsvParser stores field by field, with rows
 * and columns counted from 1. Each failure is logged and still gives the named sheet, marked as
 * not loaded and without cells or counts.
 */
#include "base/spreadsheet/CsvSheetReader.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringDecoder>

Q_LOGGING_CATEGORY(lcCsv, "kesto.sheet.csv")

using namespace Qt::StringLiterals;

namespace {

// UTF-8 with or without a byte-order mark, UTF-16 with one, and otherwise GB 18030, in which spreadsheet
// programs on Chinese systems save comma-separated text.
std::optional<QString> decoded(const QByteArray &bytes)
{
    const auto marked = QStringConverter::encodingForData(bytes);
    if (marked && *marked != QStringConverter::Utf8) {
        QStringDecoder decoder(*marked, QStringConverter::Flag::Stateless);
        return decoder.decode(bytes);
    }
    // UTF-8 is tried before GB 18030 because its byte rules are strict: Chinese text in GB 18030
    // seldom passes as UTF-8, while UTF-8 text may well decode as GB 18030 into wrong characters.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder gb18030("GB18030");
    // This encoding is not one of Qt's built-in ones, so it may be unavailable.
    if (!gb18030.isValid())
        return std::nullopt;
    text = gb18030.decode(bytes);
    if (gb18030.hasError())
        return std::nullopt;
    return text;
}

// Splits the text into rows of fields, quotes honoured.
class CsvParser
{
public:
    explicit CsvParser(const QString &text)
        : text(text)
    { }

    // False once the cells exceed the limit, with the sheet partly filled. A line end closes a row
    // without opening another: "a,b" and a line end make one row of two fields, and "a," also has
    // two, the second empty. An empty text gives no rows.
    bool parse(SheetDictionary &sheet)
    {
        while (at < text.size()) {
            int column = 0;
            ++rows;
            bool lineEnded = false;
            while (!lineEnded) {
                const QString field = nextField(lineEnded);
                if (++cells > SheetLimits::maxCells)
                    return false;
                sheet.setCellText(1, ++column, rows, field);
            }
            columns = std::max(columns, column);
        }
        return true;
    }

    int rowCount() const { return rows; }
    // At least 1, even for a text without rows.
    int columnCount() const { return std::max(columns, 1); }

private:
    // Reads one field and what ends it: a comma, a line end or the end of the text.
    QString nextField(bool &lineEnded)
    {
        QString field;
        // A quote opens a quoted field only as its first character; in an unquoted field it is
        // plain text.
        bool quoted = at < text.size() && text[at] == u'"';
        if (quoted)
            ++at;
        while (at < text.size()) {
            const QChar c = text[at];
            if (quoted) {
                // The doubled quote has to be tested before the closing one: "a""b",c gives a"b
                // and stops at the comma. An unclosed quote runs to the end of the text.
                if (c == u'"' && at + 1 < text.size() && text[at + 1] == u'"') {
                    field += u'"';
                    at += 2;
                } else if (c == u'"') {
                    quoted = false;
                    ++at;
                } else {
                    field += c;
                    ++at;
                }
                continue;
            }
            if (c == u',') {
                ++at;
                return field;
            }
            // A CR without an LF after it stays in the field.
            if (c == u'\n' || (c == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')) {
                at += c == u'\n' ? 1 : 2;
                lineEnded = true;
                return field;
            }
            field += c;
            ++at;
        }
        lineEnded = true;
        return field;
    }

    // A reference, so the text has to outlive the parser.
    const QString &text;
    qsizetype at = 0;
    int rows = 0;
    int columns = 0;
    qsizetype cells = 0;
};

// What a csv gives even when it cannot be read: one sheet, named.
SheetDictionary namedSheet(const QString &name)
{
    SheetDictionary sheet;
    sheet.setText(SheetDictionary::sheetCountKey(), u"1"_s);
    sheet.setText(SheetDictionary::sheetNameKey(1), name);
    return sheet;
}

} // namespace

SheetRead CsvSheetReader::read(const QString &path)
{
    const QString name = QFileInfo(path).completeBaseName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > SheetLimits::maxFileBytes) {
        qCWarning(lcCsv).noquote() << "读取文件失败，原因：" << path
                                   << (file.isOpen() ? u"文件过大"_s : file.errorString());
        return { namedSheet(name), false };
    }
    return readBytes(file.readAll(), name);
}

SheetRead CsvSheetReader::readBytes(const QByteArray &bytes, const QString &sheetName)
{
    const SheetDictionary sheet = namedSheet(sheetName);
    const auto text = decoded(bytes);
    if (!text) {
        qCWarning(lcCsv).noquote() << "读取文件失败，原因：" << sheetName << u"无法识别的文字编码"_s;
        return { sheet, false };
    }
    // The parser fills a copy, so a text with too many cells returns the bare sheet and not part
    // of its cells.
    SheetDictionary filled = sheet;
    CsvParser parser(*text);
    if (!parser.parse(filled)) {
        qCWarning(lcCsv).noquote() << "读取文件失败，原因：" << sheetName << u"单元格过多"_s;
        return { sheet, false };
    }
    filled.setText(SheetDictionary::rowCountKey(1), QString::number(parser.rowCount()));
    filled.setText(SheetDictionary::columnCountKey(1), QString::number(parser.columnCount()));
    return { filled, true };
}
