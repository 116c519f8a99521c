#pragma once

#include "base/foundation/QxXMLElement.h"
#include "document/elements/KsClassType.h"

#include <QObject>
#include <QVariant>

#include <memory>
#include <vector>

// The root of the document model, for elements and the label alike: the kind bits, the parsed children that
// a reader did not recognise (written back by every save), the change hook and the undoable set by key.
//
// Observation: a setter of an observed property stores the value and calls changed(key). Once the object is
// registered (initClassTypeAndAddObserver, run once by whoever adopts it), that calls the virtual
// observeValueForKey(key): the most derived class handles its own keys first and passes the rest to its base.
// Before registration nothing is called, so a file reader fills an object silently. Undo reaches every
// property by its name through Qt's property system, so each observed value is a Q_PROPERTY.
class KsObject : public QObject
{
    Q_OBJECT

public:
    using Unknowns = std::vector<std::unique_ptr<QxXMLElement>>;

    explicit KsObject(QObject *parent = nullptr);
    ~KsObject() override;

    KsClassTypes classType() const { return m_classType; }
    bool hasClassType(KsClassType type) const { return m_classType.testFlag(type); }

    const Unknowns &unknownPropertys() const { return m_unknownPropertys; }
    // A null node is ignored.
    void addUnknownProperty(std::unique_ptr<QxXMLElement> node);
    // Deep copies of the other object's kept children, for a copy of that object.
    void copyUnknownPropertys(const KsObject &from);

    // Registration: each layer runs its base's first, then adds its bit. Runs once; later calls do nothing.
    void initClassTypeAndAddObserver();
    bool isObserving() const { return m_isObserving; }

    // Sets the property named key, with the inverse recorded in the app's undo facility, so that undo and
    // redo alternate without limit. An invalid value stands for "".
    void setValueWithUndo(const QVariant &value, const QString &key);
    // The same, but nothing at all when the property holds the value already.
    void setValueUsingUndo(const QVariant &value, const QString &key);

protected:
    // The one change hook. The base layer ends the chain.
    virtual void observeValueForKey(const QString &key);
    // The bits of this layer; each layer that has one overrides it and ORs its base's in.
    virtual void registerClassType() { }
    void addClassType(KsClassType type) { m_classType |= type; }
    void changed(const QString &key);

private:
    KsClassTypes m_classType;
    Unknowns m_unknownPropertys;
    bool m_isObserving = false;
};
