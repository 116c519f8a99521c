/*
 * Turns a QVariant tree into property-list XML and back. The writer sorts a value into a kind and
 * writes the element for it, with containers calling write() again for their contents; the reader
 * picks elements by name and recurses in the same way. Both sides count depth from 1 at the
 * outermost value and share one limit. A failure at any level is passed straight up as false or an
 * empty optional, so the caller gets a whole result or none.
 */
#include "base/foundation/PropertyList.h"

#include "base/foundation/StringXml.h"

#include <QDateTime>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Counts containers only: the outermost value is at depth 1, so the 128th nested list still passes
// and the 129th fails, while a string inside the 128th, at depth 129, is fine.
constexpr int deepestNesting = 128;

enum class Kind { String, Integer, Unsigned, Real, Boolean, Date, Data, Array, Dictionary, None };

// A value that ends as None, a null QVariant included, makes the whole document fail. Unsigned
// types are kept apart from signed ones because 18446744073709551615 read through toLongLong()
// would come out as a different number.
Kind kindOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return Kind::String;
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
        return Kind::Integer;
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return Kind::Unsigned;
    case QMetaType::Double:
    case QMetaType::Float:
        return Kind::Real;
    case QMetaType::Bool:
        return Kind::Boolean;
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? Kind::Date : Kind::None;
    case QMetaType::QByteArray:
        return Kind::Data;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return Kind::Array;
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return Kind::Dictionary;
    default:
        return Kind::None;
    }
}

QString realText(double value)
{
    // NaN and the infinities get fixed words; realValue() must go on accepting each of them.
    if (std::isnan(value))
        return u"nan"_s;
    if (std::isinf(value))
        return value > 0 ? u"+infinity"_s : u"-infinity"_s;
    // The shortest digits that read back as the same double: 0.1 gives 0.1, not a long tail of
    // digits.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

class Writer
{
public:
    explicit Writer(QByteArray *out)
        : xml(out)
    {
        xml.setAutoFormatting(true);
        // A negative indent means tabs, here one per level.
        xml.setAutoFormattingIndent(-1);
    }

    bool document(const QVariant &value)
    {
        xml.writeStartDocument();
        xml.writeStartElement(u"plist"_s);
        xml.writeAttribute(u"version"_s, u"1.0"_s);
        const bool written = write(value, 1);
        xml.writeEndElement();
        xml.writeEndDocument();
        return written && !xml.hasError();
    }

private:
    bool write(const QVariant &value, int depth)
    {
        switch (kindOf(value)) {
        case Kind::String:
            return text(u"string"_s, value.toString());
        case Kind::Integer:
            return text(u"integer"_s, QString::number(value.toLongLong()));
        case Kind::Unsigned:
            return text(u"integer"_s, QString::number(value.toULongLong()));
        case Kind::Real:
            return text(u"real"_s, realText(value.toDouble()));
        case Kind::Boolean:
            xml.writeEmptyElement(value.toBool() ? u"true"_s : u"false"_s);
            return true;
        case Kind::Date:
            return text(u"date"_s, value.toDateTime().toUTC().toString(Qt::ISODate));
        case Kind::Data:
            return text(u"data"_s, QString::fromLatin1(value.toByteArray().toBase64()));
        case Kind::Array:
            return depth <= deepestNesting && array(value.toList(), depth);
        case Kind::Dictionary:
            return depth <= deepestNesting && dictionary(value, depth);
        case Kind::None:
            break;
        }
        return false;
    }

    bool array(const QVariantList &values, int depth)
    {
        xml.writeStartElement(u"array"_s);
        for (const QVariant &value : values) {
            if (!write(value, depth + 1))
                return false;
        }
        xml.writeEndElement();
        return true;
    }

    bool dictionary(const QVariant &value, int depth)
    {
        // A hash is written in key order too, so the same contents always give the same file.
        QVariantMap map;
        if (value.typeId() == QMetaType::QVariantHash) {
            const QVariantHash hash = value.toHash();
            for (auto entry = hash.cbegin(); entry != hash.cend(); ++entry)
                map.insert(entry.key(), entry.value());
        } else {
            map = value.toMap();
        }
        xml.writeStartElement(u"dict"_s);
        for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
            // The element is a flat run of keys and values, so a key must go out directly before
            // its value.
            if (!text(u"key"_s, entry.key()) || !write(entry.value(), depth + 1))
                return false;
        }
        xml.writeEndElement();
        return true;
    }

    // A carriage return is written as a character reference: a reader turns a raw one into a line feed.
    bool text(const QString &element, const QString &content)
    {
        xml.writeStartElement(element);
        const QStringList lines = Qx::withXmlCharactersOnly(content).split(u'\r');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // The reference goes before each piece but the first: a text that ends in a carriage
            // return splits into the text and an empty last piece, which still gets its reference.
            if (i > 0)
                xml.writeEntityReference(u"#13"_s);
            if (!lines.at(i).isEmpty())
                xml.writeCharacters(lines.at(i));
        }
        xml.writeEndElement();
        return true;
    }

    QXmlStreamWriter xml;
};

