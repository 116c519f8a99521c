/*
 * Loads the shared strings, styles and workbook part first, because cell texts and sheet names
 * depend on them, then streams sheet1.xml, sheet2.xml and so on up to the first number without a
 * file. Each WorksheetReader writes into the same dictionary and adds to the same cell total, so
 * the limit holds for the whole workbook. Pictures are placed last, once it is known which sheet
 * names which drawing. Damage clears the shared intact flag while reading goes on; too many cells
 * end the load at once.
 */
#include "base/spreadsheet/XlsxSheetReader.h"

#include "base/spreadsheet/QxSheetFormat.h"
#include "base/spreadsheet/XlsxPart.h"
#include "base/spreadsheet/XlsxPictures.h"
#include "base/spreadsheet/XlsxRelationships.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QXmlStreamReader>

Q_LOGGING_CATEGORY(lcXlsx, "kesto.sheet.xlsx")

using namespace Qt::StringLiterals;

namespace {

constexpr int maxColumns = 16384;
constexpr int maxRows = 1048576;
constexpr qsizetype maxReferenceLength = 16;
// Room made for cells from a dimension, which only claims them.
constexpr qsizetype reservedCells = 1'000'000;

// Texts in these parts write characters that XML cannot hold as "_x000D_", and "_" itself as "_x005F_".
QString withoutEscapes(const QString &text)
{
    if (!text.contains(u"_x"_s))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The bound makes the closing "_" at i + 6 a valid index: "_x000D_" alone has 7
        // characters, and 6 < 7. A code that is not hexadecimal stays as written.
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const ushort code = QStringView(text).mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(code);
                // Decoded output is not scanned again, so "_x005F_x000D_" gives the literal text
                // "_x000D_" and not a carriage return.
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The text of a shared or inline string: its "t" children and those of its runs, not its phonetic runs.
QString richText(QXmlStreamReader &xml)
{
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"t") {
            text += xml.readElementText(QXmlStreamReader::SkipChildElements);
        } else if (xml.name() == u"r") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"t")
                    text += xml.readElementText(QXmlStreamReader::SkipChildElements);
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return withoutEscapes(text);
}

// Visits the direct children of that name and skips the others. The function may read its child to
// the end or only look at the attributes.
template<typename Function> void forEachChild(QXmlStreamReader &xml, QStringView name, Function function)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == name)
            function(xml);
        // After a function that read its child, the reader stands on the end element; skipping
        // from there would swallow the rest of the parent.
        if (!xml.isEndElement())
            xml.skipCurrentElement();
    }
}

int integerAttribute(const QXmlStreamAttributes &attributes, const char *name, int fallback = 0)
{
    bool ok = false;
    const int value = attributes.value(QLatin1StringView(name)).toInt(&ok);
    return ok ? value : fallback;
}

// Cells refer to these strings by index, so the order of the list matters. A missing part leaves
// intact as it was and gives an empty list.
QList<QString> readSharedStrings(const QString &folder, bool &intact)
{
    QList<QString> strings;
    intact &= XlsxPart::forEachRootChild(folder + u"/xl/sharedStrings.xml"_s, [&](QXmlStreamReader &xml) {
        // An item without text still adds an empty string; leaving it out would shift the later
        // indexes.
        if (xml.name() == u"si")
            strings.append(richText(xml));
        else
            xml.skipCurrentElement();
    });
    return strings;
}

// Two steps lead from a cell to its format: the cell's "s" is an index into formatOfStyle, and the
// id found there is a key in formats. With s="2" and formatOfStyle[2] = 164, the code is
// formats[164].
struct Styles
{
    QHash<int, QString> formats;
    QList<int> formatOfStyle;
};

// Only the "xf" elements under cellXfs are taken. cellStyleXfs holds elements of the same name,
// but cells do not count into it, and mixing the two would shift the indexes.
Styles readStyles(const QString &folder, bool &intact)
{
    Styles styles;
    intact &= XlsxPart::forEachRootChild(folder + u"/xl/styles.xml"_s, [&](QXmlStreamReader &xml) {
        if (xml.name() == u"numFmts") {
            forEachChild(xml, u"numFmt", [&](QXmlStreamReader &format) {
                const QXmlStreamAttributes attributes = format.attributes();
                styles.formats.insert(integerAttribute(attributes, "numFmtId"),
                    attributes.value(QLatin1StringView("formatCode")).toString());
            });
        } else if (xml.name() == u"cellXfs") {
            // A style without a format id shows its numbers as General.
            forEachChild(xml, u"xf", [&](QXmlStreamReader &style) {
                // Each "xf" adds one entry, even without an id, so that the position stays equal
                // to the style index.
                styles.formatOfStyle.append(integerAttribute(style.attributes(), "numFmtId"));
            });
        } else {
            xml.skipCurrentElement();
        }
    });
    return styles;
}

