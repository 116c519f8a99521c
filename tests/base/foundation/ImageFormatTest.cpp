/*
 * Checks colour-mode conversion, scaling, tinting and base64 naming of pictures against values
 * worked out in advance. The colour tests build tiny pictures from pixel lists, convert them, and
 * read the result back as a flat list of red values, with a separate check that the three channels
 * agree. The base64 tests decode the text again and compare pixels, then tie the digest of a
 * picture to the bytes of its encoded PNG.
 */
#include "base/foundation/ImageFormat.h"

#include "support/KsTest.h"

#include <QBuffer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Qx::ColorMode;
using ::testing::Each;
using ::testing::ElementsAreArray;

namespace {

// Qt's everyday format stores blue in the first byte on this machine, so a reader that took the bytes in
// their memory order would swap the red and blue weights.
QImage imageOf(const QList<QRgb> &pixels, int width, QImage::Format format = QImage::Format_ARGB32)
{
    // The height is a truncating division, so the number of pixels must be a multiple of width.
    // Five pixels at width 2 would give height 2, and the fifth would be set at row 2, outside the
    // image.
    QImage image(width, static_cast<int>(pixels.size()) / width, format);
    for (int i = 0; i < pixels.size(); ++i)
        image.setPixel(i % width, i / width, pixels[i]);
    return image;
}

// Equal channels pass through grey conversion unchanged, because the weights 19661 + 38666 + 7209
// add up to 65536. A value given here is therefore the value that the threshold or the halftone
// sees.
QImage greyImage(const QList<int> &values, int width)
{
    QList<QRgb> pixels;
    for (const int v : values)
        pixels << qRgb(v, v, v);
    return imageOf(pixels, width);
}

// Lists the pixels row by row, in the order imageOf() takes them. Red stands for the whole pixel
// only where the result is grey.
QList<int> reds(const QImage &image)
{
    QList<int> values;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            values << qRed(image.pixel(x, y));
    }
    return values;
}

bool isGrey(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                return false;
        }
    }
    return true;
}

} // namespace

TEST(ColorModes, GreyTurnsPureRedGreenAndBlueInto76_150And28)
{
    // The products are summed before the shift: 255 × 19661 >> 16 = 76, 255 × 38666 >> 16 = 150
    // and 255 × 7209 >> 16 = 28. These add up to 254, yet white must still give 255, which
    // rounding each channel on its own would miss.
    const QImage picture = imageOf(
        { qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255), qRgba(10, 20, 30, 128) }, 5);
    const QImage grey = Qx::transfromWithColorMode(picture, ColorMode::Grey, 128);

    EXPECT_EQ(grey.format(), QImage::Format_RGBA8888);
    EXPECT_TRUE(isGrey(grey));
    // (10 × 19661 + 20 × 38666 + 30 × 7209) >> 16 = 18
    EXPECT_THAT(reds(grey), ElementsAreArray({ 76, 150, 28, 255, 18 }));
    EXPECT_EQ(qAlpha(grey.pixel(4, 0)), 128);
}

TEST(ColorModes, BlackAndWhiteSplitsAtTheThreshold)
{
    const QImage picture = greyImage({ 0, 100, 150, 254, 255 }, 5);
    struct Case
    {
        unsigned threshold;
        QList<int> expected;
    };
    // A grey equal to the threshold turns white, as 150 does at 150. Threshold 0 therefore whitens
    // even black, and 300 acts like 255, where pure white alone remains white.
    const Case cases[] = {
        { 0, { 255, 255, 255, 255, 255 } },
        { 150, { 0, 0, 255, 255, 255 } },
        { 255, { 0, 0, 0, 0, 255 } },
        { 300, { 0, 0, 0, 0, 255 } },
    };
    for (const Case &c : cases) {
        const QImage result = Qx::transfromWithColorMode(picture, ColorMode::BlackAndWhite, c.threshold);
        EXPECT_TRUE(isGrey(result));
        EXPECT_EQ(reds(result), c.expected) << "threshold " << c.threshold;
    }
}