std::optional<QVariant> integerValue(const QString &text)
{
    bool ok = false;
    // The signed type is tried first, so 5 written from an unsigned value comes back as qlonglong;
    // 9223372036854775808 is one too large for it and comes back as qulonglong. Text that fits
    // neither is refused.
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (ok)
        return value;
    const qulonglong large = text.trimmed().toULongLong(&ok);
    if (ok)
        return large;
    return std::nullopt;
}

std::optional<QVariant> realValue(const QString &text)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const QString word = text.trimmed().toLower();
    if (word == u"inf" || word == u"+inf" || word == u"infinity" || word == u"+infinity")
        return infinity;
    if (word == u"-inf" || word == u"-infinity")
        return -infinity;
    bool ok = false;
    const double value = word.toDouble(&ok);
    if (ok)
        return value;
    return std::nullopt;
}

std::optional<QVariant> dateValue(const QString &text)
{
    const QDateTime date = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QVariant> dataValue(const QString &text)
{
    QByteArray base64 = text.toLatin1();
    // The strict decoding below stops at a character outside the alphabet, so the line breaks and
    // indents of wrapped data must go first.
    base64.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

class Reader
{
public:
    explicit Reader(const QByteArray &document)
        : xml(document)
    {
        xml.setNamespaceProcessing(false);
    }

    std::optional<QVariant> document()
    {
        if (!xml.readNextStartElement())
            return std::nullopt;
        std::optional<QVariant> value;
        // The plist wrapper is optional: a document whose root is the value itself is read too.
        // The version attribute is not looked at.
        if (xml.name() == u"plist") {
            if (!xml.readNextStartElement())
                return std::nullopt;
            value = read(1);
            // This step also moves on to the end of plist; a second value beside the first makes
            // the document malformed.
            if (value && xml.readNextStartElement())
                return std::nullopt;
        } else {
            value = read(1);
        }
        // Reading on to the end brings out errors that come after the value, such as a document
        // cut short.
        while (value && !xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement)
                return std::nullopt;
        }
        if (xml.hasError())
            return std::nullopt;
        return value;
    }

private:
    using Parse = std::optional<QVariant> (*)(const QString &);

    // At the start of a value's element; leaves the reader at its end.
    std::optional<QVariant> read(int depth)
    {
        const QStringView name = xml.name();
        if (name == u"dict")
            return depth <= deepestNesting ? dictionary(depth) : std::nullopt;
        if (name == u"array")
            return depth <= deepestNesting ? array(depth) : std::nullopt;
        if (name == u"true" || name == u"false") {
            // Taken before the skip, since name is a view of the element the reader stands on.
            // Errors met while skipping are left for the hasError() check of the enclosing
            // container or of document().
            const bool value = name == u"true";
            xml.skipCurrentElement();
            return value;
        }
        const struct
        {
            QStringView name;
            Parse parse;
        } scalars[] = {
            { u"string", [](const QString &text) -> std::optional<QVariant> { return text; } },
            { u"integer", integerValue },
            { u"real", realValue },
            { u"date", dateValue },
            { u"data", dataValue },
        };
        for (const auto &scalar : scalars) {
            if (name == scalar.name) {
                // A child element inside a scalar raises a reader error here, so only plain text
                // reaches the parser.
                const QString text = xml.readElementText();
                return xml.hasError() ? std::nullopt : scalar.parse(text);
            }
        }
        return std::nullopt;
    }

    std::optional<QVariant> array(int depth)
    {
        QVariantList values;
        while (xml.readNextStartElement()) {
            std::optional<QVariant> value = read(depth + 1);
            if (!value)
                return std::nullopt;
            values << *value;
        }
        // The loop ends both at the closing tag and on a read error; this check tells a complete
        // list from a cut one.
        if (xml.hasError())
            return std::nullopt;
        return values;
    }

    std::optional<QVariant> dictionary(int depth)
    {
        QVariantMap values;
        while (xml.readNextStartElement()) {
            // Keys and values must alternate: a value without a key, or a key without a value, is
            // refused.
            if (xml.name() != u"key")
                return std::nullopt;
            const QString key = xml.readElementText();
            if (xml.hasError() || !xml.readNextStartElement())
                return std::nullopt;
            std::optional<QVariant> value = read(depth + 1);
            if (!value)
                return std::nullopt;
            // A repeated key keeps its last value.
            values.insert(key, *value);
        }
        if (xml.hasError())
            return std::nullopt;
        return values;
    }

    QXmlStreamReader xml;
};

} // namespace

namespace Qx {

std::optional<QByteArray> propertyListData(const QVariant &value)
{
    QByteArray document;
    if (!Writer(&document).document(value))
        return std::nullopt;
    return document;
}

std::optional<QVariant> propertyListValue(const QByteArray &document)
{
    return Reader(document).document();
}

} // namespace Qx
