/*
 * Loads the worksheets of a BIFF5 or BIFF8 workbook from its OLE2 container into a dictionary of
 * shown texts. Both entry points open a gsf input and hand it to one function, which copies the
 * workbook stream into memory and parses it. The global records have to come first, because cells
 * refer to the shared strings, formats and date system found there. Each sheet is gathered in a
 * sparse hash and then written out as a full rectangle. An empty reason text means success; any
 * other is logged, and a dictionary with a sheet count of 0 goes back.
 */
#include "base/spreadsheet/XlsSheetReader.h"

#include "base/foundation/StringFormat.h"
#include "base/spreadsheet/BiffData.h"
#include "base/spreadsheet/BiffRecordReader.h"
#include "base/spreadsheet/QxSheetFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <QtEndian>

#include <cstring>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-utils.h>

Q_LOGGING_CATEGORY(lcXls, "kesto.sheet.xls")

using namespace Qt::StringLiterals;

namespace {

// Record types, as the BIFF5 and BIFF8 formats number them.
enum Record : quint16 {
    Bof = 0x0809,
    Eof = 0x000A,
    CodePage = 0x0042,
    DateMode = 0x0022,
    FilePass = 0x002F,
    Format = 0x041E,
    ExtendedFormat = 0x00E0,
    SharedStrings = 0x00FC,
    BoundSheet = 0x0085,
    Label = 0x0204,
    LabelSst = 0x00FD,
    RichString = 0x00D6,
    Number = 0x0203,
    Rk = 0x027E,
    MulRk = 0x00BD,
    Formula = 0x0006,
    FormulaString = 0x0207,
    BoolErr = 0x0205,
    Blank = 0x0201,
    MulBlank = 0x00BE,
};

constexpr quint16 biff8Version = 0x0600;
constexpr quint16 biff5Version = 0x0500;
constexpr quint16 worksheetKind = 0x0010;
// Records count rows and columns from 0, so column 255 is the last one kept.
constexpr int maxColumns = 256;
constexpr int maxRows = 65536;

// The code pages that a BIFF5 workbook names, and the encodings that decode them.
struct CodePageName
{
    int codePage;
    const char *encoding;
};

const CodePageName codePageNames[] = {
    { 367, "US-ASCII" },
    { 437, "IBM437" },
    { 850, "IBM850" },
    { 852, "IBM852" },
    { 866, "IBM866" },
    { 874, "windows-874" },
    { 932, "Shift_JIS" },
    { 936, "GB18030" },
    { 949, "windows-949" },
    { 950, "Big5" },
    { 1250, "windows-1250" },
    { 1251, "windows-1251" },
    { 1252, "windows-1252" },
    { 1253, "windows-1253" },
    { 1254, "windows-1254" },
    { 1255, "windows-1255" },
    { 1256, "windows-1256" },
    { 1257, "windows-1257" },
    { 1258, "windows-1258" },
    { 10000, "macintosh" },
    { 32768, "macintosh" },
    { 32769, "windows-1252" },
};

// Falls back to Latin-1 for a number outside the table and for an encoding that this Qt build
// cannot decode.
QStringDecoder decoderForCodePage(int codePage)
{
    for (const CodePageName &entry : codePageNames) {
        if (entry.codePage == codePage) {
            QStringDecoder decoder(entry.encoding);
            if (decoder.isValid())
                return decoder;
        }
    }
    return QStringDecoder(QStringDecoder::Latin1);
}

enum class CellKind { Text, Number, Flag, Error };

// As kind tells, number also carries a flag's truth value or an error's code. xf is an index into
// formatOfXf.
struct Cell
{
    CellKind kind = CellKind::Text;
    QString text;
    double number = 0;
    int xf = 0;
};

struct Position
{
    int row;
    int column;
};

// Unpacks a number stored in 32 bits. With bit 1 set the upper 30 bits are a signed integer,
// otherwise they are the top of a double whose rest is zero; bit 0 divides by 100. So 4939, which
// is 1234 with both bits set, gives 12.34, and 0x3FF00000 gives 1.
double rkNumber(quint32 rk)
{
    double value = 0;
    if (rk & 0x2) {
        value = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 0x1) ? value / 100 : value;
}

struct SheetEntry
{
    QString name;
    quint32 offset;
};

// One workbook stream, read record by record: the globals first, then each worksheet at its offset.
class BiffWorkbook
{
public:
    // Keeps a view, not a copy: the bytes have to outlive this object.
    explicit BiffWorkbook(QByteArrayView stream)
        : stream(stream)
    { }