TEST(ColorModes, HalftoneSpreadsTheErrorAsWorkedByHand)
{
    // Worked through the Sierra table pixel by pixel. Shares are truncated toward zero: the first pixel of the
    // second row reaches 135 − 124 × 2 / 32 = 135 − 7 = 128 and turns white (rounding down would give 127,
    // black). Shares beyond an edge are dropped.
    const QImage result = Qx::transfromWithColorMode(greyImage(QList<int>(9, 104), 3), ColorMode::Halftone, 128);
    // In the top row the first 104 turns black and passes on 104 × 5 / 32 = 16 and 104 × 3 / 32 =
    // 9. The second reaches 120, turns black and passes on 120 × 5 / 32 = 18. The third reaches
    // 104 + 9 + 18 = 131 and turns white, leaving the error 131 − 255 = −124 used in the sum
    // above.
    EXPECT_TRUE(isGrey(result));
    EXPECT_THAT(reds(result), ElementsAreArray({ 0, 0, 255, 255, 0, 0, 0, 255, 0 }));
}

TEST(ColorModes, HalftoneStaysInRangeAndGreysColoursFirst)
{
    struct Case
    {
        const char *what;
        QImage picture;
        unsigned threshold;
        QList<int> expected;
    };
    // Shares can push a pixel out of the byte range. Beside 100 a white pixel reaches 255 + 15 =
    // 270, and beside 200 a black one reaches 0 − 8 = −8. Wrapped into a byte these would be 14
    // and 248, and both pixels would flip.
    const Case cases[] = {
        { "white stays white", greyImage(QList<int>(6, 255), 3), 128, QList<int>(6, 255) },
        { "black stays black", greyImage(QList<int>(6, 0), 3), 128, QList<int>(6, 0) },
        { "white beside dark stays white", greyImage({ 100, 255, 255, 255 }, 2), 128, { 0, 255, 255, 255 } },
        { "black beside light stays black", greyImage({ 200, 0, 0, 0 }, 2), 128, { 255, 0, 0, 0 } },
        // The error lands on the neighbour's grey, not on its red byte: green is grey 150, plus 28 × 5 / 32.
        { "colours are greyed first", imageOf({ qRgb(0, 0, 255), qRgb(0, 255, 0) }, 2), 128, { 0, 255 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(reds(Qx::transfromWithColorMode(c.picture, ColorMode::Halftone, c.threshold)), c.expected) << c.what;
}

TEST(ColorModes, ColourAndPicturesOfOtherDepthsComeBackUnchanged)
{
    const QImage colour = imageOf({ qRgb(255, 0, 0), qRgb(0, 0, 255) }, 2);
    // Equal cache keys mean the same image data was handed back, which is stricter than equal
    // pixels.
    EXPECT_EQ(Qx::transfromWithColorMode(colour, ColorMode::Colour, 128).cacheKey(), colour.cacheKey());

    // These formats hold 8 or 24 bits per pixel; the grey modes leave them alone, even the 24-bit
    // one that has colour.
    for (const QImage::Format format : { QImage::Format_Grayscale8, QImage::Format_Indexed8, QImage::Format_RGB888 }) {
        const QImage other = colour.convertToFormat(format);
        for (const ColorMode mode : { ColorMode::Grey, ColorMode::BlackAndWhite, ColorMode::Halftone })
            EXPECT_EQ(Qx::transfromWithColorMode(other, mode, 128).cacheKey(), other.cacheKey()) << format;
    }
}

TEST(Resizing, StretchesOverATransparentImageOfTheSize)
{
    // The source has no alpha channel, so the one found in the result comes from the canvas it is
    // drawn on.
    const QImage picture = imageOf({ qRgb(255, 0, 0), qRgb(0, 0, 255) }, 2, QImage::Format_RGB32);
    const QImage stretched = Qx::transfromWithSize(picture, QSizeF(6.4, 2.2));
    EXPECT_EQ(stretched.size(), QSize(6, 2));
    EXPECT_TRUE(stretched.hasAlphaChannel());
    EXPECT_EQ(stretched.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(stretched.pixel(5, 1), qRgb(0, 0, 255));

    QImage sharp(8, 4, QImage::Format_ARGB32);
    sharp.fill(Qt::transparent);
    sharp.setDevicePixelRatio(2);
    const QImage half = Qx::transfromWithScale(sharp, 0.5);
    // The scale applies to the size in device-independent pixels: 8 / 2 × 0.5 = 2 and 4 / 2 × 0.5
    // = 1. The result then has a ratio of 1.
    EXPECT_EQ(half.size(), QSize(2, 1));
    EXPECT_EQ(half.devicePixelRatio(), 1.0);
    EXPECT_EQ(qAlpha(half.pixel(0, 0)), 0);

    EXPECT_TRUE(Qx::transfromWithSize(QImage(), QSizeF(4, 4)).isNull());
    // A zero side yields a null image, just as a null source does.
    EXPECT_TRUE(Qx::transfromWithSize(picture, QSizeF(0, 4)).isNull());
}

TEST(TemplateRendering, PaintsEveryPixelInTheTintAndKeepsItsAlpha)
{
    QImage icon(4, 1, QImage::Format_ARGB32);
    const int alphas[] = { 0, 60, 200, 255 };
    for (int x = 0; x < 4; ++x)
        icon.setPixel(x, 0, qRgba(10, 200, 90, alphas[x]));

    const QImage tinted = Qx::transRendering(icon, QColor(0x3B, 0xB3, 0xC3));
    // Only the alpha of the source matters; its own colour must leave no trace. The opaque pixel
    // has to match the tint exactly, while the translucent one may be off by a small rounding
    // error.
    for (int x = 0; x < 4; ++x)
        EXPECT_NEAR(qAlpha(tinted.pixel(x, 0)), alphas[x], 1) << x;
    EXPECT_EQ(tinted.pixel(3, 0), qRgb(0x3B, 0xB3, 0xC3));
    const QColor faint = tinted.pixelColor(2, 0).toRgb();
    EXPECT_NEAR(faint.red(), 0x3B, 2);
    EXPECT_NEAR(faint.blue(), 0xC3, 2);
}

TEST(Base64, BreaksLinesAfterSixtyFourCharactersWithCrLf)
{
    // Expectations from Python's base64 and hashlib.
    QByteArray hundred;
    // 100 bytes make 34 groups of four characters, 136 in all: two full lines of 64 and a last one
    // of 8, with no line break after it.
    for (int i = 0; i < 100; ++i)
        hundred += static_cast<char>(i);
    EXPECT_EQ(Qx::base64Text(hundred),
        u"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4v\r\n"
        u"MDEyMzQ1Njc4OTo7PD0+P0BBQkNERUZHSElKS0xNTk9QUVJTVFVWV1hZWltcXV5f\r\n"
        u"YGFiYw=="_s);
    EXPECT_EQ(Qx::base64Digest(hundred), u"F6F127946A34D81D760E33129FCEA0F0"_s);
    EXPECT_EQ(Qx::base64Digest("abc"), u"F4C0128178A6A21B7A3DD76729725D91"_s);
}

TEST(Base64, OfAPictureIsItsPngAndNamesItByItsPixels)
{
    QImage picture(16, 16, QImage::Format_ARGB32);
    // Alpha runs from 255 down to 255 − 127 = 128, so no pixel is fully transparent and each
    // colour has to survive the round trip.
    for (int i = 0; i < 256; ++i)
        picture.setPixel(i % 16, i / 16, qRgba(i, 255 - i, (i * 37) % 256, 255 - i / 2));

    const QString text = Qx::base64(picture);
    const QStringList lines = text.split(u"\r\n"_s);
    ASSERT_GT(lines.size(), 2);
    // The last line is left out here, as it may be shorter. It must not be empty, which rules out
    // a trailing line break.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 64);
    EXPECT_THAT(lines.last().size(), ::testing::AllOf(::testing::Gt(0), ::testing::Le(64)));

    const QImage decoded = QImage::fromData(QByteArray::fromBase64(lines.join(QString()).toLatin1()), "PNG");
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), picture);

    const QString digest = Qx::MD5(picture);
    // fromBase64() skips characters outside its alphabet by default, so the line breaks need not
    // be removed here.
    EXPECT_EQ(digest, Qx::base64Digest(QByteArray::fromBase64(text.toLatin1())));
    EXPECT_THAT(digest.toStdString(), ::testing::MatchesRegex("[0-9A-F]{32}"));
    QImage other = picture.copy();
    other.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_EQ(Qx::MD5(picture.copy()), digest);
    EXPECT_NE(Qx::MD5(other), digest);
}
