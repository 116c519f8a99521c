#pragma once

#include "editor/panel/KsEditLabelPropertyViewController.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <functional>

class KsLabel;
class KsRectObject;

// What the rows of the element sections share: the panel as they look back at it, the selection at the
// moment a row is used, and the edits that reach the label as one undo step each.
namespace ElementEdits {

using Panel = QPointer<KsEditLabelPropertyViewController>;

// The label that the panel shows now, or nullptr when the panel or its label is gone.
KsLabel *labelOf(const Panel &panel);
// The selection in the order it was made; empty without a label.
QList<KsRectObject *> selection(const Panel &panel);
// The last selected element, whose values an alert starts from, when it is of the class.
template<class T> T *representative(const Panel &panel)
{
    const QList<KsRectObject *> selected = selection(panel);
    return selected.isEmpty() ? nullptr : qobject_cast<T *>(selected.last());
}
// The selected elements of the class, in selection order.
template<class T> QList<T *> selected(const QList<KsRectObject *> &elements)
{
    QList<T *> found;
    for (KsRectObject *element : elements) {
        if (T *typed = qobject_cast<T *>(element))
            found.append(typed);
    }
    return found;
}
// Whether every element is of the class and passes the test.
template<class T> bool all(const QList<KsRectObject *> &elements, const std::function<bool(const T &)> &test)
{
    return std::all_of(elements.begin(), elements.end(), [&](KsRectObject *element) {
        const T *typed = qobject_cast<T *>(element);
        return typed && test(*typed);
    });
}

// A format with one "%d", such as "第 %d 行高度", filled with the number.
QString formattedInteger(const QString &format, int value);

// One undo step that sets the key on every selected element.
void write(const Panel &panel, const QVariant &value, const QString &key);
// A row block that writes the value it is handed.
std::function<void(bool)> switchWriter(const Panel &panel, const QString &key);
std::function<void(int)> segmentWriter(const Panel &panel, const QString &key);

} // namespace ElementEdits
