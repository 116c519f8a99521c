#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

#include <optional>

// Turns one page image into the packets that print it: page start, geometry and paper settings, every bitmap
// line, page end. Lines are trimmed of blank bytes, runs of equal lines go once with a repeat count, blank
// lines go as feeds, and every printed line after the first goes in the smallest of the forms the printer
// takes: its bytes, run-length codes of the line, or run-length codes of its difference from the line before.
//
// A pure function of its arguments, so that the print loop can pack pages on a worker thread while the
// engine sends the one before; the packer object is private to one call.
class BitmapPackage
{
public:
    // What a page is packed for. Darkness, speed or a gap type of 0 leave the printer's own setting alone.
    struct Settings
    {
        // The printer's head width in dots; dots beyond it are cut off, and with 0 every line is blank.
        int printerWidth = 0;
        // The printer's software flags: bit 0x10 allows run-length lines, bit 0x40 XOR run-length lines.
        int softwareFlags = 0;
        // The run-length forms are used at all.
        bool supportSuper = true;
        // 0 continuous, 1 holes, 2 gaps, 3 black marks.
        int gapType = 0;
        // Hundredths of a millimetre.
        int gapLength = 0;
        int printDarkness = 0;
        int printSpeed = 0;
        // Pixels of the image for each dot: the page is the image's size divided by it.
        int times = 1;
    };

    // The page packet list. A pixel is a black dot when it is not transparent and its luminance is at most
    // 128 of 255.
    static QList<QByteArray> arrayWithImage(const QImage &image, const Settings &settings);
    // That rule for one pixel, read as its bytes stand (premultiplied for a premultiplied image).
    static bool isPrintedDot(QRgb pixel);

    static QByteArray pageStartData();
    static QByteArray pageEndData();
    static QByteArray pageWidthData(int widthInDots);
    static QByteArray pageHeightData(int lines);
    static QByteArray settingGapTypeData(int gapType);
    static QByteArray settingGapLengthData(int gapLength);
    // The arguments count from 0: darkness - 1, speed - 1.
    static QByteArray settingStrengthData(int value);
    static QByteArray settingSpeedData(int value);

private:
    enum class LineAction { Idle, CountingBlank, HoldingLine };
    struct RunCodes;

    explicit BitmapPackage(const Settings &settings);

    void parseImage(const QImage &image, int width, int height, int times);
    void printRow(const QByteArray &line);
    void blankRow();
    void finish();
    void pushPrint();
    void pushFirstPrint(int leadingZeros);
    void pushLineWithCount(int count);
    void pushRepeat(int count);
    void pushRLE(quint8 command, const RunCodes &codes);
    std::optional<RunCodes> calcRLEX(const QByteArray &line) const;
    std::optional<RunCodes> calcRLED(const QByteArray &previous, const QByteArray &line) const;

    Settings settings;
    int mByteWidth;
    LineAction mLineAction = LineAction::CountingBlank;
    int mLineCount = 0;
    QByteArray mLineData;
    QByteArray mPrevData;
    int mSumPrints = 0;
    QList<QByteArray> arrayBitmap;
};
