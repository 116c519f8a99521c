#pragma once

#include "printer/barcode/EncodeMode.h"
#include "printer/barcode/QxBarcode.h"
#include "printer/drawing/PtStyledText.h"
#include "printer/drawing/PtTextInkCache.h"
#include "printer/drawing/PtTextStyle.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QPen;
class QPointF;
class PtTextLayout;

// The drawing surface of a label: text, lines, shapes, pictures, barcodes and QR codes at positions in printer
// dots, either into a page image of its own (an image canvas: one pixel for each dot, whatever the monitor,
// for printing, print history and previews) or into a painter that draws a view (a screen canvas, whose
// painter maps dots to the screen). An image canvas then gives the page as drawn, or as the printer takes it:
// turned by the print orientation, shifted by the print offsets and cut to the head width.
//
// Each label owns two canvases, one for images and one for its view. A canvas is used by one thread at a
// time; every start of an image canvas is followed by previewImage() or printedImage(), which close the page.
// Bars and QR modules are drawn without antialiasing, a whole number of dots each; text on an image canvas is
// set antialiased and then made one-bit, so that what prints is what the page shows.
class PtBitmapHelper
{
public:
    // The head width in dots of the current printer: 384 when the printer reported none, 0 when there is no
    // current printer. The printer facade installs it.
    using PrinterWidthProvider = std::function<int()>;
    static void setPrinterWidthProvider(PrinterWidthProvider provider);

    // With usingOldFont a text shrinks as soon as it is taller than its box, otherwise once it is more than
    // one dot taller (labels of file versions below 1.2 use the stricter rule).
    explicit PtBitmapHelper(bool usingOldFont = false);
    ~PtBitmapHelper();
    PtBitmapHelper(const PtBitmapHelper &) = delete;
    PtBitmapHelper &operator=(const PtBitmapHelper &) = delete;

    // Half a pixel of the page image in dots: lines of odd whole widths move by it so that they cover whole
    // dots, and the digits of UPC and EAN keep it clear of the guard bars.
    static double lineAdjustOffset();

    // A screen canvas drawing through the painter, which is scaled by scale in both directions.
    void startDrawLabelWithScale(QPainter *painter, double scale, int dpi);
    // An image canvas: width, height and offsets in millimetres, each times the dot scale and truncated;
    // orientation 0, 90, 180 or 270. The page is filled white.
    void startDrawLabelWithWidth(
        double width, double height, double horOffset, double verOffset, int orientation, int dpi);
    // The page as drawn (Format_ARGB32_Premultiplied, 72 dpi so that a point is a dot); closes it. Null
    // unless an image canvas is open.
    [[nodiscard]] QImage previewImage();
    // The page for the current printer (setPrinterWidthProvider()); closes it. Null unless an image canvas is
    // open, or when the cut page has no width.
    [[nodiscard]] QImage printedImage();
    // The same for a head printerWidth dots wide: the page turned by the orientation (90 a quarter turn
    // clockwise); then, when it is wider than the head plus the horizontal offset, shifted right by the offset
    // and cut to the head width, otherwise trimmed by the offset at the right (kept as it stands); the vertical
    // offset adds blank rows at the top (or removes them). Transparent where the page does not reach.
    [[nodiscard]] QImage printedImage(int printerWidth);
    // Where drawing goes, for callers that draw directly; null while no canvas is started.
    QPainter *context() const { return painter; }

    double dpiScale() const { return scale; }
    int labelWidth() const { return pageWidth; }
    int labelHeight() const { return pageHeight; }
    int horOffset() const { return horizontalOffset; }
    int verOffset() const { return verticalOffset; }
    int printOrientation() const { return pageOrientation; }
    bool isCreateImage() const { return creatingImage; }
    bool usingOldFont() const { return oldFont; }

    // A text box at (x, y) of width x height dots with the font (a family, or a file fontDire/fontName.
    // fontExtension) at fontHeight dots. Without isAutoReturn the text stays on its lines and is squeezed
    // to the box width when longer; a text taller than its box steps down the font-size table until it fits
    // (or reaches the smallest size, and overflows). The colour shows on a screen canvas, where a missing
    // font shows red with a warning mark; an image canvas draws black. canScale changes nothing.
    void drawText(const QString &text, const QString &fontName, const QString &fontExtension, const QString &fontDire,
        double fontHeight, Qx::FontStyles fontStyle, const QColor &fontColor, double x, double y, double width,
        double height, Qx::HorAlignment horAlignment, Qx::VerAlignment verAlignment, double charSpace, double lineSpace,
        bool isAutoReturn, bool canScale);
    void drawText(const QString &text, const QString &fontName, const QString &fontExtension, const QString &fontDire,
        double fontHeight, Qx::FontStyles fontStyle, double x, double y, double width, double height,
        Qx::HorAlignment horAlignment, Qx::VerAlignment verAlignment, double charSpace, double lineSpace,
        bool isAutoReturn, bool canScale);
    // The styled text that drawText() sets; exit, when given, tells whether the font was found.
    PtStyledText stringWithString(const QString &text, const QString &fontName, const QString &fontExtension,
        const QString &fontDire, double fontHeight, Qx::FontStyles fontStyle, double width, double height,
        Qx::HorAlignment horAlignment, Qx::VerAlignment verAlignment, double charSpace, double lineSpace,
        bool isAutoReturn, bool *exit) const;

