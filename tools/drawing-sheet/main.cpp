// drawing-sheet OUTDIR [--dpi DPI]
//
// Draws sheets of everything the label canvas draws (every symbology with its text layouts, QR codes at every
// level, text in every alignment and style, lines and shapes) and writes each twice: NAME.png as the page
// was drawn, and NAME-dots.png as the printer prints it, one-bit by the page packer's rule. Look at the dots
// enlarged: convert NAME-dots.png -filter point -resize 400% big.png

#include "base/foundation/AtomicWrite.h"
#include "printer/barcode/BarcodeText.h"
#include "printer/barcode/QxCodeCache.h"
#include "printer/drawing/PtBitmapHelper.h"
#include "printer/drawing/QxFont.h"
#include "printer/protocol/BitmapPackage.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;
using Qx::BarcodeTextFlag;
using Qx::EncodeMode;
using Qx::FontStyle;
using Qx::FontStyles;
using Qx::HorAlignment;
using Qx::VerAlignment;

namespace {

// The family used for the captions, barcode texts and styled samples, so that differences between
// those samples come from the setting under test and not from the font.
const QString fontName = u"WenQuanYi Micro Hei"_s;

// A page being drawn together with its scale. Positions on the canvas are in dots, while the
// layout is thought out in millimetres, so callers pass lengths through dots() and leave only line
// thicknesses and small gaps as bare dot counts.
struct Sheet
{
    PtBitmapHelper canvas;
    // Stays 0 until the constructor has started the label, because the canvas gets its resolution
    // there. dots() gives nothing but zeros before that.
    double scale = 0;

