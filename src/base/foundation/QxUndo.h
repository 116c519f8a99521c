#pragma once

#include "base/foundation/UndoSteps.h"

#include <QObject>
#include <QVariant>

#include <functional>

class QxUndoManager;

// The app's one undo facility: one shared undo manager, steps that change properties of several objects at
// once, an explicit group that joins the steps of several events into one unit, and one change block that
// tells the screen when the undo list may have changed. Without a group, the steps of one turn of the event
// loop undo together. Process-wide state on the GUI thread, made on first use.
class QxUndo
{
public:
    static QxUndoManager &undoManagerMain();
    // The target list of every step ended since the last clean(); targets that are gone read null.
    static QList<QxUndoTargets> &saveArray();

    // Registers the message as the next inverse for the target. It runs at undo or redo only while the
    // target exists; whatever it registers itself becomes the opposite step.
    static void prepareMainWithTarget(QObject *target, std::function<void()> message);
    // Registers an inverse that hands the target a value for a later inverse of the same unit to take, in place
    // of measuring again. Whatever the target has not taken when the undo or redo ends, forget() drops, so
    // that nothing is left over for a later change.
    static void prepareRestoreWithTarget(QObject *target, std::function<void()> hand, std::function<void()> forget);

    // One group at a time: a second openGroup() and a closeGroup() without a group do nothing.
    static void openGroup();
    static void closeGroup();

    // A step: begin(), any number of addUndoObject(), end(). A step begun again before end() is dropped.
    static void begin();
    // Adds the object with the new value of its property named key; nothing for a null object, an empty
    // key or without begin(). An invalid value stands for "".
    static void addUndoObject(QObject *object, const QVariant &value, const QString &key);
    // Each object of the list in order, with the same value.
    template<class T> static void addUndoObject(const QList<T *> &objects, const QVariant &value, const QString &key)
    {
        for (T *object : objects)
            addUndoObject(static_cast<QObject *>(object), value, key);
    }
    // Carries the step out: saves its targets and sets the values with undo, unless they are in force already.
    static void end();

    // Both close an open group first, so that what it holds so far is undone as one unit.
    static void undo();
    static void redo();
    static bool canUndo();
    static bool canRedo();

    static void didChangedActionList(std::function<void()> block);
    static void changeActionList();

    // True while a set whose inverse has just been registered runs. A reaction that changes more than the set
    // itself registers what the inverse will need only then, so that nothing is left over from changes that
    // no undo step covers (a first placement, a clock refresh, a page move).
    static bool isSettingWithUndo();
    class SettingScope
    {
    public:
        SettingScope();
        ~SettingScope();
        SettingScope(const SettingScope &) = delete;
        SettingScope &operator=(const SettingScope &) = delete;
    };
    // Closes an open group, forgets every undo and redo unit and the saved steps, then calls the change block.
    static void clean();
};
