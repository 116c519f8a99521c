#pragma once

#include <QObject>

#include <functional>
#include <vector>

// A stack of undo units and one of redo units, each unit a list of inverse actions. While nothing asks for
// a group, every action registered in one turn of the event loop joins one unit, closed by a queued call at
// the end of that turn; an explicit group keeps its unit open over any number of turns. An action registered
// while a unit is being undone becomes part of the redo unit, and the other way round. GUI thread only.
class QxUndoManager
{
public:
    using Action = std::function<void()>;

    QxUndoManager();
    ~QxUndoManager();

    void registerUndo(Action inverse);

    // Groups nest; the unit closes at the end of the turn in which the outermost group closes.
    void beginUndoGrouping();
    void endUndoGrouping();

    // Both first close the open unit, whatever groups are open, then run the last unit's actions in the
    // reverse order of their registration. Nothing while already undoing or redoing.
    void undo();
    void redo();

    // The open unit counts as undoable as soon as it holds an action.
    bool canUndo() const;
    bool canRedo() const;
    bool isUndoing() const { return m_mode == Mode::Undoing; }
    bool isRedoing() const { return m_mode == Mode::Redoing; }

    // Drops every unit, the open one included, and closes all groups.
    void removeAllActions();

private:
    using Unit = std::vector<Action>;
    enum class Mode { Normal, Undoing, Redoing };

    void scheduleEndOfTurn();
    void endOfTurn();
    void closeOpenUnit();
    void replay(std::vector<Unit> &from, std::vector<Unit> &to, Mode mode);

    std::vector<Unit> m_undoUnits;
    std::vector<Unit> m_redoUnits;
    Unit m_open;
    Unit m_replayed;
    int m_groupLevel = 0;
    bool m_endOfTurnQueued = false;
    Mode m_mode = Mode::Normal;
    QObject m_turnContext;
};
