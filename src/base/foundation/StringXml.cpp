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
    out += isForbiddenInXml(character.unicode()) ? QChar(QChar::ReplacementCharacter) : character;
}

} // namespace

QString xmlValue(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += unit;
            out += text.at(++i);
        } else if (unit.isSurrogate()) {
            out += QChar(QChar::ReplacementCharacter);
        } else {
            appendEscaped(out, unit);
        }
    }
    return out;
}

} // namespace Qx
