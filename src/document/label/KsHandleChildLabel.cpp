/*
 * Brings elements into the label and keeps selection, page count, clock and screen in step with
 * them. New elements and copies go through addChild, which links them and installs handlers; later
 * changes come back through those handlers. Creating, copying and deleting switch the isCreated
 * property through QxUndo, while the element objects stay in the label's list. Selection lives in
 * two places, the label's selected list and each element's own flag, and the methods here change
 * both together. Most changes end in handleChangedLabel, which redraws and can notify the screen.
 */
#include "document/label/KsHandleChildLabel.h"

#include "base/foundation/AppNotifications.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/foundation/QxUndo.h"
#include "document/elements/KsBarcode.h"
#include "document/elements/KsElementCopy.h"
#include "document/elements/KsImage.h"
#include "document/elements/KsLine.h"
#include "document/elements/KsLogo.h"
#include "document/elements/KsPDF417.h"
#include "document/elements/KsQRCode.h"
#include "document/elements/KsRectangle.h"
#include "document/elements/KsTable.h"
#include "document/elements/KsTime.h"
#include "document/label/KsLabel.h"

using namespace Qt::StringLiterals;

namespace {

struct CreateRow
{
    KsClassType code;
    std::function<std::unique_ptr<KsRectObject>()> make;
    bool takesContent;
    bool takesColumn;
};

template<class T> std::unique_ptr<KsRectObject> make()
{
    return std::make_unique<T>();
}

// The serial text starts at 001 and steps by one.
std::unique_ptr<KsRectObject> makeSerialNumber()
{
    auto text = std::make_unique<KsText>();
    text->setContent(u"001"_s);
    text->setContentType(KsContentObject::contentSerial);
    text->setDegreeOffset(1);
    text->setDegreeLength(3);
    return text;
}

// The two flags say whether the kind takes the given content and whether it can be bound to a data
// column. A logo takes content but no column; a serial number takes neither, since its maker
// presets the text. A kind without a row cannot be created.
const std::vector<CreateRow> createRows {
    { KsClassType::Text, make<KsText>, true, true },
    { KsClassType::Barcode, make<KsBarcode>, true, true },
    { KsClassType::QRCode, make<KsQRCode>, true, true },
    { KsClassType::PDF417, make<KsPDF417>, true, true },
    { KsClassType::Image, make<KsImage>, true, true },
    { KsClassType::Logo, make<KsLogo>, true, false },
    { KsClassType::Line, make<KsLine>, false, false },
    { KsClassType::Rectangle, make<KsRectangle>, false, false },
    { KsClassType::Table, make<KsTable>, false, false },
    { KsClassType::Time, make<KsTime>, false, false },
    { KsClassType::SerialNumber, makeSerialNumber, false, false },
};

// Any content type but fixed counts, such as serial or column. An element that is no content
// object gives false.
bool isPaged(const KsPrintedObject &element)
{
    const auto *content = qobject_cast<const KsContentObject *>(&element);
    return content && content->contentType() != KsContentObject::contentFixed;
}

} // namespace

KsHandleChildLabel::KsHandleChildLabel() = default;

// The clock's callback captures this, so the observation ends before the label goes.
KsHandleChildLabel::~KsHandleChildLabel()
{
    stopRefreshTime();
}

// The cast to KsLabel is unchecked, so this object must really be one. A null element gives null
// and changes nothing.
KsPrintedObject *KsHandleChildLabel::addChild(std::unique_ptr<KsPrintedObject> element, bool isFirstChild)
{
    if (!element)
        return nullptr;
    element->setLabel(static_cast<KsLabel *>(this));
    element->initClassTypeAndAddObserver();
    installHandlers(*element);
    auto *placed = qobject_cast<KsRectObject *>(element.get());
    if (placed && !placed->hasRect())
        placed->resetRect();
    // In the list first, so that the page count sees the element and the cells of a table.
    KsPrintedObject *added = appendElement(std::move(element), isFirstChild);
    // An element that is not created yet, as in createChild, is not counted here; its created
    // handler makes the page check later.
    if (added->isCreated() && isPaged(*added))
        checkMaxPage();
    // The cells are owned by the table and are not in the label's list, so they need the label and
    // the handlers given to them separately.
    if (auto *table = qobject_cast<KsTable *>(added)) {
        for (KsPrintedObject *cell : table->cellList())
            addCellChild(*cell);
    }
    if (qobject_cast<KsTime *>(added))
        startRefreshTime();
    return added;
}

void KsHandleChildLabel::addCellChild(KsPrintedObject &cell)
{
    cell.setLabel(static_cast<KsLabel *>(this));
    cell.initClassTypeAndAddObserver();
    installHandlers(cell);
    if (cell.isCreated() && isPaged(cell))
        checkMaxPage();
}

