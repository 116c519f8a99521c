/*
 * Loads a relationship part into a lookup from id to target, with helpers to find the id in
 * another part and to cut a target down to its file name.
 */
#include "base/spreadsheet/XlsxRelationships.h"

#include "base/spreadsheet/XlsxPart.h"

#include <tuple>

using namespace Qt::StringLiterals;

QHash<QString, QString> XlsxRelationships::read(const QString &path)
{
    QHash<QString, QString> targets;
    std::ignore = XlsxPart::forEachRootChild(path, [&](QXmlStreamReader &xml) {
        if (xml.name() == u"Relationship") {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString id = attributes.value(u"Id"_s).toString();
            // The first of two equal ids wins.
            if (!targets.contains(id))
                targets.insert(id, attributes.value(u"Target"_s).toString());
        }
        xml.skipCurrentElement();
    });
    return targets;
}

QString XlsxRelationships::relationshipAttribute(const QXmlStreamAttributes &attributes, QStringView name)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        // The prefix does not matter, and the ending fits both the transitional and the strict
        // namespace.
        if (attribute.name() == name && attribute.namespaceUri().endsWith(u"relationships"))
            return attribute.value().toString();
    }
    return {};
}

QString XlsxRelationships::lastPathComponent(const QString &target)
{
    // "../media/image1.png" gives "image1.png"; a target without a slash comes back whole.
    return target.section(u'/', -1);
}
