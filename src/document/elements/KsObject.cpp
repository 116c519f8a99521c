/*
 * Keeps what every model object shares: unrecognised file nodes, the gate that holds back change
 * notices until registration, and property sets that can be undone. A set by key goes through the
 * Qt property to the normal setter, which calls changed and so the virtual hook.
 */
#include "document/elements/KsObject.h"

#include "base/foundation/QxUndo.h"
#include "base/foundation/UndoSteps.h"

KsObject::KsObject(QObject *parent)
    : QObject(parent)
{ }

KsObject::~KsObject() = default;

void KsObject::addUnknownProperty(std::unique_ptr<QxXMLElement> node)
{
    if (node)
        m_unknownPropertys.push_back(std::move(node));
}

namespace {

std::unique_ptr<QxXMLElement> deepCopy(const QxXMLElement &element)
{
    auto copy = std::make_unique<QxXMLElement>(element.name());
    copy->setText(element.text());
    copy->setProperty(element.property());
    for (const auto &child : element.children())
        copy->appendChild(deepCopy(*child));
    return copy;
}

} // namespace

void KsObject::copyUnknownPropertys(const KsObject &from)
{
    // Appends to the nodes already held here; nothing is replaced.
    for (const auto &node : from.m_unknownPropertys)
        m_unknownPropertys.push_back(deepCopy(*node));
}

void KsObject::initClassTypeAndAddObserver()
{
    if (m_isObserving)
        return;
    // Virtual, so this must not run from a constructor, where the derived layers would be skipped.
    // The flag follows it, so changes made while registering stay silent.
    registerClassType();
    m_isObserving = true;
}

void KsObject::setValueWithUndo(const QVariant &value, const QString &key)
{
    const QByteArray name = key.toLatin1();
    QVariant current = property(name.constData());
    if (!current.isValid())
        current = QString();
    // The inverse calls this same method, so running it records the opposite step in turn. The old
    // value must be read before the set below.
    QxUndo::prepareMainWithTarget(this, [this, current, key] { setValueWithUndo(current, key); });
    {
        const QxUndo::SettingScope setting;
        setProperty(name.constData(), value.isValid() ? value : QVariant(QString()));
    }
    QxUndo::changeActionList();
}

void KsObject::setValueUsingUndo(const QVariant &value, const QString &key)
{
    QVariant current = property(key.toLatin1().constData());
    const QVariant wanted = value.isValid() ? value : QVariant(QString());
    if (!current.isValid())
        current = QString();
    // Both sides have "" for invalid by now, so clearing an unset property records no step.
    if (current == wanted)
        return;
    setValueWithUndo(wanted, key);
}

void KsObject::observeValueForKey(const QString &key)
{
    Q_UNUSED(key);
}

void KsObject::changed(const QString &key)
{
    if (m_isObserving)
        observeValueForKey(key);
}
