/*
 * Reads XML into a tree of elements and writes objects and dictionaries out as indented XML. All
 * reading ends in TreeBuilder, which follows the stream reader's events and gives a complete tree
 * or null. Writing recurses from an object through its properties and the members of their lists,
 * with the level setting the indentation.
 */
#include "base/foundation/QxXML.h"

#include "base/foundation/StringXml.h"

#include <QFile>
#include <QMetaProperty>
#include <QObject>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// The reader's events for one parse: each start opens an element under the open one, each end climbs back.
class TreeBuilder
{
public:
    explicit TreeBuilder(const QByteArray &data)
        : m_reader(data)
    {
        // Names keep their prefix as written, such as "a:b", and a prefix without a declaration is
        // no error.
        m_reader.setNamespaceProcessing(false);
    }

    std::unique_ptr<QxXMLElement> build()
    {
        while (!m_reader.atEnd()) {
            if (!handle(m_reader.readNext()))
                return nullptr;
        }
        // A document that breaks off midway has already built part of a tree; it is dropped with
        // the builder, so callers never see half a document.
        if (m_reader.hasError())
            return nullptr;
        return std::move(m_root);
    }

private:
    bool handle(QXmlStreamReader::TokenType token)
    {
        switch (token) {
        case QXmlStreamReader::StartElement:
            return startElement();
        case QXmlStreamReader::Characters:
            // Text may arrive in several pieces, so it is appended. White space outside the root
            // has no open element and is skipped.
            if (m_open)
                m_open->appendText(m_reader.text());
            return true;
        case QXmlStreamReader::EndElement:
            // The reader reports an end only for a start it has reported, so an element is open
            // here. After the root closes, the pointer is null.
            m_open = m_open->parent();
            --m_depth;
            return true;
        default:
            return true;
        }
    }

    bool startElement()
    {
        // A root that exists with nothing open means that a second root is starting. Both cases
        // stop the parse before an element is made.
        if (++m_depth > QxXML::maxDepth || (m_root && !m_open))
            return false;
        auto element = std::make_unique<QxXMLElement>(m_reader.qualifiedName().toString());
        element->setProperty(attributes());
        if (!m_root) {
            m_root = std::move(element);
            // This pointer only observes; m_root owns the whole tree.
            m_open = m_root.get();
        } else {
            m_open = m_open->appendChild(std::move(element));
        }
        return true;
    }

    QMap<QString, QString> attributes() const
    {
        QMap<QString, QString> property;
        // The names and values are views into the reader's data, so they are copied before the
        // next token is read.
        for (const QXmlStreamAttribute &attribute : m_reader.attributes())
            property.insert(attribute.qualifiedName().toString(), attribute.value().toString());
        return property;
    }

    QXmlStreamReader m_reader;
    std::unique_ptr<QxXMLElement> m_root;
    QxXMLElement *m_open = nullptr;
    int m_depth = 0;
};

QString spaces(int count)
{
    return QString(std::max(0, count), u' ');
}

QString openingLine(int indent, const QString &name)
{
    return spaces(indent) + u'<' + name + u">\r\n";
}

QString closingLine(int indent, const QString &name)
{
    return spaces(indent) + u"</" + name + u">\r\n";
}

// The exact type is compared, because numbers and other values also convert to text but must not
// be written as such.
bool isText(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<QString>();
}

bool isDictionary(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<QVariantMap>();
}

bool isList(const QVariant &value)
{
    return !isText(value) && value.metaType() != QMetaType::fromType<QByteArray>() && value.canConvert<QVariantList>();
}

QString listMember(const QVariant &member, int level)
{
    if (isDictionary(member))
        return QxXML::stringWithObject(member.toMap(), level);
    if (member.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return QxXML::stringWithObject(member.value<QObject *>(), level);
    return {};
}

// A non-empty text as one line, a list as its members between two lines; any other value gives nothing.
QString textOrList(const QString &name, const QVariant &value, int level)
{
    // A property of an object at level 0 is indented by 4. Objects in its list get level 2, so
    // their tags stand at 8 and their own properties at 12.
    const int indent = 4 * level + 4;
    const QString element = Qx::xmlValue(name);
    if (isText(value)) {
        const QString text = value.toString();
        if (text.isEmpty())
            return {};
        return spaces(indent) + u'<' + element + u'>' + Qx::xmlValue(text) + u"</" + element + u">\r\n";
    }
    if (!isList(value))
        return {};
    QString out = openingLine(indent, element);
    for (const QVariant &member : value.toList())
        out += listMember(member, level + 2);
    return out + closingLine(indent, element);
}

} // namespace

std::unique_ptr<QxXMLElement> QxXML::elementWithXML(const QString &text)
{
    // A null text is refused here, while an empty one goes to the parser like any other input.
    if (text.isNull())
        return nullptr;
    return elementWithData(text.toUtf8());
}

std::unique_ptr<QxXMLElement> QxXML::elementWithPath(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return elementWithData(file.readAll());
}

std::unique_ptr<QxXMLElement> QxXML::elementWithData(const QByteArray &data)
{
    return TreeBuilder(data).build();
}

QString QxXML::XMLWithObject(const QObject *object)
{
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"_s + stringWithObject(object, 0);
}

QString QxXML::stringWithObject(const QObject *object, int level)
{
    if (!object)
        return {};
    const QMetaObject *meta = object->metaObject();
    const QString className = QString::fromLatin1(meta->className());
    QString out = openingLine(4 * level, className);
    // Starting at the offset leaves out inherited properties, QObject's objectName among them.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        const QVariant value = property.read(object);
        // A dictionary's entries are written in place at the object's own level, so the property's
        // name does not appear.
        out += isDictionary(value) ? stringWithObject(value.toMap(), level) : textOrList(name, value, level);
    }
    return out + closingLine(4 * level, className);
}

QString QxXML::stringWithObject(const QVariantMap &dictionary, int level)
{
    QString out;
    // The map is sorted, so entries come out in key order, whatever order they were inserted in.
    for (auto entry = dictionary.cbegin(); entry != dictionary.cend(); ++entry)
        out += textOrList(entry.key(), entry.value(), level);
    return out;
}

// A count of zero or less adds nothing.
QString QxXML::stringAddSpaceAfterString(const QString &text, int count)
{
    return text + spaces(count);
}