    // A picture stretched over the box (isTile), or fitted into it with its aspect ratio and centred.
    void drawImage(const QImage &image, int x, int y, int width, int height, bool isTile);
    // A solid black line filling the band: vertical when it is narrower than high, of the band's whole width.
    void drawLineWithX(double x, double y, double width, double height);
    // Dashes and gaps dashGap long along the band, starting with a dash; a gap of 0 or less draws the solid
    // black line of drawLineWithX().
    void drawDashLineWithX(double x, double y, double width, double height, double dashGap);
    void drawDashLineWithX(double x, double y, double width, double height, double dashGap, const QColor &color);
    // The stroke lies inside the box, so that a box and a stroke of whole dots cover whole dots.
    void drawRectangleWithX(
        double x, double y, double width, double height, double lineWidth, bool isFilled, const QColor &color);
    void drawRoundRectangleWithX(
        double x, double y, double width, double height, double lineWidth, double radius, bool isFilled);
    void drawEllipseWithX(double x, double y, double width, double height, double lineWidth, bool isFilled);
    // The largest circle of the box, centred.
    void drawCircleWithX(double x, double y, double width, double height, double lineWidth, bool isFilled);

    // The bars of a module array at the largest whole number of dots a module that fits the box width, centred
    // in it (a box narrower than one dot a module takes them by nearest neighbour). For UPC-A, UPC-E, EAN-13,
    // EAN-8 and ISBN the bars of the digits end `zero` dots above the others.
    void drawBarcodeArray(
        const QxModuleArray &array, double x, double y, double width, double height, double zero, Qx::EncodeMode mode);
    // A barcode element: the text after barcodeTextWithString() encoded and drawn with its human-readable
    // text as the symbology prints it (digits under and beside the bars for UPC and EAN, one line above or
    // below for the others). minWidth is the element's minimum code width in dots: a box narrower than twice
    // that draws the symbol in exactly that width, centred. Modules are whole dots, so the bars (and the UPC
    // and EAN layouts around them) may be narrower than the box; they are centred in it. Nothing is drawn for
    // a text that cannot be encoded. minHeight is not used.
    void drawBarcodeWithText(const QString &text, const QString &fontName, const QString &fontExtension,
        const QString &fontDire, double fontHeight, Qx::FontStyles fontStyle, double x, double y, double width,
        double height, Qx::EncodeMode encodeMode, Qx::HorAlignment textHorAlignment, Qx::BarcodeTextFlag textFlag,
        bool hideStartAndStop, int minWidth, int minHeight);
    // A QR code (an empty text: "1234567890") centred in the box, of the box's smaller side; below twice
    // minWidth exactly minWidth, below 2.5 times exactly twice (minWidth 0 leaves the size). Each module is
    // a whole number of dots. eccLevel 0 L, 1 M, 2 Q, 3 H. minHeight is not used.
    void drawQRCodeWithText(const QString &text, int x, int y, int width, int height, int zoneSize, unsigned eccLevel,
        int minWidth, int minHeight);

private:
    void closePage();
    void strokeLine(const QPointF &from, const QPointF &to, double lineWidth, const QPen &pen);
    void paintShape(double lineWidth, bool isFilled, const QColor &color, const std::function<void(QPainter &)> &shape);
    // The layout's lines at most width dots wide when isAutoReturn, unbroken otherwise.
    PtTextInkCache::Ink drawTextBox(const PtTextLayout &layout, double fontSize, bool fontFound, double x, double y,
        double width, double height, Qx::VerAlignment verAlignment, bool isAutoReturn);
    void drawSingleLineBarcode(const QString &barcodeText, const QxModuleArray &modules, const QString &fontName,
        const QString &fontExtension, const QString &fontDire, double fontHeight, Qx::FontStyles fontStyle, double x,
        double y, double width, double height, Qx::EncodeMode encodeMode, Qx::HorAlignment textHorAlignment,
        Qx::BarcodeTextFlag textFlag, bool hideStartAndStop);
    void drawRetailBarcode(const QString &barcodeText, const QxModuleArray &modules, const QString &fontName,
        const QString &fontExtension, const QString &fontDire, double fontHeight, Qx::FontStyles fontStyle, double x,
        double y, double width, double height, Qx::EncodeMode encodeMode);

    double scale = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    int horizontalOffset = 0;
    int verticalOffset = 0;
    int pageOrientation = 0;
    bool creatingImage = false;
    bool oldFont = false;
    QImage page;
    std::unique_ptr<QPainter> pagePainter;
    QPainter *painter = nullptr;
    int pagesStarted = 0;
    PtTextInkCache textInks;
};
