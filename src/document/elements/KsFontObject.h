/*
 * Adds font and alignment fields to a content element as plain values: the setters check no range,
 * so callers pass only the listed styles and alignments.
 */
#pragma once

#include "document/elements/KsContentObject.h"

// A text-bearing element: its font (the file Documents/Font/<fontName>.ttf), height, style bits and
// alignments.
class KsFontObject : public KsContentObject
{
    Q_OBJECT
    Q_PROPERTY(QString fontName READ fontName WRITE setFontName)
    Q_PROPERTY(double fontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(uint fontStyle READ fontStyle WRITE setFontStyle)
    Q_PROPERTY(uint verAlignment READ verAlignment WRITE setVerAlignment)
    Q_PROPERTY(uint horAlignment READ horAlignment WRITE setHorAlignment)

public:
    // Bits of fontStyle.
    static constexpr uint styleBold = 1;
    // Styles combine as bits: bold and italic together are 3, bold and underline 5.
    static constexpr uint styleItalic = 2;
    static constexpr uint styleUnderline = 4;
    static constexpr uint styleStrikethrough = 8;

    KsFontObject();
    ~KsFontObject() override;

    const QString &fontName() const { return m_fontName; }
    void setFontName(const QString &name);
    double fontHeight() const { return m_fontHeight; }
    void setFontHeight(double height);
    uint fontStyle() const { return m_fontStyle; }
    void setFontStyle(uint style);
    // 0 top, 1 centre, 2 bottom.
    uint verAlignment() const { return m_verAlignment; }
    void setVerAlignment(uint alignment);
    // 0 left, 1 centre, 2 right, 3 stretch.
    uint horAlignment() const { return m_horAlignment; }
    void setHorAlignment(uint alignment);

protected:
    // An override calls this first and then adds its own bit, so the bits of the layers add up: a
    // barcode ends with 0x5E.
    void registerClassType() override;

private:
    // Empty and zero until a subclass or a file sets them; KsBarcode does so in its constructor.
    QString m_fontName;
    double m_fontHeight = 0;
    uint m_fontStyle = 0;
    uint m_verAlignment = 0;
    uint m_horAlignment = 0;
};