    // Why the workbook cannot be read; empty when it was.
    QString readGlobals()
    {
        BiffRecordReader records(stream);
        if (!records.next() || records.type() != Bof)
            return u"不是 BIFF5 或 BIFF8 工作簿"_s;
        BiffData bof(records.data());
        version = bof.u16();
        if (version != biff8Version && version != biff5Version)
            return u"不支持的 xls 版本"_s;
        while (records.next() && records.type() != Eof) {
            // The record bodies after this one are encrypted, so reading stops before they are
            // taken for strings or formats.
            if (records.type() == FilePass)
                return u"文件已加密"_s;
            globalRecord(records);
        }
        return {};
    }

    QString readSheets(SheetDictionary &dictionary)
    {
        // One count runs through all the sheets, so the limit holds for the whole workbook. On
        // failure the dictionary is left half filled and the caller drops it.
        qsizetype cells = 0;
        for (qsizetype i = 0; i < sheets.size(); ++i) {
            const int number = int(i) + 1;
            dictionary.setText(SheetDictionary::sheetNameKey(number), sheets[i].name);
            if (!readSheet(number, sheets[i].offset, dictionary, cells))
                return u"单元格过多"_s;
        }
        dictionary.setText(SheetDictionary::sheetCountKey(), QString::number(sheets.size()));
        return {};
    }

private:
    bool biff8() const { return version == biff8Version; }

    // BIFF8 holds Unicode strings, BIFF5 bytes in the workbook's code page; lengthBits is the
    // width of the length field in front.
    QString string(BiffData &data, int lengthBits)
    {
        return biff8() ? data.unicodeString(lengthBits) : data.byteString(lengthBits, codePage);
    }

    void globalRecord(BiffRecordReader &records)
    {
        BiffData data(records.data());
        switch (records.type()) {
        case CodePage:
            codePage = decoderForCodePage(data.u16());
            break;
        case DateMode:
            dateSystem = data.u16() == 1 ? QxDateSystem::From1904 : QxDateSystem::From1900;
            break;
        case Format: {
            const int id = data.u16();
            const QString format = string(data, biff8() ? 16 : 8);
            if (data.ok())
                formats.insert(id, format);
            break;
        }
        case ExtendedFormat:
            // Passes over the font index. A value is appended for each of these records, complete
            // or not, because cells refer to them by position.
            data.skip(2);
            formatOfXf.append(data.u16());
            break;
        case SharedStrings:
            readSharedStrings(records.continued());
            break;
        case BoundSheet: {
            const quint32 offset = data.u32();
            // This byte is the sheet's visibility; it is not looked at, so hidden sheets are
            // loaded like the others.
            data.u8();
            const quint8 kind = data.u8();
            const QString name = string(data, 8);
            // Kind 0 is a worksheet. Other kinds, such as charts, are left out and take no sheet
            // number.
            if (data.ok() && kind == 0)
                sheets.append({ name, offset });
            break;
        }
        default:
            break;
        }
    }

    void readSharedStrings(QList<QByteArrayView> parts)
    {
        BiffData data(std::move(parts));
        // The first count is of all uses in the workbook; the second is of the different strings
        // that follow.
        data.u32();
        const quint32 unique = data.u32();
        // A string takes at least 3 bytes, 2 of length and 1 of flags, so the bytes left bound the
        // reservation: a claim of a million strings in 300 bytes reserves 100.
        sharedStrings.reserve(std::min<qsizetype>(unique, data.remaining() / 3));
        for (quint32 i = 0; i < unique && data.ok() && data.remaining() > 0; ++i)
            sharedStrings.append(data.unicodeString(16));
    }

    // The used rectangle is that of the cell records, blank ones included, which is what a true
    // dimension record says; a damaged one cannot make a small file claim millions of cells.
    bool readSheet(int number, quint32 offset, SheetDictionary &dictionary, qsizetype &cells)
    {
        BiffRecordReader records(stream);
        QHash<quint32, Cell> values;
        int rows = 0;
        int columns = 0;
        const auto extend = [&](int row, int column) {
            rows = std::max(rows, std::min(row + 1, maxRows));
            columns = std::max(columns, std::min(column + 1, maxColumns));
        };
        std::optional<Position> pendingString;
        // A sheet whose offset does not lead to a worksheet still gets its counts, both 0, and the
        // numbers of later sheets do not shift.
        if (records.seek(offset) && records.next() && records.type() == Bof && isWorksheetBof(records.data())) {
            while (records.next() && records.type() != Eof) {
                sheetRecord(records, values, extend, pendingString);
                // Bounds the memory while records are still coming; the rectangle is checked only
                // after the last one.
                if (values.size() > SheetLimits::maxCells)
                    return false;
            }
        }
        dictionary.setText(SheetDictionary::columnCountKey(number), QString::number(columns));
        dictionary.setText(SheetDictionary::rowCountKey(number), QString::number(rows));
        // Checked before any cell is written: a lone cell in the last row and column spans 65536
        // times 256, or 16,777,216 cells, and is refused although the hash holds one value.
        cells += qsizetype(rows) * columns;
        if (cells > SheetLimits::maxCells)
            return false;
        for (int column = 1; column <= columns; ++column) {
            for (int row = 1; row <= rows; ++row) {
                const auto found = values.constFind(key(row - 1, column - 1));
                // Positions without a value get an empty text, so the whole rectangle has keys.
                // The dictionary counts from 1, the hash from 0.
                dictionary.setCellText(number, column, row, found == values.cend() ? u""_s : cellText(*found));
            }
        }
        return true;
    }