KsRectObject *KsHandleChildLabel::createChild(
    KsClassType code, const QString &content, QSizeF size, bool isFirstChild, int dataColumn)
{
    const auto row
        = std::find_if(createRows.begin(), createRows.end(), [code](const CreateRow &row) { return row.code == code; });
    if (row == createRows.end())
        return nullptr;
    // The content and column are set before addChild installs the handlers, so these first values
    // do not set off page checks or redraws through them.
    std::unique_ptr<KsRectObject> element = row->make();
    auto *contentElement = qobject_cast<KsContentObject *>(element.get());
    if (row->takesContent && contentElement)
        contentElement->setContent(content);
    // The default of -1, like 0, leaves the content type as the maker set it.
    if (row->takesColumn && contentElement && dataColumn > 0) {
        contentElement->setContentType(KsContentObject::contentColumn);
        contentElement->setDataColumn(dataColumn);
    }
    // Setting both rectangles gives the logo a frame before addChild, which then has no need to
    // reset it. The frame starts 1 inside the print area plus the shared creation offset.
    if (code == KsClassType::Logo && size.isValid()) {
        const double x = printX() + 1 + KsRectObject::createRectOffset();
        const double y = printY() + 1 + KsRectObject::createRectOffset();
        element->setRect({ x, y, size.width(), size.height() });
        element->setTranRect(element->rect());
    }
    deselectAllChildren();
    auto *added = static_cast<KsRectObject *>(addChild(std::move(element), isFirstChild));
    selectChild(added);
    // The element is already in the list; this step turns isCreated on, and undoing it turns it
    // off again. Unlocking belongs to the same step, so one undo restores the lock as well.
    QxUndo::begin();
    QxUndo::addUndoObject(added, true, u"isCreated"_s);
    if (isLocked())
        QxUndo::addUndoObject(this, false, u"isLocked"_s);
    QxUndo::end();
    return added;
}

void KsHandleChildLabel::copySelectedChildren()
{
    const QList<KsRectObject *> selected = selectedChildren();
    if (selected.isEmpty())
        return;
    // The copies are gathered first and selected only after the originals are deselected, or both
    // would end up selected. An element that cannot be copied is left out.
    QList<KsRectObject *> copies;
    QxUndo::begin();
    for (KsRectObject *element : selected) {
        std::unique_ptr<KsRectObject> copy = KsElementCopy::copy(*element);
        if (!copy)
            continue;
        auto *added = static_cast<KsRectObject *>(addChild(std::move(copy)));
        copies.append(added);
        QxUndo::addUndoObject(added, true, u"isCreated"_s);
    }
    if (isLocked())
        QxUndo::addUndoObject(this, false, u"isLocked"_s);
    QxUndo::end();
    deselectAllChildren();
    for (KsRectObject *copy : copies)
        selectChild(copy);
}

// The elements are not taken out of the label's list, only marked as not created, so that undo can
// bring the same objects back.
void KsHandleChildLabel::deleteSelectedChildren()
{
    QxUndo::begin();
    for (KsRectObject *element : selectedChildren()) {
        QxUndo::addUndoObject(element, false, u"isCreated"_s);
        removeSelected(element);
        element->setIsSelected(false);
    }
    QxUndo::end();
    const QList<KsPrintedObject *> left = createdElements();
    // Later elements lie above earlier ones, so the search runs from the back to find the topmost.
    // With nothing placed left, no element is selected.
    for (auto element = left.crbegin(); element != left.crend(); ++element) {
        if (auto *placed = qobject_cast<KsRectObject *>(*element)) {
            selectChild(placed);
            return;
        }
    }
}

// Selecting an element that is selected already does not add it twice, but still redraws and
// notifies, so editContent reaches the screen either way.
void KsHandleChildLabel::selectChild(KsRectObject *element, bool editContent)
{
    if (!element)
        return;
    if (!selectedChildren().contains(element)) {
        appendSelected(element);
        element->setIsSelected(true);
    }
    handleChangedLabel(true, editContent);
}

void KsHandleChildLabel::deselectChild(KsRectObject *element)
{
    if (!element)
        return;
    if (element->isSelected() || selectedChildren().contains(element)) {
        element->setIsSelected(false);
        removeSelected(element);
    }
    handleChangedLabel(true, false);
}

void KsHandleChildLabel::deselectAllChildren()
{
    for (KsRectObject *element : selectedChildren())
        element->setIsSelected(false);
    clearSelected();
    // The second pass clears flags on elements missing from the selected list. Cells are reached
    // through their table, as they are not among the label's elements.
    for (KsPrintedObject *element : elements()) {
        if (element->isSelected())
            element->setIsSelected(false);
        if (const auto *table = qobject_cast<KsTable *>(element)) {
            for (KsPrintedObject *cell : table->cellList()) {
                if (cell->isSelected())
                    cell->setIsSelected(false);
            }
        }
    }
}

