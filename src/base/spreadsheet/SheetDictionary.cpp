#include "base/spreadsheet/SheetDictionary.h"

#include "base/foundation/StringFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSheetDictionary, "kesto.sheet")

using namespace Qt::StringLiterals;

namespace {

void appendJsonString(QByteArray &out, const QString &text)
{
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (uchar(c) < 0x20)
                out += QByteArray("\\u00") + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    out += '"';
}

void appendJsonValue(QByteArray &out, const QVariant &value)
{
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

void SheetDictionary::setText(const QString &key, const QString &text)
{
    others.remove(key);
    texts.insert(key, text);
}

void SheetDictionary::setValue(const QString &key, const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        setText(key, value.toString());
        return;
    }
    texts.remove(key);
    others.insert(key, value);
}

void SheetDictionary::reserve(qsizetype size)
{
    texts.reserve(size);
}

bool SheetDictionary::isEmpty() const
{
    return texts.isEmpty() && others.isEmpty();
}

qsizetype SheetDictionary::size() const
{
    return texts.size() + others.size();
}

bool SheetDictionary::contains(const QString &key) const
{
    return texts.contains(key) || others.contains(key);
}

QString SheetDictionary::text(const QString &key) const
{
    if (const auto found = texts.constFind(key); found != texts.cend())
        return found->isNull() ? u""_s : *found;
    if (const auto found = others.constFind(key); found != others.cend())
        return found->toString();
    return {};
}

int SheetDictionary::integer(const QString &key) const
{
    const QString value = text(key).trimmed();
    qsizetype end = 0;
    if (end < value.size() && (value[end] == u'-' || value[end] == u'+'))
        ++end;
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
    QVariantHash hash;
    hash.reserve(size());
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        hash.insert(it.key(), it.value());
    for (auto it = others.cbegin(); it != others.cend(); ++it)
        hash.insert(it.key(), it.value());
    return hash;
}

QByteArray SheetDictionary::toJson() const
{
    std::vector<const QString *> keys;
    keys.reserve(size_t(size()));
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        keys.push_back(&it.key());
    for (auto it = others.cbegin(); it != others.cend(); ++it)
        keys.push_back(&it.key());
    std::sort(keys.begin(), keys.end(), [](const QString *a, const QString *b) { return *a < *b; });
    QByteArray out;
    out.reserve(size() * 32);
    out += '{';
    for (const QString *key : keys) {
        if (out.size() > 1)
            out += ',';
        appendJsonString(out, *key);
        out += ':';
        if (const auto found = texts.constFind(*key); found != texts.cend())
            appendJsonString(out, *found);
        else
            appendJsonValue(out, others.value(*key));
    }
    out += '}';
    return out;
}

std::optional<SheetDictionary> SheetDictionary::fromJson(const QByteArray &json)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcSheetDictionary).noquote() << u"JSON 解析失败，原因：%1"_s.arg(
            error.error != QJsonParseError::NoError ? error.errorString() : u"not an object"_s);
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    SheetDictionary dictionary;
    dictionary.reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it)
        dictionary.setValue(it.key(), it.value().toVariant());
    return dictionary;
}
