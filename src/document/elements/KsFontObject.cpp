/*
 * Stores the font fields and announces each by its key after the assignment, also when the value
 * is the same, so that an observer such as KsBarcode, which refits on fontName and fontHeight,
 * measures with the new value.
 */
#include "document/elements/KsFontObject.h"

using namespace Qt::StringLiterals;

KsFontObject::KsFontObject() = default;
KsFontObject::~KsFontObject() = default;

void KsFontObject::setFontName(const QString &name)
{
    m_fontName = name;
    changed(u"fontName"_s);
}

void KsFontObject::setFontHeight(double height)
{
    m_fontHeight = height;
    changed(u"fontHeight"_s);
}

void KsFontObject::setFontStyle(uint style)
{
    m_fontStyle = style;
    changed(u"fontStyle"_s);
}

void KsFontObject::setVerAlignment(uint alignment)
{
    m_verAlignment = alignment;
    changed(u"verAlignment"_s);
}

void KsFontObject::setHorAlignment(uint alignment)
{
    m_horAlignment = alignment;
    changed(u"horAlignment"_s);
}

void KsFontObject::registerClassType()
{
    KsContentObject::registerClassType();
    addClassType(KsClassType::FontObject);
}
