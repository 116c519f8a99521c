#pragma once

#include <QList>

#include <type_traits>

// Guarded index access to lists, where QList itself asserts on a bad index. For the rest QList does the job:
// objectOnIndex is QList::value (a default value past the end), addAnObject is QList::append.
namespace Qx {

// The index of the first element equal to the object, and 0 when there is none: callers that preselect a row
// by it get the first row.
template<typename T> qsizetype indexOnObject(const QList<T> &list, const std::type_identity_t<T> &object)
{
    return std::max<qsizetype>(0, list.indexOf(object));
}

// Inserts at the index when it is inside the list, otherwise appends.
template<typename T> void insertObject(QList<T> &list, const std::type_identity_t<T> &object, qsizetype index)
{
    if (index >= 0 && index < list.size())
        list.insert(index, object);
    else
        list.append(object);
}

// Removes the element at the index when it is inside the list; otherwise nothing.
template<typename T> void removeObjectOnIndex(QList<T> &list, qsizetype index)
{
    if (index >= 0 && index < list.size())
        list.removeAt(index);
}

} // namespace Qx