    static bool isWorksheetBof(QByteArrayView data)
    {
        BiffData bof(data);
        bof.skip(2);
        return bof.u16() == worksheetKind && bof.ok();
    }

    // The column fills the low 8 bits and must be below 256; row 2, column 1 gives 513.
    static quint32 key(int row, int column) { return (quint32(row) << 8) | quint32(column); }

    template<typename Extend>
    void sheetRecord(
        BiffRecordReader &records, QHash<quint32, Cell> &values, Extend extend, std::optional<Position> &pendingString)
    {
        BiffData data(records.data());
        const quint16 type = records.type();
        // Brings the text of a formula whose result was announced as a string. Other records may
        // stand between the two, so the position waits in pendingString; with none waiting the
        // record is ignored.
        if (type == FormulaString) {
            if (pendingString) {
                BiffData text(records.continued());
                Cell &cell = values[key(pendingString->row, pendingString->column)];
                cell.text = string(text, 16);
                pendingString.reset();
            }
            return;
        }
        if (type != Label && type != LabelSst && type != RichString && type != Number && type != Rk && type != MulRk
            && type != Formula && type != BoolErr && type != Blank && type != MulBlank)
            return;
        const int row = data.u16();
        const int column = data.u16();
        // A larger column would run into the row bits of key() and land on another cell.
        if (!data.ok() || column >= maxColumns)
            return;
        if (type == MulRk || type == MulBlank) {
            multiple(data, type, row, column, values, extend);
            return;
        }
        // Comes before the value is read, so that blank cells widen the rectangle too.
        extend(row, column);
        Cell cell;
        cell.xf = data.u16();
        switch (type) {
        case Label:
        case RichString: {
            BiffData text(records.continued());
            // This second reader starts at the record's beginning again, so the row, column and
            // format index, 6 bytes, are passed over.
            text.skip(6);
            cell.text = string(text, 16);
            break;
        }
        case LabelSst:
            // An index past the end of the table gives an empty text.
            cell.text = sharedStrings.value(data.u32());
            break;
        case Number:
            cell.kind = CellKind::Number;
            cell.number = data.f64();
            break;
        case Rk:
            cell.kind = CellKind::Number;
            cell.number = rkNumber(data.u32());
            break;
        case BoolErr: {
            // The value comes first; the byte after it tells an error code from a truth value.
            const quint8 value = data.u8();
            cell.kind = data.u8() ? CellKind::Error : CellKind::Flag;
            cell.number = value;
            break;
        }
        case Formula:
            // The cell goes in with an empty text, which the string record fills later.
            if (formulaResult(data, cell))
                pendingString = Position { row, column };
            break;
        default:
            return;
        }
        // A record that ends too early stores no value, though the rectangle has already grown.
        if (data.ok())
            values.insert(key(row, column), cell);
    }

    // The stored result of a formula; true when its text follows in the next string record.
    static bool formulaResult(BiffData &data, Cell &cell)
    {
        uchar result[8];
        for (uchar &byte : result)
            byte = data.u8();
        // Two last bytes of 0xFF mark a result that is no number; anything else is a little-endian
        // double. Byte 0 then gives the kind, 0 for a string, 1 for a flag and 2 for an error, and
        // byte 2 the value of the latter two: 01 00 01 00 00 00 FF FF is true. Other kinds leave
        // an empty text.
        if (result[6] != 0xFF || result[7] != 0xFF) {
            const quint64 bits = qFromLittleEndian<quint64>(result);
            cell.kind = CellKind::Number;
            std::memcpy(&cell.number, &bits, sizeof cell.number);
            return false;
        }
        if (result[0] == 1 || result[0] == 2) {
            cell.kind = result[0] == 1 ? CellKind::Flag : CellKind::Error;
            cell.number = result[2];
        }
        return result[0] == 0;
    }

