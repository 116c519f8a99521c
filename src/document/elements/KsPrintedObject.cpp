/*
 * Holds the state flags of an element and passes their changes to the owner's handlers. Each
 * setter stores, then notifies even when the value is unchanged; observeValueForKey picks the
 * handlers to run. Moves take their own way through runMoved, which a derived layer calls.
 */
#include "document/elements/KsPrintedObject.h"

#include "document/label/KsLabel.h"

using namespace Qt::StringLiterals;

KsPrintedObject::KsPrintedObject() = default;
KsPrintedObject::~KsPrintedObject() = default;

void KsPrintedObject::setIsCreated(bool isCreated)
{
    m_isCreated = isCreated;
    changed(u"isCreated"_s);
}

void KsPrintedObject::setIsSelected(bool isSelected)
{
    m_isSelected = isSelected;
    changed(u"isSelected"_s);
}

void KsPrintedObject::setIsPrinted(bool isPrinted)
{
    m_isPrinted = isPrinted;
    changed(u"isPrinted"_s);
}

void KsPrintedObject::setIsLocked(bool isLocked)
{
    m_isLocked = isLocked;
    changed(u"isLocked"_s);
}

KsLabel *KsPrintedObject::label() const
{
    // Null once the label is destroyed, since the QPointer clears itself; callers must check.
    return static_cast<KsLabel *>(m_label.data());
}

void KsPrintedObject::setLabel(KsLabel *label)
{
    m_label = label;
}

void KsPrintedObject::didCreatedHandler(Handler created, Handler destroyed, Handler moved, Handler changed)
{
    m_didCreatedBlock = std::move(created);
    m_didDestroiedBlock = std::move(destroyed);
    m_didMovedBlock = std::move(moved);
    m_didChangedBlock = std::move(changed);
}

void KsPrintedObject::registerClassType()
{
    KsObject::registerClassType();
    addClassType(KsClassType::PrintedObject);
}

void KsPrintedObject::runMoved() const
{
    if (m_didMovedBlock)
        m_didMovedBlock();
}

void KsPrintedObject::observeValueForKey(const QString &key)
{
    // Selection is not a change of the label's content, so no handler hears of it.
    if (key == u"isSelected"_s)
        return;
    if (key == u"isCreated"_s) {
        // The flag already has its new value here. The changed handler below runs as well, after
        // this one.
        if (const Handler handler = m_isCreated ? m_didCreatedBlock : m_didDestroiedBlock)
            handler();
    }
    // Copied first: a handler may replace the handlers.
    if (const Handler handler = m_didChangedBlock)
        handler();
}
