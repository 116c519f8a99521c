#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

// One undoable step over several objects: the targets, and for each target one property name and value.
// Properties are read and set by name through Qt's property system. The empty text stands for no value, so
// an invalid QVariant read or given counts as "". Targets are watched, not owned: a target that is gone by
// the time its step runs is left out.

// One property of one target: its name and a value.
struct QxUndoRecord
{
    QString key;
    QVariant value;
};

using QxUndoTargets = QList<QPointer<QObject>>;
using QxUndoValues = QList<QxUndoRecord>;

namespace Qx {

// For every target the current value of its record's key, "" when it has none. Parallel to the lists given.
QxUndoValues currentPropertyArray(const QxUndoTargets &targets, const QxUndoValues &values);

// Sets each record's value on its target in list order, so a later record for the same property wins.
void setProperty(const QxUndoTargets &targets, const QxUndoValues &values);

// Registers the inverse with the shared undo manager, sets the values and tells the change block.
void setPropertyWithUndo(const QxUndoTargets &targets, const QxUndoValues &values);

// As setPropertyWithUndo, but nothing at all when every target already holds its value.
void setPropertyUsingUndo(const QxUndoTargets &targets, const QxUndoValues &values);

} // namespace Qx
