#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// Sorting and finding records by key. A record is a QVariantMap, in which a missing key reads as null, or a
// QObject read through its properties, or a QVariant holding either; lists of pointers to QObject subclasses
// work too. A key is one name or a path of names joined by ".".
//
// Values are compared with their own order (numbers with numbers, texts by UTF-16 code units, dates with dates),
// and null comes before every value. Sorting by a key whose values cannot all be compared with each other, or
// that a record does not have, leaves the list as it is. Records with equal keys keep their order.
namespace Qx {

// The value at the key path; none when a record along the path has no such key.
std::optional<QVariant> valueForKeyPath(const QVariant &record, const QString &keyPath);
std::optional<QVariant> valueForKeyPath(const QVariantMap &record, const QString &keyPath);
std::optional<QVariant> valueForKeyPath(const QObject *record, const QString &keyPath);

struct SortKey
{
    QString key;
    bool isAsc = true;
};

namespace SortDetail {

// The order of rows of key values (one row for each record) by the columns in turn; none when a column holds
// values that cannot be compared with each other.
std::optional<QList<qsizetype>> sortedOrder(const QList<QVariantList> &rows, const QList<bool> &ascending);
// Whether a record's value is the wanted one: numbers by value, everything else by type and value.
bool isSameValue(const QVariant &value, const QVariant &wanted);
// A direction given as a flag: a text is read as boolWithString() reads it ("YES", "NO"), anything else by
// QVariant::toBool().
bool isAscending(const QVariant &direction);

template<typename T> std::optional<QList<T>> sorted(const QList<T> &list, const QList<SortKey> &keys)
{
    if (keys.isEmpty())
        return std::nullopt;
    QList<bool> ascending;
    for (const SortKey &key : keys) {
        if (key.key.isEmpty())
            return std::nullopt;
        ascending.append(key.isAsc);
    }
    QList<QVariantList> rows;
    rows.reserve(list.size());
    for (const T &record : list) {
        QVariantList &row = rows.emplace_back();
        for (const SortKey &key : keys) {
            std::optional<QVariant> value = valueForKeyPath(record, key.key);
            if (!value)
                return std::nullopt;
            row.append(std::move(*value));
        }
    }
    const std::optional<QList<qsizetype>> order = sortedOrder(rows, ascending);
    if (!order)
        return std::nullopt;
    QList<T> result;
    result.reserve(list.size());
    for (qsizetype index : *order)
        result.append(list.at(index));
    return result;
}

template<typename T> void sortInPlace(QList<T> &list, const QList<SortKey> &keys)
{
    if (std::optional<QList<T>> result = sorted(list, keys))
        list = std::move(*result);
}

template<typename T> bool hasValue(const T &record, const QString &key, const QVariant &value)
{
    const std::optional<QVariant> found = valueForKeyPath(record, key);
    return found && isSameValue(*found, value);
}

} // namespace SortDetail

// A sorted copy; the list itself when the key is empty or its values cannot be compared.
template<typename T> QList<T> sortedArrayWithKey(const QList<T> &list, const QString &key, bool isAsc)
{
    return SortDetail::sorted(list, { { key, isAsc } }).value_or(list);
}

template<typename T> void sortWithKey(QList<T> &list, const QString &key, bool isAsc)
{
    SortDetail::sortInPlace(list, { { key, isAsc } });
}

// By the keys in turn, all in the same direction.
template<typename T> void sortWithKeys(QList<T> &list, const QStringList &keys, bool isAsc)
{
    QList<SortKey> sortKeys;
    for (const QString &key : keys)
        sortKeys.append({ key, isAsc });
    SortDetail::sortInPlace(list, sortKeys);
}

// By several keys in turn: each dictionary names one key, its first, whose value tells whether that key sorts
// ascending (true, or a text such as "YES"). An empty dictionary leaves the list as it is.
template<typename T> void sortWithDictionarys(QList<T> &list, const QList<QVariantMap> &dictionarys)
{
    QList<SortKey> sortKeys;
    for (const QVariantMap &dictionary : dictionarys) {
        if (dictionary.isEmpty())
            return;
        sortKeys.append({ dictionary.firstKey(), SortDetail::isAscending(dictionary.first()) });
    }
    SortDetail::sortInPlace(list, sortKeys);
}

// The records whose value at the key is the given value, in their order. Key and value are compared as they
// are; neither is ever made part of a query text.
template<typename T> QList<T> arrayWhere(const QList<T> &list, const QString &key, const QVariant &value)
{
    QList<T> found;
    for (const T &record : list) {
        if (SortDetail::hasValue(record, key, value))
            found.append(record);
    }
    return found;
}

// The first record whose value at the key is the given value.
template<typename T> std::optional<T> objectWhere(const QList<T> &list, const QString &key, const QVariant &value)
{
    for (const T &record : list) {
        if (SortDetail::hasValue(record, key, value))
            return record;
    }
    return std::nullopt;
}

} // namespace Qx
