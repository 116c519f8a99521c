/*
 * Turns records and parsed elements into file text by recursion: each call returns the finished
 * lines of its subtree, indented for the level it is given, and the caller appends them in file
 * order. Records and parsed elements have separate paths, which meet where a list member is a kept
 * element or a record carries unknown children. Names, texts and the version go through
 * Qx::xmlValue() before they reach the output.
 */
#include "document/file/KsXML.h"

#include "base/foundation/StringXml.h"

using namespace Qt::StringLiterals;

namespace {

const QString lineEnd = u"\r\n"_s;

QString indent(int level)
{
    // A negative level counts as 0; level 2 gives eight blanks.
    return QString(qsizetype(4) * std::max(0, level), u' ');
}

QString startLine(int level, const QString &name, const QString &version = {})
{
    const QString attribute = version.isEmpty() ? QString() : u" version=\""_s + Qx::xmlValue(version) + u'"';
    return indent(level) + u'<' + Qx::xmlValue(name) + attribute + u'>' + lineEnd;
}

QString endLine(int level, const QString &name)
{
    return indent(level) + u"</"_s + Qx::xmlValue(name) + u'>' + lineEnd;
}

QString leafLine(int level, const QString &name, const QString &text)
{
    const QString tag = Qx::xmlValue(name);
    return indent(level) + u'<' + tag + u'>' + Qx::xmlValue(text) + u"</"_s + tag + u'>' + lineEnd;
}

QString memberText(const KsRecordMember &member, int level)
{
    if (member.record)
        return KsXML::stringWithObject(*member.record, level);
    return member.element ? KsXML::stringWithElement(*member.element, level) : QString();
}

} // namespace

QString KsXML::XMLWithObject(const KsRecord &record)
{
    return declaration + lineEnd + stringWithObject(record, 0);
}

QString KsXML::stringWithObject(const KsRecord &record, int level)
{
    QString out = startLine(level, record.name, record.version);
    for (const KsRecordItem &item : record.items) {
        if (item.isList) {
            // In a record at level 0 the list tag stands at level 1, four blanks in, and its
            // members at level 2, eight blanks in.
            out += startLine(level + 1, item.tag);
            for (const KsRecordMember &member : item.members)
                out += memberText(member, level + 2);
            out += endLine(level + 1, item.tag);
        } else if (!item.text.isEmpty()) {
            out += leafLine(level + 1, item.tag, item.text);
        }
    }
    if (record.unknownPropertys) {
        // The record's own level is passed on, since strWithElement() adds the one level that puts
        // these beside the items.
        for (const auto &element : *record.unknownPropertys)
            out += strWithElement(*element, level);
    }
    return out + endLine(level, record.name);
}

QString KsXML::strWithElement(const QxXMLElement &element, int parentLevel)
{
    const int level = parentLevel + 1;
    if (!element.children().empty()) {
        QString out = startLine(level, element.name());
        for (const auto &child : element.children())
            out += strWithElement(*child, level);
        return out + endLine(level, element.name());
    }
    // A null text leaves the element out, while an empty text that is not null is written as an
    // open and a close tag on one line.
    return element.text().isNull() ? QString() : leafLine(level, element.name(), element.text());
}

QString KsXML::XMLWithElement(const QxXMLElement &root)
{
    return declaration + lineEnd + stringWithElement(root, 0);
}

QString KsXML::stringWithElement(const QxXMLElement &element, int level, bool isHandedOver)
{
    if (!element.children().empty()) {
        const QString version = element.name() == u"Ovrin"_s ? u"1.0"_s : QString();
        QString out = startLine(level, element.name(), version);
        for (const auto &child : element.children())
            out += stringWithElement(*child, level + 1, false);
        return out + endLine(level, element.name());
    }
    if (!element.text().isNull())
        return leafLine(level, element.name(), element.text());
    // Only the element the caller handed over keeps an empty pair of tags; the recursion passes
    // false, so an empty descendant vanishes.
    return isHandedOver ? startLine(level, element.name()) + endLine(level, element.name()) : QString();
}

QString KsXML::stringAddSpaceAfterString(const QString &text, int count)
{
    return text + QString(std::max(0, count), u' ');
}
