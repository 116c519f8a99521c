/*
 * Hands each child of a part's root to the callback, which must read or skip that child to its
 * end.
 */
#include "base/spreadsheet/XlsxPart.h"

#include <QFile>

bool XlsxPart::forEachRootChild(const QString &path, const std::function<void(QXmlStreamReader &)> &function)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QXmlStreamReader xml(&file);
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement())
            function(xml);
    }
    return !xml.hasError();
}
