/*
 * Turns a line's file element into a frame and back. One form, built on the first call, drives
 * both directions: initWithElement reads through it and info writes through it, so a row added
 * there takes part in loading and saving alike. The setters store and notify, which has no effect
 * until the object is registered.
 */
#include "document/elements/KsLine.h"

#include "document/file/KsElementRows.h"

using namespace Qt::StringLiterals;

namespace {

// The frame from the end points: left and top from the first, the size from the difference, each taken in
// single precision as every length of the file is.
KsFormRow<KsLine> endPoints()
{
    KsFormRow<KsLine> row;
    row.tags = { u"x1"_s, u"y1"_s, u"x2"_s, u"y2"_s };
    row.phase = KsElementRows::framePhase;
    row.read = [](KsLine &line, const KsFound &found) {
        auto value = [&found](const QString &tag) { return Ks::realValue(found.text(tag)); };
        // Both ends must be present for a real difference: x1 = 5 and x2 = 25 give a width of 20,
        // while a missing x2 gives 10. The height falls back to 0.5 in the same way.
        auto span = [&](const QString &from, const QString &to, double absent) {
            return found.has(from) && found.has(to) ? double(float(value(to) - value(from))) : absent;
        };
        const KsRect rect { value(u"x1"_s), value(u"y1"_s), span(u"x1"_s, u"x2"_s, 10), span(u"y1"_s, u"y2"_s, 0.5) };
        const KsRows::Bounds &bounds = KsRows::lengthBounds;
        // All four values are checked before the line is touched, so a refused row leaves its
        // frame as it was.
        if (!bounds.holds(rect.x) || !bounds.holds(rect.y) || !bounds.holds(rect.width) || !bounds.holds(rect.height))
            return false;
        line.setRect(rect);
        line.setTranRect(rect);
        return true;
    };
    row.write = [](const KsLine &line, KsRecord &record) {
        const KsRect &rect = line.rect();
        record.addText(u"x1"_s, Ks::millimetreText(rect.x));
        record.addText(u"y1"_s, Ks::millimetreText(rect.y));
        // The second point is rebuilt from the size: x = 5 with width 20 gives x2 = 25 again.
        record.addText(u"x2"_s, Ks::millimetreText(rect.x + rect.width));
        record.addText(u"y2"_s, Ks::millimetreText(rect.y + rect.height));
    };
    return row;
}

} // namespace

KsLine::KsLine() = default;
KsLine::~KsLine() = default;

void KsLine::setLineType(uint type)
{
    m_lineType = type;
    changed(u"lineType"_s);
}

void KsLine::setDashGap(double gap)
{
    m_dashGap = gap;
    changed(u"dashGap"_s);
}

const KsForm<KsLine> &KsLine::form()
{
    using namespace KsElementRows;
    using T = KsLine;
    static const KsForm<KsLine> form(u"Line"_s,
        {
            lockPrintTurn<T>(),
            {
                endPoints(),
                KsRows::integer<T>(u"type"_s, &T::lineType, &T::setLineType, 0),
                KsRows::millimetres<T>(u"dashGap"_s, &T::dashGap, &T::setDashGap, 1),
            },
        });
    return form;
}

std::unique_ptr<KsLine> KsLine::initWithElement(QxXMLElement &element, const KsFormContext &context)
{
    return readWithForm(form(), element, context);
}

KsRecord KsLine::info() const
{
    return form().write(*this);
}

void KsLine::registerClassType()
{
    KsRectObject::registerClassType();
    addClassType(KsClassType::Line);
}

double KsLine::minWidth() const
{
    // Only these four exact values allow the thin line; 45, 360 or -90 gets the base minimum.
    const int turn = orientation();
    return turn == 0 || turn == 90 || turn == 180 || turn == 270 ? 0.25 : KsRectObject::minWidth();
}

double KsLine::minHeight() const
{
    return minWidth();
}
