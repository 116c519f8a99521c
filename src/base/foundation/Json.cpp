/*
 * Converts between JSON texts and QVariant containers, logging a failure and reporting it through
 * the return value. Reading goes through one parse step that yields a document or an error text,
 * and the typed readers then also check the kind of the top-level value. Writing first walks the
 * whole map for values that JSON cannot carry, and only then hands it to Qt.
 */
#include "base/foundation/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <cmath>
#include <type_traits>

Q_LOGGING_CATEGORY(lcJson, "kesto.json")

using namespace Qt::StringLiterals;

namespace {

template<typename Container> QString firstProblem(const QVariant &value)
{
    // The cast reads the container in place without copying it. It is valid only when the variant
    // holds exactly this type, which the switch in jsonProblem ensures. Nested containers are
    // reached because each item goes back through jsonProblem.
    for (const QVariant &item : *static_cast<const Container *>(value.constData())) {
        if (QString problem = Qx::jsonProblem(item); !problem.isEmpty())
            return problem;
    }
    return {};
}

struct Parsed
{
    QJsonDocument document;
    QString error; // empty when the text was read
};

Parsed parsed(const QString &text)
{
    QJsonParseError error {};
    // The parser sees UTF-8, so the offset in the error counts bytes: a letter such as é before
    // the fault adds two.
    Parsed result { QJsonDocument::fromJson(text.toUtf8(), &error), {} };
    if (error.error != QJsonParseError::NoError)
        result.error = u"%1 at offset %2"_s.arg(error.errorString()).arg(error.offset);
    return result;
}

// A JSON object as a QVariantMap or an array as a QVariantList; the failure line names the kind asked for.
template<typename Container> std::optional<Container> containerWithJSON(const QString &text, QStringView failure)
{
    constexpr bool wantsObject = std::is_same_v<Container, QVariantMap>;
    // Null and empty differ here: a null text gives an empty container, while an empty one goes on
    // to the parser and fails.
    if (text.isNull()) {
        qCWarning(lcJson).noquote() << u"JSON 字符串为空"_s;
        return Container();
    }
    Parsed json = parsed(text);
    // The kind is checked only after a clean parse, so a syntax error keeps its own message.
    if (json.error.isEmpty() && (wantsObject ? !json.document.isObject() : !json.document.isArray()))
        json.error = wantsObject ? u"the JSON text is not an object"_s : u"the JSON text is not an array"_s;
    if (!json.error.isEmpty()) {
        qCWarning(lcJson).noquote() << failure + json.error;
        return std::nullopt;
    }
    if constexpr (wantsObject)
        return json.document.object().toVariantMap();
    else
        return json.document.array().toVariantList();
}

} // namespace

namespace Qx {

// Only what QJsonValue::fromVariant writes as a JSON value of its own counts: it would turn a long or a char
// into a text.
QString jsonProblem(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QString:
    case QMetaType::QStringList:
        return {};
    case QMetaType::Double:
    case QMetaType::Float:
        // JSON has no form for NaN or the infinities.
        if (std::isfinite(value.toDouble()))
            return {};
        return u"Invalid number value (%1) in JSON write"_s.arg(value.toDouble());
    case QMetaType::QVariantList:
        return firstProblem<QVariantList>(value);
    case QMetaType::QVariantMap:
        return firstProblem<QVariantMap>(value);
    case QMetaType::QVariantHash:
        return firstProblem<QVariantHash>(value);
    default:
        return u"Invalid type in JSON write (%1)"_s.arg(QString::fromLatin1(value.typeName()));
    }
}

QVariant dictionaryValue(const QString &text)
{
    const Parsed json = parsed(text);
    if (!json.error.isEmpty()) {
        qCWarning(lcJson).noquote() << u"JSON 解析失败，原因：%1"_s.arg(json.error);
        // The return type is a plain QVariant, so a caller cannot tell this empty map from the one
        // read from "{}".
        return QVariantMap();
    }
    return json.document.toVariant();
}

QString JSON(const QVariantMap &dictionary)
{
    // This has to run before the conversion, which would replace unsupported values without
    // reporting them.
    if (const QString problem = jsonProblem(dictionary); !problem.isEmpty()) {
        qCWarning(lcJson).noquote() << u"NSDictionary 转换 JSON 失败，原因：\n%1"_s.arg(problem);
        return {};
    }
    // An empty map gives "{}", so a null result always means failure.
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(dictionary)).toJson(QJsonDocument::Compact));
}

std::optional<QVariantMap> dictionaryWithJSON(const QString &text)
{
    return containerWithJSON<QVariantMap>(text, u"JSON 转换 NSDictionary 失败，原因：\n");
}

std::optional<QVariantList> arrayWithJSON(const QString &text)
{
    return containerWithJSON<QVariantList>(text, u"JSON 转换 NSArray 失败，原因：\n");
}

} // namespace Qx
