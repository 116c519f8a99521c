#pragma once

#include <QMap>
#include <QString>

#include <memory>
#include <vector>

// One node of a parsed XML document: its name, attributes, text and child elements. An element owns its
// children; whoever holds the root owns the tree. A child taken out of its tree belongs to the taker and has
// no parent, so a parent link never outlives the element it points to.
class QxXMLElement
{
public:
    using Children = std::vector<std::unique_ptr<QxXMLElement>>;

    explicit QxXMLElement(const QString &name = {});
    ~QxXMLElement();

    QxXMLElement(const QxXMLElement &) = delete;
    QxXMLElement &operator=(const QxXMLElement &) = delete;

    // The qualified name as written, prefix included.
    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // All character data directly inside the element, untrimmed; null when there was none.
    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    // Adds the piece at the end of the text in place; an empty piece changes nothing.
    void appendText(QStringView piece);

    const QMap<QString, QString> &property() const { return m_property; }
    void setProperty(const QMap<QString, QString> &property) { m_property = property; }

    const Children &children() const { return m_children; }
    // Appends the child, which becomes this element's; returns it for further editing.
    QxXMLElement *appendChild(std::unique_ptr<QxXMLElement> child);
    QxXMLElement *insertChild(qsizetype index, std::unique_ptr<QxXMLElement> child);
    // Hands the child at the index to the caller, without parent; nullptr for an index out of range.
    std::unique_ptr<QxXMLElement> takeChild(qsizetype index);

    // The enclosing element; nullptr for a root and for an element taken out of its tree.
    QxXMLElement *parent() const { return m_parent; }

    // The attribute of that name, null when there is none; element fields are never consulted.
    QString valueForKey(const QString &key) const;

private:
    QString m_name;
    QString m_text;
    QMap<QString, QString> m_property;
    Children m_children;
    QxXMLElement *m_parent = nullptr;
};
