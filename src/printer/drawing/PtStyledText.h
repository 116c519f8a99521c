#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextOption>

// A text with everything the canvas sets it with: font, size, decoration, thickening, slant, spacing and
// paragraph settings, all in canvas units (printer dots). Built by PtBitmapHelper::stringWithString(), laid
// out by PtTextLayout; a plain value.
struct PtStyledText
{
    // Space added after each character of a range (kerning).
    struct Spacing
    {
        int start = 0;
        int length = 0;
        qreal spacing = 0;
    };

    QString text;
    // The family and face; its own size does not count.
    QFont font;
    // The em size.
    qreal fontSize = 0;
    bool underline = false;
    bool strikethrough = false;
    // The glyphs are filled and also outlined with a pen this wide, which thickens them.
    qreal strokeWidth = 0;
    // The slant: how far a point moves right for each unit it lies above the baseline.
    qreal obliqueness = 0;
    QList<Spacing> spacings;
    // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
    Qt::Alignment alignment = Qt::AlignLeft;
    // Added between lines.
    qreal lineSpacing = 0;
    QTextOption::WrapMode wrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere;
};
