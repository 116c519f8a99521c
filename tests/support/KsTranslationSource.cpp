/*
 * Walks a Qt translation file once, remembering the latest context name and source text, and
 * stores each translation under the two. A parse error ends the loop, and the texts read so far
 * are returned.
 */
#include "support/KsTranslationSource.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

QMap<QString, QString> KsTest::translationSource(const QString &fileName)
{
    QFile file(QDir(QStringLiteral(KESTO_TRANSLATIONS_DIR)).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QMap<QString, QString> texts;
    QString table, key;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Relies on name coming before source and source before translation; a repeated key keeps
        // its last text.
        if (xml.name() == "name"_L1)
            table = xml.readElementText();
        else if (xml.name() == "source"_L1)
            key = xml.readElementText();
        else if (xml.name() == "translation"_L1)
            texts.insert(table + u'/' + key, xml.readElementText());
    }
    return texts;
}
