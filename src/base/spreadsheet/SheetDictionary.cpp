/*
 * Stores a workbook's texts under UTF-8 keys in one byte buffer and answers look-ups, a hash or
 * JSON from them. Setters write a key at the end of the buffer, then append an entry that points
 * at it, which marks the array unsorted. The first call that needs order sorts the entries and
 * drops replaced ones; later look-ups search the result by halves. Setters take no lock, so
 * filling has to be finished before several threads start reading. Values that are not text sit in
 * a side list that entries refer to by index.
 */
#include "base/spreadsheet/SheetDictionary.h"

#include "base/foundation/Json.h"
#include "base/foundation/StringFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringEncoder>

#include <algorithm>
#include <charconv>

using namespace Qt::StringLiterals;

namespace {

constexpr int lettersTableSize = 704;

// The column letters of every column that has its own, as UTF-8, made once from the one column rule.
const QByteArray &columnLetters(int column)
{
    // The initializer of a local static runs once even when threads arrive together, so callers
    // need no lock here.
    static const std::vector<QByteArray> table = [] {
        std::vector<QByteArray> letters(lettersTableSize);
        for (int c = 0; c < lettersTableSize; ++c)
            letters[size_t(c)] = Qx::stringWithExcelColumn(c).toLatin1();
        return letters;
    }();
    // Columns below 0 or above 703 take the letters at the nearer end instead of reading outside
    // the table.
    return table[size_t(std::clamp(column, 0, lettersTableSize - 1))];
}

void appendUtf8(QByteArray &out, QStringView text)
{
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        // ASCII takes one byte a character in UTF-8, so the final size is known and the bytes go
        // in place without a temporary array.
        const qsizetype start = out.size();
        out.resize(start + text.size());
        char *to = out.data() + start;
        for (const QChar c : text)
            *to++ = char(c.unicode());
        return;
    }
    out += text.toUtf8();
}

void appendNumber(QByteArray &out, int number)
{
    // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room.
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, written.ptr - digits);
}

// "cell:1_", without a text made for each cell.
void appendCellPrefix(QByteArray &out, int sheet)
{
    out += "cell:";
    appendNumber(out, sheet);
    out += '_';
}

bool needsEscape(char16_t c)
{
    return c < 0x20 || c == u'"' || c == u'\\';
}

void appendEscapedJsonString(QByteArray &out, QStringView text)
{
    // Escaping is done in UTF-16 and converted as a whole, which keeps surrogate pairs together
    // for toUtf8().
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            escaped += u"\\\""_s;
            break;
        case u'\\':
            escaped += u"\\\\"_s;
            break;
        case u'\n':
            escaped += u"\\n"_s;
            break;
        case u'\r':
            escaped += u"\\r"_s;
            break;
        case u'\t':
            escaped += u"\\t"_s;
            break;
        default:
            if (c.unicode() < 0x20)
                escaped += u"\\u00"_s + QString::number(c.unicode(), 16).rightJustified(2, u'0');
            else
                escaped += c;
        }
    }
    out += '"';
    out += escaped.toUtf8();
    out += '"';
}

// Most texts of a sheet are plain ASCII, which is copied as it is in one pass.
void appendJsonString(QByteArray &out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size() + 2);
    char *to = out.data() + start;
    *to++ = '"';
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit >= 0x80 || needsEscape(unit)) {
            // Cuts off what the fast pass has written, so that the slower path starts from the
            // same position. With "aé" the opening quote and the a are already out and have to go.
            out.resize(start);
            if (std::none_of(text.begin(), text.end(), [](QChar other) { return needsEscape(other.unicode()); })) {
                out += '"';
                out += text.toUtf8();
                out += '"';
            } else {
                appendEscapedJsonString(out, text);
            }
            return;
        }
        *to++ = char(unit);
    }
    *to = '"';
}

void appendJsonKey(QByteArray &out, std::string_view key)
{
    // Keys are UTF-8 already, so bytes of 0x80 and above are copied as they are; only a quote,
    // backslash or control character sends the key through UTF-16.
    if (std::none_of(key.begin(), key.end(), [](char c) { return needsEscape(uchar(c)); })) {
        out += '"';
        out.append(key.data(), qsizetype(key.size()));
        out += '"';
        return;
    }
    appendJsonString(out, QString::fromUtf8(key.data(), qsizetype(key.size())));
}

void appendJsonValue(QByteArray &out, const QVariant &value)
{
    // QJsonDocument takes an array or object at the top, so a single value is wrapped in an array
    // and the brackets are cut off: [5] has 3 bytes, and mid(1, 1) leaves 5.
    const QByteArray array
        = QJsonDocument(QJsonArray { QJsonValue::fromVariant(value) }).toJson(QJsonDocument::Compact);
    out += array.mid(1, array.size() - 2);
}

} // namespace

QString SheetDictionary::sheetCountKey()
{
    return u"sheetCount"_s;
}

