#pragma once

#include "document/elements/KsObject.h"
#include "document/file/KsRecord.h"

#include <QPointer>

#include <functional>

class KsLabel;
class QxXMLElement;
struct KsFormContext;

// An element of a label: whether it is part of the label (a deleted element stays in the list for undo),
// selected, printed and locked, the label that owns it, and the four handlers that the label installs to
// hear of its changes. The label owns its elements.
class KsPrintedObject : public KsObject
{
    Q_OBJECT
    Q_PROPERTY(bool isCreated READ isCreated WRITE setIsCreated)
    Q_PROPERTY(bool isSelected READ isSelected WRITE setIsSelected)
    Q_PROPERTY(bool isPrinted READ isPrinted WRITE setIsPrinted)
    Q_PROPERTY(bool isLocked READ isLocked WRITE setIsLocked)

public:
    using Handler = std::function<void()>;

    KsPrintedObject();
    ~KsPrintedObject() override;

    bool isCreated() const { return m_isCreated; }
    void setIsCreated(bool isCreated);
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool isSelected);
    bool isPrinted() const { return m_isPrinted; }
    void setIsPrinted(bool isPrinted);
    bool isLocked() const { return m_isLocked; }
    void setIsLocked(bool isLocked);

    KsLabel *label() const;
    void setLabel(KsLabel *label);
    bool needChangeLabel() const { return m_needChangeLabel; }
    void setNeedChangeLabel(bool need) { m_needChangeLabel = need; }

    // Replaces all four at once; any may be empty.
    void didCreatedHandler(Handler created, Handler destroyed, Handler moved, Handler changed);

    // The element's form in the label file. The record borrows the element's kept children, so it is written
    // while the element lives.
    virtual KsRecord info() const = 0;
    // The form for the template content; only pictures embed more.
    virtual KsRecord uploadInfo() const { return info(); }

protected:
    void observeValueForKey(const QString &key) override;
    void registerClassType() override;
    void runMoved() const;

private:
    bool m_isCreated = false;
    bool m_isSelected = false;
    bool m_isPrinted = true;
    bool m_isLocked = false;
    QPointer<QObject> m_label;
    bool m_needChangeLabel = true;
    Handler m_didCreatedBlock;
    Handler m_didDestroiedBlock;
    Handler m_didMovedBlock;
    Handler m_didChangedBlock;
};
