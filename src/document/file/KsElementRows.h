#pragma once

#include "document/elements/KsFontObject.h"
#include "document/file/KsFormRows.h"

#include <functional>

// The groups of rows that several element forms share: the head (lock, printing, rotation, frame), the
// content group and the font group.
namespace KsElementRows {

using namespace Qt::StringLiterals;

// The frame rows read after every other row, because some kinds' default size depends on their font.
inline constexpr int framePhase = 1;

template<class T> using SizeRule = std::function<QSizeF(const T &)>;

template<class T> typename KsForm<T>::Rows lockPrintTurn()
{
    return {
        KsRows::flag<T>(u"lockMovement"_s, &T::isLocked, &T::setIsLocked, false),
        KsRows::flag<T>(u"printing"_s, &T::isPrinted, &T::setIsPrinted, true),
        KsRows::integer<T>(u"orientation"_s, &T::orientation, &T::setOrientation, 0, { -3600, 3600 }),
    };
}

// x, y, width and height of `rect`; the size rule gives the width and height of an absent tag.
template<class T> KsFormRow<T> frameRow(SizeRule<T> absentSize)
{
    KsFormRow<T> row;
    row.tags = { u"x"_s, u"y"_s, u"width"_s, u"height"_s };
    row.phase = framePhase;
    row.read = [absentSize](T &object, const KsFound &found) {
        const QSizeF size = absentSize(object);
        auto value = [&found](const QString &tag, double absent) {
            return found.has(tag) ? Ks::realValue(found.text(tag)) : absent;
        };
        const KsRect rect { value(u"x"_s, 0), value(u"y"_s, 0), value(u"width"_s, size.width()),
            value(u"height"_s, size.height()) };
        const KsRows::Bounds &bounds = KsRows::lengthBounds;
        if (!bounds.holds(rect.x) || !bounds.holds(rect.y) || !bounds.holds(rect.width) || !bounds.holds(rect.height))
            return false;
        object.setRect(rect);
        object.setTranRect(rect);
        return true;
    };
    row.write = [](const T &object, KsRecord &record) {
        const KsRect &rect = object.rect();
        record.addText(u"x"_s, Ks::millimetreText(rect.x));
        record.addText(u"y"_s, Ks::millimetreText(rect.y));
        record.addText(u"width"_s, Ks::millimetreText(rect.width));
        record.addText(u"height"_s, Ks::millimetreText(rect.height));
    };
    return row;
}

template<class T> typename KsForm<T>::Rows head(SizeRule<T> absentSize)
{
    typename KsForm<T>::Rows rows = lockPrintTurn<T>();
    rows.push_back(frameRow<T>(std::move(absentSize)));
    return rows;
}

template<class T> SizeRule<T> fixedSize(double width, double height)
{
    return [width, height](const T &) { return QSizeF(width, height); };
}

// A serial number of more digits than this cannot be stepped, and a column past this is no spreadsheet's.
inline constexpr KsRows::Bounds serialLengthBounds { -1000, 1000 };
inline constexpr KsRows::Bounds columnBounds { -1000000, 1000000 };

template<class T> KsFormRow<T> contentRow(const QString &absent)
{
    return KsRows::text<T>(u"content"_s, &T::content, &T::setContent, absent);
}
template<class T> KsFormRow<T> contentTypeRow()
{
    return KsRows::integer<T>(u"contentType"_s, &T::contentType, &T::setContentType, 0);
}
template<class T> KsFormRow<T> degreeOffsetRow()
{
    return KsRows::integer<T>(u"degreeOffset"_s, &T::degreeOffset, &T::setDegreeOffset, 0);
}
template<class T> KsFormRow<T> degreeLengthRow()
{
    return KsRows::integer<T>(u"degreeLength"_s, &T::degreeLength, &T::setDegreeLength, 0, serialLengthBounds);
}
template<class T> KsFormRow<T> dataColumnRow()
{
    return KsRows::integer<T>(u"dataColumn"_s, &T::dataColumn, &T::setDataColumn, 0, columnBounds);
}

template<class T> typename KsForm<T>::Rows contentGroup()
{
    return { contentRow<T>(u""_s), contentTypeRow<T>(), degreeOffsetRow<T>(), degreeLengthRow<T>(),
        dataColumnRow<T>() };
}

// The font that a text takes when its file names none: by the app's language.
QString defaultFontName();
// 9 points and 6.5 points of the font size table, in mm.
inline constexpr double defaultFontHeight = 3.175;
inline constexpr double barcodeFontHeight = 2.293;
inline constexpr KsRows::Bounds fontHeightBounds { 0, 1000 };

// fontName (an empty text counts as absent), fontHeight and fontStyle ("0x%lx" of the low four bits).
template<class T> typename KsForm<T>::Rows fontGroup(const QString &absentName, double absentHeight)
{
    KsFormRow<T> name = KsRows::text<T>(u"fontName"_s, &T::fontName, &T::setFontName);
    name.read = [absentName](T &object, const KsFound &found) {
        const QString text = found.text(u"fontName"_s);
        object.setFontName(text.isEmpty() ? (absentName.isEmpty() ? defaultFontName() : absentName) : text);
        return true;
    };
    KsFormRow<T> style;
    style.tags = { u"fontStyle"_s };
    style.read = [](T &object, const KsFound &found) {
        object.setFontStyle(uint(Qx::hex(found.text(u"fontStyle"_s))));
        return true;
    };
    style.write = [](const T &object, KsRecord &record) {
        record.addText(u"fontStyle"_s, u"0x"_s + QString::number(object.fontStyle() & 0xF, 16));
    };
    return {
        name,
        KsRows::millimetres<T>(u"fontHeight"_s, &T::fontHeight, &T::setFontHeight, absentHeight, fontHeightBounds),
        style,
    };
}

} // namespace KsElementRows
