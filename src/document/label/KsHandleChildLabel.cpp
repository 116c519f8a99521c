#include "document/label/KsHandleChildLabel.h"

#include "document/elements/KsContentObject.h"
#include "document/elements/KsRectObject.h"
#include "document/elements/KsTable.h"
#include "document/label/KsLabel.h"

KsHandleChildLabel::KsHandleChildLabel() = default;
KsHandleChildLabel::~KsHandleChildLabel() = default;

KsPrintedObject *KsHandleChildLabel::addChild(std::unique_ptr<KsPrintedObject> element, bool isFirstChild)
{
    if (!element)
        return nullptr;
    element->setLabel(static_cast<KsLabel *>(this));
    element->initClassTypeAndAddObserver();
    installHandlers(*element);
    if (auto *table = qobject_cast<KsTable *>(element.get())) {
        for (KsPrintedObject *cell : table->cellList()) {
            cell->setLabel(static_cast<KsLabel *>(this));
            installHandlers(*cell);
        }
    }
    if (auto *placed = qobject_cast<KsRectObject *>(element.get()); placed && !placed->hasRect())
        placed->resetRect();
    return appendElement(std::move(element), isFirstChild);
}

void KsHandleChildLabel::runChangedLabel(bool needEditContent)
{
    if (const ChangedHandler handler = m_didChangedLabelBlock)
        handler(needEditContent);
}

void KsHandleChildLabel::installHandlers(KsPrintedObject &element)
{
    QPointer<KsPrintedObject> watched(&element);
    auto changed = [this, watched] {
        if (watched && watched->needChangeLabel())
            setNeedSave(true);
        runChangedLabel(false);
        reloadDraw({});
    };
    auto moved = [this] { reloadDraw({}); };
    element.didCreatedHandler(changed, changed, moved, changed);
}
