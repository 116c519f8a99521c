#pragma once

#include <QHash>
#include <QString>
#include <QXmlStreamAttributes>

// The relationship parts of an unpacked xlsx ("_rels/….rels"): which part an id in another part names.
// Stateless; used by the xlsx reader and its picture step.
class XlsxRelationships
{
public:
    // Id to Target of every Relationship up to any damage; empty when the part is missing.
    static QHash<QString, QString> read(const QString &path);
    // The value of the relationship-namespace attribute ("r:id", "r:embed") of that local name.
    static QString relationshipAttribute(const QXmlStreamAttributes &attributes, QStringView name);
    static QString lastPathComponent(const QString &target);
};
