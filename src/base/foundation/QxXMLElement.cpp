/*
 * Keeps ownership and parent links in step: inserting moves a child into the vector and points it
 * at this element, taking it out undoes both.
 */
#include "base/foundation/QxXMLElement.h"

QxXMLElement::QxXMLElement(const QString &name)
    : m_name(name)
{ }

QxXMLElement::~QxXMLElement() = default;

void QxXMLElement::appendText(QStringView piece)
{
    if (!piece.isEmpty())
        m_text += piece;
}

QxXMLElement *QxXMLElement::appendChild(std::unique_ptr<QxXMLElement> child)
{
    return insertChild(qsizetype(m_children.size()), std::move(child));
}

QxXMLElement *QxXMLElement::insertChild(qsizetype index, std::unique_ptr<QxXMLElement> child)
{
    if (!child)
        return nullptr;
    // An index out of range lands at the nearer end: with 3 children, 7 appends and -1 prepends.
    index = std::clamp<qsizetype>(index, 0, qsizetype(m_children.size()));
    child->m_parent = this;
    return m_children.insert(m_children.begin() + index, std::move(child))->get();
}

std::unique_ptr<QxXMLElement> QxXMLElement::takeChild(qsizetype index)
{
    if (index < 0 || index >= qsizetype(m_children.size()))
        return nullptr;
    // Moved out first, because erasing the slot would otherwise destroy the child.
    auto child = std::move(m_children[size_t(index)]);
    m_children.erase(m_children.begin() + index);
    child->m_parent = nullptr;
    return child;
}

QString QxXMLElement::valueForKey(const QString &key) const
{
    return m_property.value(key);
}
