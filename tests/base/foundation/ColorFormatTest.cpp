/*
 * Reads hexadecimal colour texts through colorWithHex and compares all four channels, for
 * well-formed, wrongly sized and partly unreadable texts.
 */
#include "base/foundation/ColorFormat.h"

#include "support/KsTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ColorWithHex, ReadsRedGreenBlueThenAlpha)
{
    struct Case
    {
        QString text;
        QRgb rgba;
    };
    // Six digits get alpha 0xFF, eight bring their own, and five or ten give transparent black. In
    // "3GB3C3" the pair "3G" stops at G and yields 0x03, while "G3" yields 0x00.
    const Case cases[] = {
        { u"3bb3c3"_s, qRgba(0x3B, 0xB3, 0xC3, 0xFF) },
        { u"#3BB3C3"_s, qRgba(0x3B, 0xB3, 0xC3, 0xFF) },
        { u"0x3bb3c3"_s, qRgba(0x3B, 0xB3, 0xC3, 0xFF) },
        { u" 3BB3C3\n"_s, qRgba(0x3B, 0xB3, 0xC3, 0xFF) },
        // Alpha comes last, where Qt's own "#AARRGGBB" has it first.
        { u"0A73FF80"_s, qRgba(0x0A, 0x73, 0xFF, 0x80) },
        { u"#0a73ff80"_s, qRgba(0x0A, 0x73, 0xFF, 0x80) },
        { u"12345"_s, qRgba(0, 0, 0, 0) },
        { u"#12345"_s, qRgba(0, 0, 0, 0) },
        { u"3BB3C3FF00"_s, qRgba(0, 0, 0, 0) },
        { QString(), qRgba(0, 0, 0, 0) },
        // A pair counts its leading hexadecimal digits only.
        { u"3GB3C3"_s, qRgba(0x03, 0xB3, 0xC3, 0xFF) },
        { u"G3B3C3"_s, qRgba(0x00, 0xB3, 0xC3, 0xFF) },
    };
    for (const Case &c : cases) {
        const QColor color = Qx::colorWithHex(c.text);
        // Even rejected text must give a valid colour, so isValid cannot tell failure.
        EXPECT_TRUE(color.isValid()) << c.text.toStdString();
        EXPECT_EQ(color.rgba(), c.rgba) << c.text.toStdString();
    }
}
