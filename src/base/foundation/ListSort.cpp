/*
 * Sorts and searches records by values read through key paths. The templates in the header collect
 * one row of key values per record; the code here checks that each column can be compared and
 * returns an order of indices, from which the template builds the sorted list. Path lookup keeps
 * two outcomes apart throughout: an invalid QVariant is a null value, while an empty optional
 * means that the record has no such key.
 */
#include "base/foundation/ListSort.h"

#include "base/foundation/StringFormat.h"
#include "base/foundation/VariantNumber.h"

#include <QDateTime>
#include <QVariantHash>

#include <numeric>

namespace {

bool isNull(const QVariant &value)
{
    // A null or empty QString is still a text here, not a null.
    return !value.isValid() || value.metaType() == QMetaType::fromType<std::nullptr_t>();
}

// Values of one kind compare with each other; none for values without an order of their own.
std::optional<int> kindOf(const QVariant &value)
{
    // All number types share one kind, so a column may mix the int 3 and the double 2.5.
    if (Qx::isNumberValue(value))
        return QMetaType::Double;
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
        return value.typeId();
    default:
        return std::nullopt;
    }
}

bool isComparableColumn(const QList<QVariantList> &rows, qsizetype column)
{
    std::optional<int> columnKind;
    for (const QVariantList &row : rows) {
        const QVariant &value = row.at(column);
        // Nulls fit into any column, and a column of nothing but nulls is comparable too.
        if (isNull(value))
            continue;
        const std::optional<int> kind = kindOf(value);
        if (!kind || (columnKind && *columnKind != *kind))
            return false;
        columnKind = kind;
    }
    return true;
}

int compareValues(const QVariant &a, const QVariant &b)
{
    // A null against a value gives 0 - 1 = -1, the reverse gives 1, and two nulls give 0.
    if (isNull(a) || isNull(b))
        return int(!isNull(a)) - int(!isNull(b));
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    return 0; // equal, or unordered as NaN is
}

std::optional<QVariant> valueForKey(const QVariant &record, const QString &key);

std::optional<QVariant> valueForKey(const QObject *record, const QString &key)
{
    // A null pointer reads as null, so the rest of a path through it is null as well, not a
    // missing key.
    if (!record)
        return QVariant();
    const QByteArray name = key.toUtf8();
    // property() returns an invalid value for an unknown name too, so existence has to be tested
    // first to tell it from a null.
    if (record->metaObject()->indexOfProperty(name.constData()) < 0 && !record->dynamicPropertyNames().contains(name))
        return std::nullopt;
    return record->property(name.constData());
}

std::optional<QVariant> valueForKey(const QVariant &record, const QString &key)
{
    if (isNull(record))
        return QVariant();
    if (record.metaType() == QMetaType::fromType<QVariantMap>())
        return static_cast<const QVariantMap *>(record.constData())->value(key);
    if (record.metaType() == QMetaType::fromType<QVariantHash>())
        return static_cast<const QVariantHash *>(record.constData())->value(key);
    if (record.metaType().flags() & QMetaType::PointerToQObject)
        return valueForKey(record.value<QObject *>(), key);
    return std::nullopt;
}

std::optional<QVariant> valueForRestOfPath(std::optional<QVariant> value, const QStringList &names)
{
    // Starts at 1 because the caller has already read the first name. A null on the way stays null
    // to the end; a missing key ends the loop.
    for (qsizetype i = 1; value && i < names.size(); ++i)
        value = valueForKey(*value, names.at(i));
    return value;
}

} // namespace

namespace Qx {

std::optional<QVariant> valueForKeyPath(const QVariant &record, const QString &keyPath)
{
    // The split gives at least one name, even for an empty path, so first() has an element.
    const QStringList names = keyPath.split(u'.');
    return valueForRestOfPath(valueForKey(record, names.first()), names);
}

std::optional<QVariant> valueForKeyPath(const QVariantMap &record, const QString &keyPath)
{
    const QStringList names = keyPath.split(u'.');
    return valueForRestOfPath(record.value(names.first()), names);
}

std::optional<QVariant> valueForKeyPath(const QObject *record, const QString &keyPath)
{
    const QStringList names = keyPath.split(u'.');
    return valueForRestOfPath(valueForKey(record, names.first()), names);
}

std::optional<QList<qsizetype>> SortDetail::sortedOrder(const QList<QVariantList> &rows, const QList<bool> &ascending)
{
    // Checked before sorting, since values of different kinds have no consistent order for the
    // sort to use.
    for (qsizetype column = 0; column < ascending.size(); ++column) {
        if (!isComparableColumn(rows, column))
            return std::nullopt;
    }
    QList<qsizetype> order(rows.size());
    // Sorts indices and leaves the rows in place: the values 3, 1, 2 give the order 1, 2, 0.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype left, qsizetype right) {
        for (qsizetype column = 0; column < ascending.size(); ++column) {
            const int result = compareValues(rows.at(left).at(column), rows.at(right).at(column));
            if (result != 0)
                return ascending.at(column) ? result < 0 : result > 0;
        }
        return false;
    });
    return order;
}

bool SortDetail::isSameValue(const QVariant &value, const QVariant &wanted)
{
    // A null matches nothing, not even another null, so a search for null finds no record.
    if (isNull(value) || isNull(wanted))
        return false;
    if (Qx::isNumberValue(value) && Qx::isNumberValue(wanted))
        return QVariant::compare(value, wanted) == QPartialOrdering::Equivalent;
    // The types must agree first, so the text "1" does not match the number 1.
    return value.metaType() == wanted.metaType() && value == wanted;
}

bool SortDetail::isAscending(const QVariant &direction)
{
    if (direction.typeId() == QMetaType::QString)
        return Qx::boolWithString(direction.toString());
    return direction.toBool();
}

} // namespace Qx
