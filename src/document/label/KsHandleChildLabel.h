#pragma once

#include "document/elements/KsClassType.h"
#include "document/label/KsDatabaseLabel.h"

#include <QMetaObject>
#include <QSizeF>

#include <functional>

class KsRectObject;

// Bringing elements into the label and wiring them to it: adding installs the handlers through which their
// changes reach the label; creating by a kind code, copying and deleting the selection are each one undo
// step; selecting tells the screen; date and time elements follow the app's clock.
class KsHandleChildLabel : public KsDatabaseLabel
{
    Q_OBJECT

public:
    // The argument asks the screen to open content entry.
    using ChangedHandler = std::function<void(bool needEditContent)>;
    using BeginEditingHandler = std::function<void()>;

    KsHandleChildLabel();
    ~KsHandleChildLabel() override;

    void didChangedLabelHandler(ChangedHandler handler) { m_didChangedLabelBlock = std::move(handler); }
    // Run when a preview that opens the label is touched on empty space.
    void didBeginEditingHandler(BeginEditingHandler handler) { m_didBeginEditingBlock = std::move(handler); }

    // Takes the element into the list: links it to the label, registers it, installs its handlers and
    // places it when it has no frame yet. A first child goes beneath all others; a table's cells are wired
    // but stay with their table. Returns the element, which the label now owns.
    KsPrintedObject *addChild(std::unique_ptr<KsPrintedObject> element, bool isFirstChild = false);
    // Wires a cell that its table owns, for a table of this label that makes a cell.
    void addCellChild(KsPrintedObject &cell);

    // Makes an element of the kind (a class bit, or SerialNumber for a preset serial text), adds and selects
    // it, and makes it part of the label in one undo step, unlocking a locked label in the same step. The
    // content goes to the kinds that show content; a column above 0 binds those up to pictures to it; the
    // size gives a logo its frame; without one a logo takes its own first frame. Null for a kind that cannot
    // be made.
    KsRectObject *createChild(
        KsClassType code, const QString &content, QSizeF size = {}, bool isFirstChild = false, int dataColumn = -1);
    KsRectObject *createChild(KsClassType code, const QString &content, int dataColumn)
    {
        return createChild(code, content, {}, false, dataColumn);
    }
    // Copies of the selection on top of all others, selected in its place; one undo step.
    void copySelectedChildren();
    // Takes the selection out of the label in one undo step (undo brings it back), then selects the topmost
    // element that is left.
    void deleteSelectedChildren();

    void selectChild(KsRectObject *element, bool editContent = false);
    void deselectChild(KsRectObject *element);
    // Without a redraw or a word to the screen.
    void deselectAllChildren();
    void deselectAllChildrenAndRedraw();
    // Redraws, and with notify tells the screen; nothing while a print job holds the display.
    void handleChangedLabel(bool notify, bool editContent);

    // The clock: observed while the label holds a created date and time element.
    void checkRefreshTime();
    void startRefreshTime();
    void stopRefreshTime();
    void handleRefreshLabelTimeNotification();
    bool isRefreshingTime() const { return bool(m_refreshTime); }

protected:
    void runChangedLabel(bool needEditContent);
    void runBeginEditing();
    // The handlers of one element; tables give their cells the same.
    void installHandlers(KsPrintedObject &element);

private:
    void pageCheck(const KsPrintedObject &element);

    ChangedHandler m_didChangedLabelBlock;
    BeginEditingHandler m_didBeginEditingBlock;
    QMetaObject::Connection m_refreshTime;
};
