#include "document/label/KsChildrenLabel.h"

KsChildrenLabel::KsChildrenLabel() = default;
KsChildrenLabel::~KsChildrenLabel() = default;

QList<KsPrintedObject *> KsChildrenLabel::elements() const
{
    QList<KsPrintedObject *> list;
    for (const KsLabelChild &child : m_children) {
        if (child.element)
            list.append(child.element.get());
    }
    return list;
}

QList<KsPrintedObject *> KsChildrenLabel::createdElements() const
{
    QList<KsPrintedObject *> list = elements();
    list.removeIf([](const KsPrintedObject *element) { return !element->isCreated(); });
    return list;
}

QList<KsPrintedObject *> KsChildrenLabel::selectedElements() const
{
    QList<KsPrintedObject *> list = createdElements();
    list.removeIf([](const KsPrintedObject *element) { return !element->isSelected(); });
    return list;
}

void KsChildrenLabel::appendUnknownChild(std::unique_ptr<QxXMLElement> child)
{
    if (child)
        m_children.push_back({ nullptr, std::move(child) });
}

KsPrintedObject *KsChildrenLabel::appendElement(std::unique_ptr<KsPrintedObject> element, bool isFirstChild)
{
    KsPrintedObject *added = element.get();
    if (!added)
        return nullptr;
    KsLabelChild child { std::move(element), nullptr };
    if (isFirstChild)
        m_children.insert(m_children.begin(), std::move(child));
    else
        m_children.push_back(std::move(child));
    return added;
}