QString SheetDictionary::sheetNameKey(int sheet)
{
    return u"sheet:"_s + QString::number(sheet);
}

QString SheetDictionary::columnCountKey(int sheet)
{
    return u"col:"_s + QString::number(sheet);
}

QString SheetDictionary::rowCountKey(int sheet)
{
    return u"row:"_s + QString::number(sheet);
}

QString SheetDictionary::cellKey(int sheet, int column, int row)
{
    return cellKey(sheet, Qx::stringWithExcelColumn(column) + QString::number(row));
}

QString SheetDictionary::cellKey(int sheet, const QString &reference)
{
    return u"cell:"_s + QString::number(sheet) + u'_' + reference;
}

SheetDictionary::SheetDictionary(const SheetDictionary &other)
{
    *this = other;
}

SheetDictionary::SheetDictionary(SheetDictionary &&other) noexcept
{
    *this = std::move(other);
}

// Sorts the source first, under its lock, so the copy takes entries that no other look-up is
// rearranging and can call itself sorted. The mutex and the atomic cannot be copied, which is why
// the assignment is written out.
SheetDictionary &SheetDictionary::operator=(const SheetDictionary &other)
{
    if (this != &other) {
        other.sortOnce();
        keys = other.keys;
        entries = other.entries;
        others = other.others;
        sorted = true;
    }
    return *this;
}

// Leaves the source without entries and marked sorted. Unlike copying it takes no lock, so no
// other thread may be using either side.
SheetDictionary &SheetDictionary::operator=(SheetDictionary &&other) noexcept
{
    if (this != &other) {
        keys = std::move(other.keys);
        entries = std::move(other.entries);
        others = std::move(other.others);
        sorted = other.sorted.load();
        other.entries.clear();
        other.sorted = true;
    }
    return *this;
}

// The key's length is how far the buffer has grown since keyStart: adding "cell:1_B3" to 28 bytes
// gives offset 28 and length 9. Nothing else may be written to keys between the key and this call.
void SheetDictionary::append(qsizetype keyStart, QString text, qint32 other)
{
    entries.push_back({ quint32(keyStart), quint32(keys.size() - keyStart), std::move(text), other });
    sorted = false;
}

void SheetDictionary::setText(const QString &key, const QString &text)
{
    const qsizetype keyStart = keys.size();
    appendUtf8(keys, key);
    append(keyStart, text);
}

void SheetDictionary::setCellText(int sheet, int column, int row, const QString &text)
{
    const qsizetype keyStart = keys.size();
    appendCellPrefix(keys, sheet);
    keys += columnLetters(column);
    appendNumber(keys, row);
    append(keyStart, text);
}

void SheetDictionary::setCellText(int sheet, QStringView reference, const QString &text)
{
    const qsizetype keyStart = keys.size();
    appendCellPrefix(keys, sheet);
    appendUtf8(keys, reference);
    append(keyStart, text);
}

void SheetDictionary::setValue(const QString &key, const QVariant &value)
{
    // Strings take the text path, so that an index of 0 or more in an entry marks a value of
    // another type.
    if (value.typeId() == QMetaType::QString) {
        setText(key, value.toString());
        return;
    }
    const qsizetype keyStart = keys.size();
    appendUtf8(keys, key);
    others.append(value);
    append(keyStart, {}, qint32(others.size() - 1));
}

void SheetDictionary::reserveMore(qsizetype count)
{
    entries.reserve(entries.size() + size_t(std::max<qsizetype>(count, 0)));
    // Fourteen bytes are the length of a key such as "cell:1_AB12345"; longer keys just make the
    // buffer grow later.
    keys.reserve(keys.size() + count * 14);
}

// The view points into keys, so it must not be kept while another key is written.
std::string_view SheetDictionary::keyOf(const Entry &entry) const
{
    return std::string_view(keys.constData() + entry.keyOffset, entry.keyLength);
}