struct Workbook
{
    QxDateSystem dateSystem = QxDateSystem::From1900;
    // The fallback for names: used by position, and only when nameOfPart stayed empty.
    QStringList namesInOrder;
    // The keys are paths in the form that worksheetPath builds, or the lookup in readUnpacked
    // would miss.
    QHash<QString, QString> nameOfPart;
};

// A relationship target of the workbook, as a path from the folder: "worksheets/sheet1.xml" is
// "xl/worksheets/sheet1.xml", "/xl/worksheets/sheet1.xml" the same.
QString workbookPartPath(const QString &target)
{
    const QString path = target.startsWith(u'/') ? target.mid(1) : u"xl/"_s + target;
    // Cleaning makes different spellings equal: "../xl/worksheets/sheet1.xml" also ends as
    // "xl/worksheets/sheet1.xml".
    return QDir::cleanPath(path);
}

Workbook readWorkbook(const QString &folder, bool &intact)
{
    Workbook workbook;
    // The targets are needed before the sheets are met, since each sheet carries only an id that
    // leads to its part.
    const QHash<QString, QString> targets = XlsxRelationships::read(folder + u"/xl/_rels/workbook.xml.rels"_s);
    intact &= XlsxPart::forEachRootChild(folder + u"/xl/workbook.xml"_s, [&](QXmlStreamReader &xml) {
        if (xml.name() == u"workbookPr") {
            const auto date1904 = xml.attributes().value(QLatin1StringView("date1904"));
            if (date1904 == u"1" || date1904 == u"true")
                workbook.dateSystem = QxDateSystem::From1904;
            xml.skipCurrentElement();
        } else if (xml.name() == u"sheets") {
            forEachChild(xml, u"sheet", [&](QXmlStreamReader &sheet) {
                const QXmlStreamAttributes attributes = sheet.attributes();
                const QString name = attributes.value(QLatin1StringView("name")).toString();
                const QString id = XlsxRelationships::relationshipAttribute(attributes, u"id");
                workbook.namesInOrder.append(name);
                if (targets.contains(id))
                    workbook.nameOfPart.insert(workbookPartPath(targets.value(id)), name);
            });
        } else {
            xml.skipCurrentElement();
        }
    });
    return workbook;
}

// "AB12" as column 28, row 12; nothing unless letters are followed by digits and nothing else.
std::optional<std::pair<int, int>> parseReference(QStringView reference)
{
    qsizetype i = 0;
    qint64 column = 0;
    // isLetter also accepts other scripts, for which the distance from "A" would mean nothing,
    // hence the ASCII test.
    while (i < reference.size() && reference[i].isLetter() && reference[i].unicode() < 128) {
        // Base 26 with A as 1: "AB" is 1, then 1 * 26 + 2 = 28. The cap at each step keeps a long
        // run of letters from overflowing.
        column = std::min<qint64>(column * 26 + (reference[i].toUpper().unicode() - u'A' + 1), maxColumns + 1);
        ++i;
    }
    const QStringView digits = reference.mid(i);
    const bool allDigits = std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // Nine digits at most, so that toInt cannot overflow.
    if (i == 0 || digits.isEmpty() || digits.size() > 9 || !allDigits)
        return std::nullopt;
    const int row = digits.toInt();
    if (row < 1)
        return std::nullopt;
    // A position beyond the sheet is pulled back to its edge: "XFE1" gives column 16384, row 1.
    return std::pair { int(std::min<qint64>(column, maxColumns)), std::min(row, maxRows) };
}

QString columnLetters(int column)
{
    QString letters;
    // The inverse of parseReference's column. One is subtracted because there is no digit for
    // zero: 28 gives 27 % 26 = 1, "B", then 27 / 26 = 1, "A", so "AB"; 26 gives "Z" and stops.
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar(u'A' + (rest - 1) % 26));
    return letters;
}

// Holds references, so the strings and styles in readUnpacked must outlive it and each reader that
// uses it.
struct Context
{
    const QList<QString> &sharedStrings;
    const Styles &styles;
    QxDateSystem dateSystem;
};

// One worksheet part, streamed: its dimension, its cells and its drawing.
class WorksheetReader
{
public:
    WorksheetReader(int number, const Context &context, SheetDictionary &dictionary, qsizetype &cells)
        : number(number)
        , context(context)
        , dictionary(dictionary)
        , cells(cells)
    { }

