/*
 * Stores a rectangle's properties and reads and writes them through one form. Each setter writes
 * its field first and then announces the Qt property name with changed(), so a reaction already
 * sees the new value. observeValueForKey adds one rule of its own, the corner of a rounded
 * rectangle, before handing the key to KsRectObject.
 */
#include "document/elements/KsRectangle.h"

#include "base/foundation/QxUndo.h"
#include "document/file/KsElementRows.h"

using namespace Qt::StringLiterals;

KsRectangle::KsRectangle() = default;
KsRectangle::~KsRectangle() = default;

void KsRectangle::setRectangleType(int type)
{
    m_rectangleType = type;
    changed(u"rectangleType"_s);
}

void KsRectangle::setLineWidth(double width)
{
    m_lineWidth = width;
    changed(u"lineWidth"_s);
}

void KsRectangle::setCornerWidth(double width)
{
    m_cornerWidth = width;
    changed(u"cornerWidth"_s);
}

void KsRectangle::setIsFilled(bool filled)
{
    m_isFilled = filled;
    changed(u"isFilled"_s);
}

const KsForm<KsRectangle> &KsRectangle::form()
{
    using namespace KsElementRows;
    using T = KsRectangle;
    // The form names the file's fields, which differ from the property keys in places: "type" is
    // rectangleType and "filled" is isFilled. Reactions compare the property keys.
    static const KsForm<KsRectangle> form(u"Rectangle"_s,
        {
            head<T>(fixedSize<T>(15, 5)),
            {
                KsRows::integer<T>(u"type"_s, &T::rectangleType, &T::setRectangleType, 0),
                KsRows::millimetres<T>(u"lineWidth"_s, &T::lineWidth, &T::setLineWidth, 0.5),
                KsRows::millimetres<T>(u"cornerWidth"_s, &T::cornerWidth, &T::setCornerWidth, 0),
                KsRows::flag<T>(u"filled"_s, &T::isFilled, &T::setIsFilled, false),
            },
        });
    return form;
}

std::unique_ptr<KsRectangle> KsRectangle::initWithElement(QxXMLElement &element, const KsFormContext &context)
{
    return readWithForm(form(), element, context);
}

KsRecord KsRectangle::info() const
{
    return form().write(*this);
}

void KsRectangle::registerClassType()
{
    KsRectObject::registerClassType();
    addClassType(KsClassType::Rectangle);
}

void KsRectangle::observeValueForKey(const QString &key)
{
    // A rounded rectangle always has a corner to round. Undoing the type gives back the corner it had, so
    // that the label reads as before the edit.
    if (key == u"rectangleType"_s && m_rectangleType == 1 && m_cornerWidth <= 0) {
        // Turning type 0 with corner 0 into type 1 stores corner 1 and registers
        // setCornerWidth(0); a corner of 2 would stay untouched. The field is written directly, so
        // no separate "cornerWidth" change is announced.
        const double before = m_cornerWidth;
        m_cornerWidth = 1;
        QxUndo::prepareMainWithTarget(this, [this, before] { setCornerWidth(before); });
    }
    KsRectObject::observeValueForKey(key);
}