// Sorts by key; of the entries of one key the last one set stays.
void SheetDictionary::sortOnce() const
{
    // The acquire load pairs with the release store at the end: a thread that sees true also sees
    // the sorted entries. The second check, under the lock, catches a thread that waited while
    // another one sorted.
    if (sorted.load(std::memory_order_acquire))
        return;
    const QMutexLocker lock(&sorting);
    if (sorted.load(std::memory_order_relaxed))
        return;
    // Sorting small plain records and moving each entry once is much cheaper than sorting the entries.
    // The first sixteen bytes, as two numbers, hold all of a key such as "cell:1_AB12345".
    struct Order
    {
        quint64 head;
        quint64 next;
        std::string_view key;
        quint32 index;
    };
    // Puts the first byte highest and pads short keys with zeros, so comparing the numbers orders
    // keys as comparing their bytes does. "row:1" becomes its five bytes followed by three zeros.
    const auto bytesAt = [](std::string_view key, size_t from) {
        quint64 value = 0;
        for (size_t i = from; i < from + 8; ++i)
            value = value << 8 | (i < key.size() ? uchar(key[i]) : 0);
        return value;
    };
    std::vector<Order> order;
    order.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string_view key = keyOf(entries[i]);
        order.push_back({ bytesAt(key, 0), bytesAt(key, 8), key, quint32(i) });
    }
    std::sort(order.begin(), order.end(), [](const Order &a, const Order &b) {
        if (a.head != b.head)
            return a.head < b.head;
        if (a.next != b.next)
            return a.next < b.next;
        // Reached only when the first sixteen bytes agree. Equal keys keep the order in which they
        // were set, which puts the newest last in its run.
        const int compared = a.key.compare(b.key);
        return compared < 0 || (compared == 0 && a.index < b.index);
    });
    std::vector<Entry> unique;
    unique.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        // Skips an entry when the next one has the same key: of entries 2 and 7 with one key, 7
        // stays. The bytes of a dropped key remain in the buffer, so the other offsets still hold.
        if (i + 1 < order.size() && order[i + 1].head == order[i].head && order[i + 1].next == order[i].next
            && order[i + 1].key == order[i].key)
            continue;
        unique.push_back(std::move(entries[order[i].index]));
    }
    entries = std::move(unique);
    sorted.store(true, std::memory_order_release);
}

// The search compares bytes just as the sort does; the two orders must stay the same. The pointer
// refers into entries and holds until the dictionary is changed.
const SheetDictionary::Entry *SheetDictionary::find(const QString &key) const
{
    sortOnce();
    QByteArray utf8;
    appendUtf8(utf8, key);
    const std::string_view wanted(utf8.constData(), size_t(utf8.size()));
    const auto found = std::lower_bound(entries.cbegin(), entries.cend(), wanted,
        [this](const Entry &entry, std::string_view value) { return keyOf(entry) < value; });
    return found != entries.cend() && keyOf(*found) == wanted ? &*found : nullptr;
}

QVariant SheetDictionary::valueOf(const Entry &entry) const
{
    return entry.other >= 0 ? others.value(entry.other) : QVariant(entry.text.isNull() ? u""_s : entry.text);
}

bool SheetDictionary::isEmpty() const
{
    return entries.empty();
}

qsizetype SheetDictionary::size() const
{
    // Sorting comes first because replaced entries would otherwise be counted.
    sortOnce();
    return qsizetype(entries.size());
}

bool SheetDictionary::contains(const QString &key) const
{
    return find(key) != nullptr;
}

QString SheetDictionary::text(const QString &key) const
{
    const Entry *entry = find(key);
    if (!entry)
        return {};
    if (entry->other >= 0)
        return others.value(entry->other).toString();
    // A key set with a null text answers with an empty one, to differ from the null text of an
    // absent key.
    return entry->text.isNull() ? u""_s : entry->text;
}

// Reads an optional sign and the digits after it and ignores the rest: "12abc" gives 12, "3.7"
// gives 3, and "3000000000" is held to 2147483647.
int SheetDictionary::integer(const QString &key) const
{
    const QString value = text(key).trimmed();
    qsizetype end = 0;
    if (end < value.size() && (value[end] == u'-' || value[end] == u'+'))
        ++end;
    // isDigit() also accepts the digits of other scripts, hence the limit to ASCII.
    while (end < value.size() && value[end].isDigit() && value[end].unicode() < 128)
        ++end;
    bool ok = false;
    const qlonglong number = QStringView(value).left(end).toLongLong(&ok);
    if (!ok)
        return int(value.toDouble());
    return int(std::clamp<qlonglong>(number, INT_MIN, INT_MAX));
}

QVariantHash SheetDictionary::toVariantHash() const
{
    sortOnce();
    QVariantHash hash;
    hash.reserve(qsizetype(entries.size()));
    for (const Entry &entry : entries) {
        const std::string_view key = keyOf(entry);
        hash.insert(QString::fromUtf8(key.data(), qsizetype(key.size())), valueOf(entry));
    }
    return hash;
}

QByteArray SheetDictionary::toJson() const
{
    sortOnce();
    QByteArray out;
    out.reserve(keys.size() + qsizetype(entries.size()) * 16);
    out += '{';
    for (const Entry &entry : entries) {
        // A size above 1 means that an entry already follows the opening brace.
        if (out.size() > 1)
            out += ',';
        appendJsonKey(out, keyOf(entry));
        out += ':';
        if (entry.other >= 0)
            appendJsonValue(out, others.value(entry.other));
        else
            appendJsonString(out, entry.text);
    }
    out += '}';
    return out;
}

std::optional<SheetDictionary> SheetDictionary::fromJson(const QByteArray &json)
{
    const auto object = Qx::dictionaryWithJSON(QString::fromUtf8(json));
    if (!object)
        return std::nullopt;
    SheetDictionary dictionary;
    dictionary.reserveMore(object->size());
    for (auto it = object->cbegin(); it != object->cend(); ++it)
        dictionary.setValue(it.key(), it.value());
    return dictionary;
}