    // False when the part is damaged; tooManyCells tells when the workbook holds more cells than a load may.
    bool read(const QString &path)
    {
        const bool intact = XlsxPart::forEachRootChild(path, [&](QXmlStreamReader &xml) {
            if (xml.name() == u"dimension") {
                dimension(xml.attributes().value(QLatin1StringView("ref")));
                xml.skipCurrentElement();
            } else if (xml.name() == u"sheetData") {
                if (!rows(xml)) {
                    tooManyCells = true;
                    // The raised error ends the streaming from inside the callback. It also makes
                    // read return false as for damage, so the caller has to look at tooManyCells
                    // to tell the two apart.
                    xml.raiseError();
                }
            } else if (xml.name() == u"drawing") {
                drawingId = XlsxRelationships::relationshipAttribute(xml.attributes(), u"id");
                xml.skipCurrentElement();
            } else {
                xml.skipCurrentElement();
            }
        });
        // Runs after damage too, so the cells read until then still have their counts.
        writeCounts();
        return intact;
    }

    bool tooManyCells = false;
    QString drawingId;

private:
    // The dimension tells the used range; the cells themselves widen it when it is missing or too small.
    void dimension(QStringView ref)
    {
        const QList<QStringView> corners = ref.split(u':');
        if (corners.size() == 1 && !ref.isEmpty()) {
            hasDimension = true;
            // A single reference counts as one column and one row, whichever cell it names; cells
            // with values widen that.
            columns = std::max(columns, 1);
            rowCount = std::max(rowCount, 1);
        } else if (corners.size() == 2) {
            // Only the bottom right corner matters, as the counts start at A1: "B2:D10" gives 4
            // columns and 10 rows.
            if (const auto corner = parseReference(corners[1])) {
                hasDimension = true;
                columns = std::max(columns, corner->first);
                rowCount = std::max(rowCount, corner->second);
                // Multiplied as qsizetype because a full sheet, 16384 * 1048576, does not fit in
                // an int.
                dictionary.reserveMore(std::min(qsizetype(columns) * rowCount, reservedCells));
            }
        }
    }

    // A sheet with neither a usable dimension nor a stored cell gets no count keys at all.
    void writeCounts()
    {
        if (!hasDimension && !storedCells)
            return;
        dictionary.setText(SheetDictionary::columnCountKey(number), QString::number(columns));
        dictionary.setText(SheetDictionary::rowCountKey(number), QString::number(rowCount));
    }

    bool rows(QXmlStreamReader &xml)
    {
        int row = 0;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"row") {
                xml.skipCurrentElement();
                continue;
            }
            // A row without a number follows the one before it: after row 5 comes 6, and the first
            // is 1.
            row = std::clamp(integerAttribute(xml.attributes(), "r", row + 1), 1, maxRows);
            // Returning here leaves the reader inside the row, which is harmless only because read
            // raises an error next.
            if (!cellsOfRow(xml, row))
                return false;
        }
        return true;
    }

    bool cellsOfRow(QXmlStreamReader &xml, int row)
    {
        int column = 0;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"c") {
                xml.skipCurrentElement();
                continue;
            }
            // Kept for the whole cell: reference is a view into it, and cellValue moves the reader
            // on.
            const QXmlStreamAttributes attributes = xml.attributes();
            QStringView reference = attributes.value(QLatin1StringView("r"));
            // Declared out here because reference may view it until the cell is stored.
            QString builtReference;
            int cellRow = row;
            if (const auto position = parseReference(reference)) {
                // The cell's own reference overrides both the running column and the row element's
                // number.
                column = position->first;
                cellRow = position->second;
            } else {
                // A cell without a usable reference stands right of the one before it: after C4
                // comes D4. Cells without a value move this position too.
                column = std::min(column + 1, maxColumns);
            }
            // "XFD1048576" is the longest reference a sheet can have; a longer one is damage.
            if (reference.isEmpty() || reference.size() > maxReferenceLength) {
                builtReference = columnLetters(column) + QString::number(cellRow);
                reference = builtReference;
            }
            const auto value = cellValue(xml, attributes);
            // A cell that has only a style neither counts toward the limit nor widens the used
            // range.
            if (!value)
                continue;
            // Counted before storing, so the cell that exceeds the limit is not written.
            if (++cells > SheetLimits::maxCells)
                return false;
            dictionary.setCellText(number, reference, *value);
            storedCells = true;
            columns = std::max(columns, column);
            rowCount = std::max(rowCount, cellRow);
        }
        return true;
    }

    // The text that the cell shows, read up to the cell's end; nothing for a cell without a value.
    std::optional<QString> cellValue(QXmlStreamReader &xml, const QXmlStreamAttributes &attributes)
    {
        // Optionals tell a missing element from an empty one: an empty "v" is still a value.
        std::optional<QString> stored;
        std::optional<QString> inlineText;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"v")
                stored = xml.readElementText(QXmlStreamReader::SkipChildElements);
            else if (xml.name() == u"is")
                inlineText = richText(xml);
            else
                xml.skipCurrentElement();
        }
        const auto type = attributes.value(QLatin1StringView("t"));
        if (type == u"inlineStr")
            return inlineText ? inlineText : stored;
        if (!stored)
            return std::nullopt;
        if (type == u"s") {
            bool ok = false;
            const qsizetype index = stored->toLongLong(&ok);
            // An index outside the list, as when the shared strings are damaged or missing, leaves
            // the cell without a value.
            if (!ok || index < 0 || index >= context.sharedStrings.size())
                return std::nullopt;
            return context.sharedStrings[index];
        }
        if (type == u"str")
            return withoutEscapes(*stored);
        // Booleans and errors come out as stored, so TRUE shows as "1" and an error as its own
        // text, such as "#N/A".
        if (!type.isEmpty() && type != u"n")
            return stored;
        return numberText(*stored, attributes.value(QLatin1StringView("s")));
    }

    QString numberText(const QString &stored, QStringView style) const
    {
        // Without a style, or with an index past the list, the format id is 0. An id that
        // styles.xml does not define passes an empty code along with the id. Where numberCell
        // gives nothing, the stored text is shown.
        const int index = style.isEmpty() ? -1 : style.toInt();
        const int format
            = index >= 0 && index < context.styles.formatOfStyle.size() ? context.styles.formatOfStyle[index] : 0;
        return QxSheetFormat::numberCell(stored, format, context.styles.formats.value(format), context.dateSystem)
            .value_or(stored);
    }

    int number;
    const Context &context;
    SheetDictionary &dictionary;
    // The running total of all sheets, owned by readUnpacked.
    qsizetype &cells;
    bool hasDimension = false;
    bool storedCells = false;
    // With rowCount, the furthest position seen and not a number of stored cells: a lone cell at
    // D2 gives 4 columns and 2 rows.
    int columns = 0;
    int rowCount = 0;
};

