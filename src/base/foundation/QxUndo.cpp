/*
 * Keeps the app's single undo manager and the state around it. Property changes are collected
 * between begin() and end(), which hands them over as one batch; other steps are registered as
 * callbacks through prepareMainWithTarget(). undo() and redo() close an open group, run the
 * manager, carry out the postponed clean-ups and then tell the change block.
 */
#include "base/foundation/QxUndo.h"

#include "base/foundation/QxUndoManager.h"

#include <QPointer>

#include <optional>
#include <vector>

namespace {

struct UndoState
{
    // Made once and never freed, like the process it serves: nothing may outlive it.
    QxUndoManager *manager = new QxUndoManager;
    QList<QxUndoTargets> saved;
    bool groupOpen = false;
    std::function<void()> changeBlock;
    // Parallel lists: the value at an index belongs to the target at the same index. They are
    // unset until the first begin(), and addUndoObject() ignores calls before it.
    std::optional<QxUndoTargets> targets;
    std::optional<QxUndoValues> values;
    // A count, not a flag, so that scopes can nest: with two open, leaving the inner one takes it
    // from 2 to 1 and isSettingWithUndo() stays true.
    int settingDepth = 0;
    // What the restorations handed over in the undo or redo that runs.
    std::vector<std::function<void()>> forgets;
};

UndoState &state()
{
    static UndoState *undo = new UndoState;
    return *undo;
}

} // namespace

bool QxUndo::isSettingWithUndo()
{
    return state().settingDepth > 0;
}

QxUndo::SettingScope::SettingScope()
{
    ++state().settingDepth;
}

QxUndo::SettingScope::~SettingScope()
{
    --state().settingDepth;
}

QxUndoManager &QxUndo::undoManagerMain()
{
    return *state().manager;
}

QList<QxUndoTargets> &QxUndo::saveArray()
{
    return state().saved;
}

void QxUndo::prepareMainWithTarget(QObject *target, std::function<void()> message)
{
    if (!target || !message)
        return;
    // The manager may keep the step longer than the target lives; the QPointer turns it into a
    // no-op then.
    undoManagerMain().registerUndo([target = QPointer<QObject>(target), message = std::move(message)] {
        if (target)
            message();
    });
}

void QxUndo::prepareRestoreWithTarget(QObject *target, std::function<void()> hand, std::function<void()> forget)
{
    if (!target || !hand || !forget)
        return;
    prepareMainWithTarget(
        target, [target = QPointer<QObject>(target), hand = std::move(hand), forget = std::move(forget)] {
            // Hands over now but only notes the forgetting, which waits until the manager has run
            // the whole undo or redo. The target is checked again then, as it may be gone by that
            // time.
            hand();
            state().forgets.push_back([target, forget] {
                if (target)
                    forget();
            });
        });
}

namespace {

void forgetRestorations()
{
    std::vector<std::function<void()>> forgets;
    // Emptied before the calls, so that one which adds to the list does not disturb the loop.
    std::swap(forgets, state().forgets);
    for (const auto &forget : forgets)
        forget();
}

} // namespace

void QxUndo::openGroup()
{
    auto &undo = state();
    // Groups opened here do not nest: a second openGroup() does nothing, and one closeGroup() ends
    // the group.
    if (undo.groupOpen)
        return;
    undo.groupOpen = true;
    undo.manager->beginUndoGrouping();
}

void QxUndo::closeGroup()
{
    auto &undo = state();
    if (!undo.groupOpen)
        return;
    undo.manager->endUndoGrouping();
    undo.groupOpen = false;
}

void QxUndo::begin()
{
    auto &undo = state();
    // Starts empty lists, dropping whatever an earlier begin() collected.
    undo.targets.emplace();
    undo.values.emplace();
}

void QxUndo::addUndoObject(QObject *object, const QVariant &value, const QString &key)
{
    auto &undo = state();
    if (!object || key.isEmpty() || !undo.targets || !undo.values)
        return;
    undo.targets->append(object);
    undo.values->append({ key, value });
}

void QxUndo::end()
{
    auto &undo = state();
    if (!undo.targets || !undo.values || undo.targets->isEmpty() || undo.values->isEmpty())
        return;
    undo.saved.append(*undo.targets);
    Qx::setPropertyUsingUndo(*undo.targets, *undo.values);
}

void QxUndo::undo()
{
    closeGroup();
    undoManagerMain().undo();
    forgetRestorations();
    changeActionList();
}

void QxUndo::redo()
{
    closeGroup();
    undoManagerMain().redo();
    forgetRestorations();
    changeActionList();
}

bool QxUndo::canUndo()
{
    return undoManagerMain().canUndo();
}

bool QxUndo::canRedo()
{
    return undoManagerMain().canRedo();
}

void QxUndo::didChangedActionList(std::function<void()> block)
{
    state().changeBlock = std::move(block);
}

void QxUndo::changeActionList()
{
    // A copy, so that a block that replaces itself finishes its run.
    if (const auto block = state().changeBlock)
        block();
}

void QxUndo::clean()
{
    // Ends an open group first, so that groupOpen and the manager agree before the actions are
    // removed.
    closeGroup();
    undoManagerMain().removeAllActions();
    saveArray().clear();
    changeActionList();
}
