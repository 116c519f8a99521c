#pragma once

#include <QByteArray>
#include <QVariant>

#include <optional>

// The XML property-list format of the document stores. Values are QString, integers, double, bool,
// QDateTime (kept to the second, in UTC), QByteArray, QVariantList or QStringList, and QVariantMap or
// QVariantHash of them. Numbers are written and read the same way in every locale. Nesting deeper than
// 128 lists and dictionaries is refused both ways, so whatever is written can be read again.
namespace Qx {

// The document for the value; nothing when a value inside has no property-list form. Characters that XML
// cannot carry are written as U+FFFD; carriage returns are kept.
[[nodiscard]] std::optional<QByteArray> propertyListData(const QVariant &value);

// The value in a document: integers come back as qlonglong (qulonglong above its range), reals as double,
// lists as QVariantList and dictionaries as QVariantMap. Nothing when the document is incomplete or malformed.
[[nodiscard]] std::optional<QVariant> propertyListValue(const QByteArray &document);

} // namespace Qx
