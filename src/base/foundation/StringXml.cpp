/*
 * Makes text fit for XML in two passes: units that XML forbids are replaced first, then the five
 * markup characters become entity references. The first pass works on UTF-16 units and keeps the
 * length; only escaping makes the text longer.
 */
#include "base/foundation/StringXml.h"

#include <QStringView>

namespace Qx {

namespace {

struct Entity
{
    char16_t character;
    QStringView reference;
};

const Entity entities[] = {
    { u'&', u"&amp;" },
    { u'<', u"&lt;" },
    { u'>', u"&gt;" },
    { u'"', u"&quot;" },
    { u'\'', u"&apos;" },
};

bool isForbiddenInXml(char16_t unit)
{
    if (unit < 0x20)
        return unit != u'\t' && unit != u'\n' && unit != u'\r';
    return unit == 0xFFFE || unit == 0xFFFF;
}

void appendEscaped(QString &out, QChar character)
{
    for (const Entity &entity : entities) {
        if (character == entity.character) {
            out += entity.reference;
            return;
        }
    }
    out += character;
}

} // namespace

QString xmlValue(const QString &text)
{
    const QString clean = withXmlCharactersOnly(text);
    QString out;
    out.reserve(clean.size());
    // Each unit is looked up once and the output is not scanned again, so the & of an added
    // reference stays as it is.
    for (const QChar unit : clean)
        appendEscaped(out, unit);
    return out;
}

QString withXmlCharactersOnly(const QString &text)
{
    QString clean = text;
    for (qsizetype i = 0; i < clean.size(); ++i) {
        const QChar unit = clean.at(i);
        // A complete pair is skipped as a whole; a half without its partner falls to the next
        // branch.
        if (unit.isHighSurrogate() && i + 1 < clean.size() && clean.at(i + 1).isLowSurrogate())
            ++i;
        else if (unit.isSurrogate() || isForbiddenInXml(unit.unicode()))
            clean[i] = QChar::ReplacementCharacter;
    }
    return clean;
}

} // namespace Qx
