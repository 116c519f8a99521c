/*
 * Inverse actions collect in an open unit, which moves to the undo stack in a queued end-of-turn
 * call or just before an undo or redo. The mode decides where a registration lands: normally in
 * the open unit, but during a replay in a separate unit that goes to the opposite stack.
 */
#include "base/foundation/QxUndoManager.h"

QxUndoManager::QxUndoManager() = default;

QxUndoManager::~QxUndoManager() = default;

void QxUndoManager::registerUndo(Action inverse)
{
    if (!inverse)
        return;
    if (m_mode != Mode::Normal) {
        m_replayed.push_back(std::move(inverse));
        return;
    }
    // A new edit makes the undone ones unreachable.
    m_redoUnits.clear();
    m_open.push_back(std::move(inverse));
    scheduleEndOfTurn();
}

void QxUndoManager::beginUndoGrouping()
{
    ++m_groupLevel;
}

void QxUndoManager::endUndoGrouping()
{
    if (m_groupLevel == 0)
        return;
    // The unit stays open until the queued call, so later edits of this turn still join it.
    if (--m_groupLevel == 0)
        scheduleEndOfTurn();
}

void QxUndoManager::undo()
{
    if (m_mode != Mode::Normal)
        return;
    closeOpenUnit();
    replay(m_undoUnits, m_redoUnits, Mode::Undoing);
}

void QxUndoManager::redo()
{
    if (m_mode != Mode::Normal)
        return;
    closeOpenUnit();
    replay(m_redoUnits, m_undoUnits, Mode::Redoing);
}

bool QxUndoManager::canUndo() const
{
    return !m_undoUnits.empty() || !m_open.empty();
}

bool QxUndoManager::canRedo() const
{
    return !m_redoUnits.empty();
}

void QxUndoManager::removeAllActions()
{
    m_undoUnits.clear();
    m_redoUnits.clear();
    m_open.clear();
    m_groupLevel = 0;
}

void QxUndoManager::scheduleEndOfTurn()
{
    if (m_endOfTurnQueued)
        return;
    m_endOfTurnQueued = true;
    QMetaObject::invokeMethod(
        &m_turnContext, [this] { endOfTurn(); }, Qt::QueuedConnection);
}

void QxUndoManager::endOfTurn()
{
    m_endOfTurnQueued = false;
    if (m_groupLevel == 0)
        closeOpenUnit();
}

void QxUndoManager::closeOpenUnit()
{
    // An undo inside a group ends that group; its later endUndoGrouping() finds level 0 and
    // returns.
    m_groupLevel = 0;
    if (!m_open.empty())
        m_undoUnits.push_back(std::exchange(m_open, {}));
}

void QxUndoManager::replay(std::vector<Unit> &from, std::vector<Unit> &to, Mode mode)
{
    if (from.empty())
        return;
    const Unit unit = std::move(from.back());
    from.pop_back();
    m_mode = mode;
    // Actions registered as A, B run as B, A and register B', A', so the opposite replay runs A',
    // B'.
    for (auto action = unit.rbegin(); action != unit.rend(); ++action)
        (*action)();
    m_mode = Mode::Normal;
    if (!m_replayed.empty())
        to.push_back(std::exchange(m_replayed, {}));
}
