#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// JSON texts to and from QVariant maps and lists. Bad input is logged, never thrown.
namespace Qx {

// The text read as JSON: a QVariantMap for an object, a QVariantList for an array; an empty QVariantMap, and a
// log line, when it is no JSON object or array.
QVariant dictionaryValue(const QString &text);

// The map as compact JSON; null, and a log line, when it holds a value JSON cannot carry (see jsonProblem).
// Null and std::nullptr_t values become JSON null.
[[nodiscard]] QString JSON(const QVariantMap &dictionary);

// What keeps the value from being written as JSON: a date, a byte array, NaN or an infinity, or any other type
// that Qt would silently turn into a text or null. Empty when nothing does.
QString jsonProblem(const QVariant &value);

// A null text gives an empty map (and a log line); otherwise the text must be a JSON object, else none and a
// log line. An empty text is no JSON object.
[[nodiscard]] std::optional<QVariantMap> dictionaryWithJSON(const QString &text);
// The same for a JSON array.
[[nodiscard]] std::optional<QVariantList> arrayWithJSON(const QString &text);

} // namespace Qx