// In a tap preview, empty space means opening the label, so the editing handler runs instead of a
// redraw. In modes other than these two, only the selection is cleared.
void KsHandleChildLabel::deselectAllChildrenAndRedraw()
{
    deselectAllChildren();
    if (editMode() == LabelEditMode::TapPreview)
        runBeginEditing();
    else if (editMode() == LabelEditMode::Edit)
        handleChangedLabel(true, false);
}

void KsHandleChildLabel::handleChangedLabel(bool notify, bool editContent)
{
    if (!needShowJumping())
        return;
    reloadDraw({});
    if (notify)
        runChangedLabel(editContent);
}

// Counts only created elements, so deleting the last time element stops the clock and undoing that
// starts it again.
void KsHandleChildLabel::checkRefreshTime()
{
    const QList<KsPrintedObject *> created = createdElements();
    const bool hasTime = std::any_of(created.begin(), created.end(),
        [](const KsPrintedObject *element) { return qobject_cast<const KsTime *>(element); });
    if (hasTime)
        startRefreshTime();
    else
        stopRefreshTime();
}

void KsHandleChildLabel::startRefreshTime()
{
    // Dropping the old observation first keeps repeated starts from refreshing the elements
    // several times per tick.
    stopRefreshTime();
    m_refreshTime = QxNotificationCenter::defaultCenter().observe(
        kRefreshLabelTimeNotification, this, [this](const QVariant &) { handleRefreshLabelTimeNotification(); });
}

void KsHandleChildLabel::stopRefreshTime()
{
    QObject::disconnect(m_refreshTime);
    // The emptied connection is what makes isRefreshingTime report false. Disconnecting an empty
    // one does no harm, so stopping twice is fine.
    m_refreshTime = {};
}

void KsHandleChildLabel::handleRefreshLabelTimeNotification()
{
    for (KsPrintedObject *element : createdElements()) {
        if (auto *time = qobject_cast<KsTime *>(element))
            time->refreshTime();
    }
}

void KsHandleChildLabel::runChangedLabel(bool needEditContent)
{
    // Calls a local copy, so a handler that installs another one while it runs does not destroy
    // itself.
    if (const ChangedHandler handler = m_didChangedLabelBlock)
        handler(needEditContent);
}

void KsHandleChildLabel::runBeginEditing()
{
    if (const BeginEditingHandler handler = m_didBeginEditingBlock)
        handler();
}

void KsHandleChildLabel::pageCheck(const KsPrintedObject &element)
{
    bool paged = isPaged(element);
    // A table is judged by its cells: one paged cell is enough for a new count.
    if (const auto *table = qobject_cast<const KsTable *>(&element)) {
        const QList<KsPrintedObject *> cells = table->cellList();
        paged = std::any_of(cells.begin(), cells.end(), [](const KsPrintedObject *cell) { return isPaged(*cell); });
    }
    if (paged)
        checkMaxPage();
}

void KsHandleChildLabel::installHandlers(KsPrintedObject &element)
{
    // The handlers hold a guarded pointer, which turns null when the element is deleted, so a late
    // call does nothing with it.
    QPointer<KsPrintedObject> watched(&element);
    auto created = [this, watched] {
        if (!watched)
            return;
        pageCheck(*watched);
        checkRefreshTime();
    };
    auto destroyed = [this, watched] {
        if (!watched)
            return;
        // An element that leaves the label must not stay selected. For a non-placed element the
        // cast gives null, which deselectChild ignores.
        deselectChild(qobject_cast<KsRectObject *>(watched.data()));
        pageCheck(*watched);
        checkRefreshTime();
    };
    auto moved = [this] { reloadDraw({}); };
    auto changed = [this, watched] {
        // Only a change that the element reports as touching the label marks it for saving and
        // notifies the screen; others just redraw. Outside edit mode the screen is not notified at
        // all.
        const bool needChange = watched && watched->needChangeLabel();
        if (needChange)
            setNeedSave(true);
        if (editMode() == LabelEditMode::Edit)
            handleChangedLabel(needChange, false);
        else
            reloadDraw({});
    };
    element.didCreatedHandler(created, destroyed, moved, changed);
    if (auto *content = qobject_cast<KsContentObject *>(&element)) {
        // A new content type can make the element paged or end that, so the pages are counted
        // before the redraw.
        auto typeChanged = [this] {
            checkMaxPage();
            handleChangedLabel(true, false);
        };
        auto contentChanged = [this, content] {
            // A page move rewrites contents; it counts the pages itself.
            if (!isJumpingPage() && content->contentType() == KsContentObject::contentSerial)
                checkMaxPage();
        };
        content->didChangedContentTypeHandler(typeChanged, contentChanged);
    }
}
