#pragma once

#include "base/foundation/StringFormat.h"
#include "document/file/FileValues.h"
#include "document/file/KsForm.h"

#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

// The common rows of the file forms: one tag, one value, one conversion. The getter and setter are the
// object's own accessors, so that a read value reaches the object as an edit would.
namespace KsRows {

// The range a value from a file may take. A value outside refuses the file, since such values drive loops
// and allocations; the limits lie far beyond anything the editor makes.
struct Bounds
{
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
    bool holds(double value) const { return value >= lowest && value <= highest; }
};
// Lengths in millimetres: a label is well under a metre.
inline constexpr Bounds lengthBounds { -10000, 10000 };

template<class T, class Get> using ValueOf = std::decay_t<std::invoke_result_t<Get, const T &>>;

template<class T, class Get, class Set>
KsFormRow<T> text(const QString &tag, Get get, Set set, const QString &absent = {})
{
    KsFormRow<T> row;
    row.tags = { tag };
    row.read = [tag, set, absent](T &object, const KsFound &found) {
        std::invoke(set, object, found.has(tag) ? found.text(tag) : absent);
        return true;
    };
    row.write = [tag, get](const T &object, KsRecord &record) { record.addText(tag, std::invoke(get, object)); };
    return row;
}

// Whole numbers. Signed ones read as 32 bits; unsigned ones as 64 bits and then keep their own width, as
// the file's unsigned values always were.
template<class T, class Get, class Set>
KsFormRow<T> integer(const QString &tag, Get get, Set set, ValueOf<T, Get> absent, Bounds bounds = {})
{
    using Value = ValueOf<T, Get>;
    KsFormRow<T> row;
    row.tags = { tag };
    row.read = [tag, set, absent, bounds](T &object, const KsFound &found) {
        Value value = absent;
        if (found.has(tag)) {
            const QString text = found.text(tag);
            const qint64 read = std::is_signed_v<Value> ? qint64(Ks::integerValue(text)) : Ks::longValue(text);
            if (!bounds.holds(double(read)))
                return false;
            value = Value(read);
        }
        std::invoke(set, object, value);
        return true;
    };
    row.write = [tag, get](const T &object, KsRecord &record) {
        record.addText(tag, QString::number(std::invoke(get, object)));
    };
    return row;
}

template<class T, class Get, class Set>
KsFormRow<T> millimetres(const QString &tag, Get get, Set set, double absent, Bounds bounds = lengthBounds)
{
    KsFormRow<T> row;
    row.tags = { tag };
    row.read = [tag, set, absent, bounds](T &object, const KsFound &found) {
        const double value = found.has(tag) ? Ks::realValue(found.text(tag)) : absent;
        if (!bounds.holds(value))
            return false;
        std::invoke(set, object, value);
        return true;
    };
    row.write = [tag, get](const T &object, KsRecord &record) {
        record.addText(tag, Ks::millimetreText(std::invoke(get, object)));
    };
    return row;
}

template<class T, class Get, class Set> KsFormRow<T> flag(const QString &tag, Get get, Set set, bool absent)
{
    KsFormRow<T> row;
    row.tags = { tag };
    row.read = [tag, set, absent](T &object, const KsFound &found) {
        std::invoke(set, object, found.has(tag) ? Ks::boolValue(found.text(tag)) : absent);
        return true;
    };
    row.write = [tag, get](const T &object, KsRecord &record) {
        record.addText(tag, Qx::stringWithBool(std::invoke(get, object)));
    };
    return row;
}

// A flag whose empty text counts as absent.
template<class T, class Get, class Set> KsFormRow<T> flagOrAbsent(const QString &tag, Get get, Set set, bool absent)
{
    KsFormRow<T> row = flag<T>(tag, get, set, absent);
    row.read = [tag, set, absent](T &object, const KsFound &found) {
        const QString text = found.text(tag);
        std::invoke(set, object, text.isEmpty() ? absent : Ks::boolValue(text));
        return true;
    };
    return row;
}

} // namespace KsRows