    template<typename Extend>
    void multiple(BiffData &data, quint16 type, int row, int first, QHash<quint32, Cell> &values, Extend extend)
    {
        const qsizetype width = type == MulRk ? 6 : 2;
        // The record ends with the number of its last column, 2 bytes that belong to no cell: 14
        // bytes left in a MulRk are (14 - 2) / 6 = 2 cells.
        const qsizetype count = (data.remaining() - 2) / width;
        for (qsizetype i = 0; i < count && first + i < maxColumns; ++i) {
            const int column = first + int(i);
            extend(row, column);
            const int xf = data.u16();
            if (type == MulRk)
                values.insert(key(row, column), Cell { CellKind::Number, {}, rkNumber(data.u32()), xf });
        }
    }

    QString cellText(const Cell &cell) const
    {
        switch (cell.kind) {
        case CellKind::Text:
            return cell.text;
        case CellKind::Flag:
            return Qx::stringWithBool(cell.number != 0);
        case CellKind::Error:
            return QString::number(qint64(cell.number));
        case CellKind::Number:
            break;
        }
        // An index past the known records falls back to format 0, the number's general form.
        const int format = cell.xf < formatOfXf.size() ? formatOfXf[cell.xf] : 0;
        return QxSheetFormat::numberCell(cell.number, format, formats.value(format), dateSystem);
    }

    QByteArrayView stream;
    quint16 version = 0;
    QStringDecoder codePage = decoderForCodePage(1252);
    QxDateSystem dateSystem = QxDateSystem::From1900;
    QHash<int, QString> formats;
    QList<int> formatOfXf;
    QList<QString> sharedStrings;
    QList<SheetEntry> sheets;
};

// The workbook stream of the OLE2 container: "Workbook" in BIFF8, "Book" in BIFF5.
std::optional<QByteArray> workbookStream(GsfInput *input, QString &reason)
{
    GError *error = nullptr;
    GsfInfile *container = gsf_infile_msole_new(input, &error);
    if (!container) {
        reason = error ? QString::fromUtf8(error->message) : u"不是 OLE2 文件"_s;
        if (error)
            g_error_free(error);
        return std::nullopt;
    }
    GsfInput *stream = nullptr;
    // The first name found wins, so a container with both streams is read through its BIFF8 one.
    for (const char *name : { "Workbook", "Book", "WORKBOOK", "BOOK", "workbook", "book" }) {
        if ((stream = gsf_infile_child_by_name(container, name)))
            break;
    }
    std::optional<QByteArray> bytes;
    if (!stream) {
        reason = u"没有工作簿数据"_s;
    } else if (gsf_input_size(stream) > SheetLimits::maxFileBytes) {
        reason = u"文件过大"_s;
    } else {
        QByteArray data(qsizetype(gsf_input_size(stream)), Qt::Uninitialized);
        // An empty stream passes here whatever the read returns; readGlobals() then turns it down
        // for want of a first record.
        if (gsf_input_read(stream, size_t(data.size()), reinterpret_cast<guint8 *>(data.data())) || data.isEmpty())
            bytes = std::move(data);
        else
            reason = u"文件已损坏"_s;
    }
    if (stream)
        g_object_unref(stream);
    g_object_unref(container);
    return bytes;
}

SheetRead readInput(GsfInput *input, const QString &name)
{
    SheetDictionary unopened;
    unopened.setText(SheetDictionary::sheetCountKey(), u"0"_s);
    QString reason;
    const auto stream = input ? workbookStream(input, reason) : std::nullopt;
    if (!input)
        reason = u"无法打开文件"_s;
    if (stream) {
        // The workbook views the bytes held by stream, which last until this function returns.
        BiffWorkbook workbook(*stream);
        reason = workbook.readGlobals();
        SheetDictionary dictionary;
        if (reason.isEmpty())
            reason = workbook.readSheets(dictionary);
        if (reason.isEmpty())
            return { std::move(dictionary), true };
    }
    qCWarning(lcXls).noquote() << "读取 xls 文件失败，原因：" << name << reason;
    return { unopened, false };
}

} // namespace

SheetRead XlsSheetReader::read(const QString &path)
{
    GError *error = nullptr;
    // A file over the limit is not opened at all; its null input then takes the same way as a
    // failed open.
    GsfInput *input = QFileInfo(path).size() > SheetLimits::maxFileBytes
        ? nullptr
        : gsf_input_stdio_new(QFile::encodeName(path).constData(), &error);
    if (error)
        g_error_free(error);
    SheetRead result = readInput(input, path);
    if (input)
        g_object_unref(input);
    return result;
}

SheetRead XlsSheetReader::readBytes(const QByteArray &bytes)
{
    // FALSE leaves the bytes with the caller; they have to last until the input is released below.
    GsfInput *input = gsf_input_memory_new(reinterpret_cast<const guint8 *>(bytes.constData()), bytes.size(), FALSE);
    SheetRead result = readInput(input, u"(memory)"_s);
    if (input)
        g_object_unref(input);
    return result;
}