    Sheet(double widthMm, double heightMm, int dpi)
    {
        canvas.startDrawLabelWithWidth(widthMm, heightMm, 0, 0, 0, dpi);
        scale = canvas.dpiScale();
    }
    // The result is not rounded. Callers that need whole dots round or truncate it themselves, as
    // drawCodes and drawQRCodes do.
    double dots(double mm) const { return mm * scale; }
    // Writes a caption in a box 3 mm high. Samples start at least 3.5 mm below the caption's y,
    // which keeps the two apart. The width is in dots, not millimetres, so at a higher resolution
    // the same default covers less of the page.
    void label(const QString &text, double x, double y, double width = 400)
    {
        canvas.drawText(text, fontName, u"ttf"_s, QString(), dots(2.293), {}, x, y, width, dots(3), HorAlignment::Left,
            VerAlignment::Top, 0, 0, false, false);
    }
    // Outlines the box given to a sample with a line one dot thick, so that text or a picture that
    // leaves its box, or sits wrongly in it, can be seen.
    void frame(double x, double y, double width, double height)
    {
        canvas.drawRectangleWithX(x, y, width, height, 1, false, Qt::black);
    }
};

// The dots that the page packer sends for the page, by its own rule.
QImage printedDots(const QImage &page)
{
    // The loop reads each scan line as QRgb values, which holds only for a 32-bit format, so the
    // page is converted whatever format it came in.
    const QImage pixels = page.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // One byte a pixel, so x indexes the pixel directly: 0 is a printed dot, 255 bare paper. A new
    // QImage starts with undefined pixels, and the loops below write every one of them.
    QImage dots(pixels.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            dots.scanLine(y)[x] = BitmapPackage::isPrintedDot(in[x]) ? 0 : 255;
    }
    return dots;
}

// Encodes into memory first and touches the disk only once the whole PNG exists, so a failed
// encoding leaves the file at path as it was.
bool writePng(const QImage &image, const QString &path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") && Qx::writeFileAtomically(path, bytes);
}

bool writeSheet(Sheet &sheet, const QString &folder, const QString &name)
{
    const QImage page = sheet.canvas.previewImage();
    // The dots are computed from the same page image as the first file, so the two pictures match
    // pixel for pixel. If the first write fails the second is not tried, and the sheet counts as
    // not written even when one of the two files exists.
    const bool written = writePng(page, QDir(folder).filePath(name + u".png"_s))
        && writePng(printedDots(page), QDir(folder).filePath(name + u"-dots.png"_s));
    std::fprintf(stderr, "%s %s\n", qPrintable(name), written ? "written" : "NOT WRITTEN");
    return written;
}

// The minimum code width in dots as a barcode element works it out: one dot a module, and room for the
// outer digits of UPC and EAN, plus 0.1 mm, truncated.
int minimumWidth(EncodeMode mode, const QString &text, double fontHeightMm, int dpi, bool withText)
{
    const QString encoded = Qx::barcodeEncodedText(Qx::barcodeTextWithString(text, mode), mode);
    // The width of one dot in millimetres, about 0.125 at 203 dpi. The sum below is kept in
    // millimetres and turned back into dots at the end.
    const double module = double(25.4f / float(dpi));
    const double bars = double(QxCodeCache::moduleArray(mode, encoded).size()) * module;
    // The font counts as at least 7 modules high, about 0.88 mm at 203 dpi, so a tiny font cannot
    // shrink the room for the outer digits below that.
    const double font = std::max(7 * module, fontHeightMm);
    double width = bars;
    if (withText) {
        // UPC has an outer digit on both sides, so it gets the font's size twice. EAN-13 and ISBN
        // get it once, and 7 modules for the other side. EAN-8 gets 14 modules whatever the font.
        // The other symbologies need no more than their bars.
        if (mode == EncodeMode::UPCA || mode == EncodeMode::UPCE)
            width += 2 * font;
        else if (mode == EncodeMode::EAN13 || mode == EncodeMode::ISBN)
            width += font + 7 * module;
        else if (mode == EncodeMode::EAN8)
            width += 14 * module;
    }
    // For an EAN-13 code of 95 modules with a 3 mm font at 203 dpi: 95 + 7 dots and 3.1 mm, which
    // is 24.8 dots, give 126.8, so 126. The 0.1 mm also keeps a floating-point error from losing a
    // dot to the truncation: 100 bare modules give 100.8 and so 100. At 300 dpi it is more than
    // one dot, and the same bars give 101.
    return int((width + 0.1) * double(float(dpi) / 25.4f));
}

struct Symbology
{
    EncodeMode mode;
    const char16_t *name;
    const char16_t *text;
};

// One row of the codes sheet for each entry, in this order. The sheet's height follows from the
// size of the array, so an added entry gets its room by itself.
const Symbology symbologies[] = {
    { EncodeMode::UPCA, u"UPC-A", u"" },
    { EncodeMode::UPCE, u"UPC-E", u"4252613" },
    { EncodeMode::EAN13, u"EAN-13", u"" },
    { EncodeMode::EAN8, u"EAN-8", u"" },
    { EncodeMode::Code39, u"CODE-39", u"Kesto-39" },
    { EncodeMode::ITF25, u"ITF-25", u"12345" },
    { EncodeMode::Codabar, u"CODABAR", u"1234" },
    { EncodeMode::Code93, u"CODE-93", u"Code 93" },
    { EncodeMode::Code128, u"CODE-128", u"Kesto 128!" },
    { EncodeMode::ISBN, u"ISBN", u"7111544937" },
    { EncodeMode::ExtendedCode39, u"ECODE-39", u"Kesto 39" },
    { EncodeMode::ITF14, u"ITF-14", u"" },
    { EncodeMode::ChinaPost, u"CHINA POST", u"1234567890" },
    { EncodeMode::Matrix25, u"MATRIX-25", u"1234567890" },
    { EncodeMode::Industrial25, u"INDUSTRIAL-25", u"1234567890" },
};

// Each symbology: text below at the minimum width and at 2.5 times it, text above at twice it (start and
// stop hidden), and the bars alone.
bool drawCodes(const QString &folder, int dpi)
{
    // The same size goes into the minimum width and into the drawing; with two different sizes the
    // minimum would not suit the text drawn.
    const double fontMm = QxFont::fontArray()[4].fontValue();
    // Rows of 16 mm with 3 mm free above and below: 15 entries make a page of 246 mm.
    Sheet sheet(270, 16 * std::size(symbologies) + 6, dpi);
    double y = sheet.dots(3);
    for (const Symbology &symbology : symbologies) {
        const QString text = QString::fromUtf16(symbology.text);
        sheet.label(QString::fromUtf16(symbology.name), sheet.dots(3), y);
        // Worked out with text for all four variants, so the bars alone are also 1.5 times the
        // width that includes room for the digits.
        const int minimum = minimumWidth(symbology.mode, text, fontMm, dpi, true);
        const double top = y + sheet.dots(3.5);
        const double height = sheet.dots(11);
        struct Variant
        {
            double widthTimes;
            BarcodeTextFlag flag;
            bool hide;
        };
        const Variant variants[] = { { 1, BarcodeTextFlag::Below, false }, { 2.5, BarcodeTextFlag::Below, false },
            { 2, BarcodeTextFlag::Above, true }, { 1.5, BarcodeTextFlag::None, false } };
        double x = sheet.dots(3);
        for (const Variant &variant : variants) {
            // Keeps the code a whole number of dots wide: a minimum of 127 times 2.5 is 317.5 and
            // becomes 318.
            const double width = std::round(minimum * variant.widthTimes);
            sheet.canvas.drawBarcodeWithText(text, fontName, u"ttf"_s, QString(), sheet.dots(fontMm), {}, x, top, width,
                height, symbology.mode, HorAlignment::Centre, variant.flag, variant.hide, minimum, 0);
            // The four widths add up to 7 times the minimum, with 21 mm for the margin and the
            // gaps between them. On a page of 270 mm the minimum can therefore reach about 35 mm
            // before the last code runs off the edge.
            x += width + sheet.dots(6);
        }
        y += sheet.dots(16);
    }
    return writeSheet(sheet, folder, u"codes-%1"_s.arg(dpi));
}

bool drawQRCodes(const QString &folder, int dpi)
{
    const QString text = u"标签打印 Kesto 二维码 https://example.com/KSTB"_s;
    Sheet sheet(150, 4 * 36 + 6, dpi);
    double y = sheet.dots(3);
    for (unsigned level = 0; level < 4; ++level) {
        // The index of the letter is the level handed to the encoder, so the order of L, M, Q, H
        // has to follow its numbering.
        sheet.label(u"level %1"_s.arg(u"LMQH"_s[level]), sheet.dots(3), y);
        // The modules along one side, taken as dots, so the smallest code has one dot a module.
        // The level, the 2 and the text must be the same here as in the drawing call, or the
        // minimum belongs to another code.
        const int minimum = QxCodeCache::qrCode(level, 2, text).width();
        double x = sheet.dots(3);
        // Whole multiples and broken ones: with 41 modules, 3.3 times gives 135 dots, 12 more than
        // three dots a module need, so the sheet shows what becomes of the remainder.
        for (const double times : { 1.0, 2.0, 3.3, 4.4 }) {
            const int size = int(minimum * times);
            sheet.canvas.drawQRCodeWithText(text, int(x), int(y + sheet.dots(4)), size, size, 2, level, minimum, 0);
            x += size + sheet.dots(5);
        }
        y += sheet.dots(36);
    }
    return writeSheet(sheet, folder, u"qr-%1"_s.arg(dpi));
}

// Draws a grid of 4 by 4 and moves y below it. The text blocks all take y by reference in this
// way, which lets drawTexts stack them without knowing their heights.
void drawAlignments(Sheet &sheet, double &y)
{
    // The names are matched to the enumerators by number, through the casts in the drawing call,
    // so both lists must keep the order of HorAlignment and VerAlignment.
    const char16_t *horNames[] = { u"left", u"centre", u"right", u"stretch" };
    const char16_t *verNames[] = { u"top", u"centre", u"bottom", u"spread" };
    // Four boxes of 44 mm, three gaps of 4 mm and the margin of 3 mm take 191 of the page's 200
    // mm.
    const double width = sheet.dots(44);
    const double height = sheet.dots(14);
    for (unsigned ver = 0; ver < 4; ++ver) {
        for (unsigned hor = 0; hor < 4; ++hor) {
            const double x = sheet.dots(3) + hor * (width + sheet.dots(4));
            sheet.label(u"%1 / %2"_s.arg(QString::fromUtf16(horNames[hor]), QString::fromUtf16(verNames[ver])), x, y);
            const double top = y + sheet.dots(3.5);
            sheet.frame(x, top, width, height);
            sheet.canvas.drawText(u"中文标签 Label\n第二行 2nd"_s, fontName, u"ttf"_s, QString(), sheet.dots(3.175), {},
                x, top, width, height, HorAlignment(hor), VerAlignment(ver), 0, 0, true, false);
        }
        // The box starts 3.5 mm below y, so of these 6 mm 2.5 remain free before the next caption.
        y += height + sheet.dots(6);
    }
}

void drawStyles(Sheet &sheet, double &y)
{
    struct Style
    {
        const char16_t *name;
        FontStyles style;
        HorAlignment alignment;
    };
    const Style styles[] = {
        { u"regular", {}, HorAlignment::Left },
        { u"bold", FontStyle::Bold, HorAlignment::Left },
        { u"italic", FontStyle::Italic, HorAlignment::Left },
        { u"italic right", FontStyle::Italic, HorAlignment::Right },
        { u"underline", FontStyle::Underline, HorAlignment::Left },
        { u"strikethrough", FontStyle::Strikethrough, HorAlignment::Left },
        { u"all four",
            FontStyles(FontStyle::Bold) | FontStyle::Italic | FontStyle::Underline | FontStyle::Strikethrough,
            HorAlignment::Centre },
    };
    const double width = sheet.dots(58);
    const double height = sheet.dots(8);
    int column = 0;
    for (const Style &style : styles) {
        const double x = sheet.dots(3) + column * (width + sheet.dots(4));
        sheet.label(QString::fromUtf16(style.name), x, y);
        sheet.frame(x, y + sheet.dots(3.5), width, height);
        sheet.canvas.drawText(u"标签 Label 123"_s, fontName, u"ttf"_s, QString(), sheet.dots(4.5), style.style, x,
            y + sheet.dots(3.5), width, height, style.alignment, VerAlignment::Centre, 0, 0, false, false);
        // Three boxes of 58 mm with their gaps reach 185 mm, so a fourth would not fit on the
        // page.
        if (++column == 3) {
            column = 0;
            y += height + sheet.dots(6);
        }
    }
    // Closes the last row, which the loop leaves open: seven styles fill two rows and put one in
    // the third. With a multiple of three, y would already have moved, and this would add an empty
    // row.
    y += height + sheet.dots(6);
}

// The smallest sizes of the table, where the one-bit threshold matters most.
void drawSizes(Sheet &sheet, double &y)
{
    // Reads entries 0 to 12, so the font table must have at least 13.
    for (int entry = 0; entry <= 12; ++entry) {
        const QxFont &size = QxFont::fontArray()[entry];
        const double height = sheet.dots(size.fontValue()) * 1.4;
        sheet.canvas.drawText(
            u"%1 %2 mm 中文标签打印机 Label printer 0123456789 gjyq"_s.arg(size.fontKey()).arg(size.fontValue()),
            fontName, u"ttf"_s, QString(), sheet.dots(size.fontValue()), {}, sheet.dots(3), y, sheet.dots(190), height,
            HorAlignment::Left, VerAlignment::Top, 0, 0, false, false);
        sheet.canvas.drawText(u"Liberation 0123456789 gjyq"_s, u"Liberation Sans"_s, u"ttf"_s, QString(),
            sheet.dots(size.fontValue()), {}, sheet.dots(195), y, sheet.dots(70), height, HorAlignment::Left,
            VerAlignment::Top, 0, 0, false, false);
        // The gap is 2 dots, not millimetres, and so gets narrower on paper as the resolution
        // rises.
        y += height + 2;
    }
    y += sheet.dots(3);
}

void drawFitting(Sheet &sheet, double &y)
{
    struct Fit
    {
        const char16_t *name;
        const char16_t *text;
        double fontMm;
        double widthMm;
        double heightMm;
        bool wrap;
        // Both spacings go to drawText as they stand, while the sizes above are first converted
        // from millimetres.
        double charSpace;
        double lineSpace;
    };
    const Fit fits[] = {
        { u"squeezed, no wrap", u"一行很长的文字 A long single line of text", 3.5, 40, 6, false, 0, 0 },
        { u"wrapped", u"一行很长的文字 A long single line of text", 3.5, 40, 12, true, 0, 0 },
        { u"shrunk to fit", u"放不下的大字 Too big", 8, 40, 6, true, 0, 0 },
        { u"character space 3", u"间距 Spacing", 3.5, 40, 6, false, 3, 0 },
        { u"line space 6, wrapped", u"第一行 line one 第二行 line two", 3.5, 40, 14, true, 0, 6 },
        { u"empty text", u"", 3.5, 40, 6, false, 0, 0 },
    };
    double x = sheet.dots(3);
    for (const Fit &fit : fits) {
        sheet.label(QString::fromUtf16(fit.name), x, y);
        sheet.frame(x, y + sheet.dots(3.5), sheet.dots(fit.widthMm), sheet.dots(fit.heightMm));
        sheet.canvas.drawText(QString::fromUtf16(fit.text), fontName, u"ttf"_s, QString(), sheet.dots(fit.fontMm), {},
            x, y + sheet.dots(3.5), sheet.dots(fit.widthMm), sheet.dots(fit.heightMm), HorAlignment::Left,
            VerAlignment::Top, fit.charSpace, fit.lineSpace, fit.wrap, false);
        x += sheet.dots(fit.widthMm + 4);
    }
    // Room for the tallest box: 3.5 mm of caption and 14 mm of box leave 2.5 mm free. A box higher
    // than 16.5 mm would run into the next block.
    y += sheet.dots(20);
}

bool drawTexts(const QString &folder, int dpi)
{
    // The alignments take 80 mm, the styles 42 and the fitting row 20, so with the margin the
    // sizes start at 145 mm and have 115 mm left.
    Sheet sheet(200, 260, dpi);
    double y = sheet.dots(3);
    drawAlignments(sheet, y);
    drawStyles(sheet, y);
    drawFitting(sheet, y);
    drawSizes(sheet, y);
    return writeSheet(sheet, folder, u"text-%1"_s.arg(dpi));
}

bool drawShapes(const QString &folder, int dpi)
{
    Sheet sheet(120, 60, dpi);
    PtBitmapHelper &canvas = sheet.canvas;
    // In the calls below, a number times d is in millimetres and a bare one in dots, so the line
    // thicknesses stay the same dot count at every resolution.
    const double d = sheet.scale;
    canvas.drawLineWithX(3 * d, 3 * d, 50 * d, 1);
    canvas.drawLineWithX(3 * d, 5 * d, 50 * d, 2);
    canvas.drawLineWithX(3 * d, 7 * d, 50 * d, 3);
    // The last two arguments are width and height, so an upright line is just a narrow, tall one.
    canvas.drawLineWithX(56 * d, 3 * d, 4, 20 * d);
    canvas.drawDashLineWithX(3 * d, 10 * d, 50 * d, 2, 6);
    // Red shows in the dots picture how the one-bit rule decides for a coloured pixel.
    canvas.drawDashLineWithX(3 * d, 12 * d, 50 * d, 2, 0, Qt::red);
    canvas.drawDashLineWithX(62 * d, 3 * d, 3, 20 * d, 8);
    canvas.drawRectangleWithX(3 * d, 16 * d, 20 * d, 12 * d, 1, false, Qt::black);
    canvas.drawRectangleWithX(26 * d, 16 * d, 20 * d, 12 * d, 4, false, Qt::black);
    canvas.drawRectangleWithX(49 * d, 16 * d, 10 * d, 12 * d, 2, true, Qt::black);
    canvas.drawRoundRectangleWithX(3 * d, 31 * d, 20 * d, 12 * d, 2, 2 * d, false);
    canvas.drawRoundRectangleWithX(26 * d, 31 * d, 20 * d, 12 * d, 1, 4 * d, true);
    canvas.drawEllipseWithX(49 * d, 31 * d, 25 * d, 12 * d, 2, false);
    // A circle in a box that is not square, to be compared with the square one below.
    canvas.drawCircleWithX(77 * d, 31 * d, 20 * d, 12 * d, 3, false);
    canvas.drawCircleWithX(77 * d, 45 * d, 12 * d, 12 * d, 1, true);
    // Twice as wide as high, half black and half white, and drawn into square frames: the two
    // calls differ only in place and in the last flag, so the frames show what the flag does to a
    // picture of another shape.
    QImage picture(40, 20, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so the picture is finished before
    // the canvas reads it.
    QPainter(&picture).fillRect(QRect(0, 0, 20, 20), Qt::black);
    sheet.frame(100 * d, 3 * d, 15 * d, 15 * d);
    canvas.drawImage(picture, int(100 * d), int(3 * d), int(15 * d), int(15 * d), false);
    sheet.frame(100 * d, 21 * d, 15 * d, 15 * d);
    canvas.drawImage(picture, int(100 * d), int(21 * d), int(15 * d), int(15 * d), true);
    return writeSheet(sheet, folder, u"shapes-%1"_s.arg(dpi));
}

} // namespace

// Returns 0 only when every sheet was written, and 1 for wrong arguments, an unusable folder or
// resolution, or any failed sheet, so a script can rely on the exit code.
int main(int argc, char *argv[])
{
    // Has to come before the application object, which picks its platform when it is constructed.
    // A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(u"folder"_s, u"where the sheets go"_s);
    parser.addOption({ u"dpi"_s, u"the printer's resolution"_s, u"dpi"_s, u"203"_s });
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fputs("usage: drawing-sheet OUTDIR [--dpi DPI]\n", stderr);
        return 1;
    }
    const QString folder = parser.positionalArguments().first();
    // toInt gives 0 for text that is not a number, so the check for dpi <= 0 below catches that as
    // well.
    const int dpi = parser.value(u"dpi"_s).toInt();
    if (!QDir().mkpath(folder) || dpi <= 0) {
        std::fputs("cannot use that folder or resolution\n", stderr);
        return 1;
    }
    // Every sheet is drawn, whichever fails.
    bool written = drawCodes(folder, dpi);
    // The call stands to the left of &&; the other way round, an earlier failure would skip the
    // drawing.
    written = drawQRCodes(folder, dpi) && written;
    written = drawTexts(folder, dpi) && written;
    written = drawShapes(folder, dpi) && written;
    return written ? 0 : 1;
}