// Relative to the unpacked folder and without a leading slash, like the keys of nameOfPart.
QString worksheetPath(int number)
{
    return u"xl/worksheets/sheet%1.xml"_s.arg(number);
}

} // namespace

SheetRead XlsxSheetReader::readUnpacked(const QString &folder, const QString &imageFolder)
{
    bool intact = true;
    const QList<QString> sharedStrings = readSharedStrings(folder, intact);
    const Styles styles = readStyles(folder, intact);
    const Workbook workbook = readWorkbook(folder, intact);
    const Context context { sharedStrings, styles, workbook.dateSystem };

    SheetDictionary dictionary;
    QHash<QString, int> sheetOfDrawing;
    qsizetype cells = 0;
    int number = 1;
    for (; QFileInfo(folder + u'/' + worksheetPath(number)).isFile(); ++number) {
        const QString part = worksheetPath(number);
        // If any sheet was matched to a part, names come by part only, because the order of the
        // sheets need not follow the file numbers. A part that no sheet names then gives a null
        // name, and no name key is written.
        const QString name
            = workbook.nameOfPart.isEmpty() ? workbook.namesInOrder.value(number - 1) : workbook.nameOfPart.value(part);
        if (!name.isNull())
            dictionary.setText(SheetDictionary::sheetNameKey(number), name);
        WorksheetReader sheet(number, context, dictionary, cells);
        intact &= sheet.read(folder + u'/' + part);
        // Checked before anything else is taken from the sheet: the cells read so far are given
        // up, and no picture has been moved yet.
        if (sheet.tooManyCells) {
            qCWarning(lcXlsx).noquote() << "读取 xlsx 文件失败，原因：" << folder << u"单元格过多"_s;
            return {};
        }
        if (!sheet.drawingId.isEmpty()) {
            const QHash<QString, QString> targets
                = XlsxRelationships::read(folder + u"/xl/worksheets/_rels/sheet%1.xml.rels"_s.arg(number));
            const QString drawing = XlsxRelationships::lastPathComponent(targets.value(sheet.drawingId));
            // If two sheets name the same drawing, the later one gets its pictures.
            if (!drawing.isEmpty())
                sheetOfDrawing.insert(drawing, number);
        }
    }
    // The loop ends one past the last sheet: after sheet1 and sheet2 number is 3 and the count 2;
    // without any sheet it is 0.
    dictionary.setText(SheetDictionary::sheetCountKey(), QString::number(number - 1));
    XlsxPictures::place(folder, sheetOfDrawing, imageFolder, dictionary);
    // A damaged part still gives what could be read of the workbook, but the load counts as failed.
    if (!intact)
        qCWarning(lcXlsx).noquote() << "读取 xlsx 文件失败，原因：" << folder << u"文件已损坏"_s;
    return { std::move(dictionary), intact };
}
