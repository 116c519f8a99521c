#pragma once

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QPoint>

// The one-bit ink of the texts an image canvas drew lately, by everything that decides its dots: the text and
// its settings, where the canvas placed it and the page's size. A job prints the same static texts, and a
// column's repeated values, on page after page; drawing a text's glyph outlines is most of a page's time, and
// the same inputs set the same dots. Owned by one canvas and used on its thread only; the canvas keeps ink
// from its second page on, so that one drawn once (a thumbnail) holds none. Bounded by the bytes of the
// layers it keeps, least recently used first out.
class PtTextInkCache
{
public:
    static constexpr qsizetype maxBytes = qsizetype(8) * 1024 * 1024;

    struct Ink
    {
        QPoint topLeft;
        QImage layer;
    };

    PtTextInkCache();

    // Null layer when the key is not kept.
    [[nodiscard]] Ink ink(const QByteArray &key) const;
    void keep(const QByteArray &key, const Ink &ink);
    int count() const { return int(entries.count()); }

private:
    QCache<QByteArray, Ink> entries;
};
