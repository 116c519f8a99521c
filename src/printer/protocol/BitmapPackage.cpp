#include "printer/protocol/BitmapPackage.h"

#include "printer/protocol/DataPackage.h"

#include <bit>
#include <cstring>

namespace {

// The most lines one feed, repeat or first-line packet stands for.
constexpr int maxCountInPacket = 0x4000;
// Up to this many blank lines go as one ESC J feed.
constexpr int maxShortFeed = 255;

constexpr quint8 firstLineCommand = 0x21;
constexpr quint8 blankLinesCommand = 0x22;
constexpr quint8 plainLineCommand = 0x2B;
constexpr quint8 runLengthCommand = 0x2C;
constexpr quint8 xorRunLengthCommand = 0x2D;
constexpr quint8 repeatCommand = 0x2E;

constexpr int runLengthFlag = 0x10;
constexpr int xorRunLengthFlag = 0x40;

// Run lengths by the four index bits of a run-length code.
constexpr int runLengths[16] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24, 36, 48, 120 };

QByteArray bytes(std::initializer_list<quint8> values)
{
    QByteArray data;
    for (const quint8 value : values)
        data.append(char(value));
    return data;
}

// A number in the packet forms of one byte, two bytes with the marker bits 0xC0, or three bytes.
QByteArray settingNumber(quint8 command, int value)
{
    if (value < 0xC0)
        return DataPackage::shortPacket(command, bytes({ quint8(value) }));
    if (value < 0x4000)
        return DataPackage::shortPacket(command, bytes({ quint8(0xC0 | (value >> 8)), quint8(value & 0xFF) }));
    return DataPackage::shortPacket(
        command, bytes({ quint8(0xC0 | (value >> 16)), quint8((value >> 8) & 0xFF), quint8(value & 0xFF) }));
}

// A line packet without length and checksum: start, command, then the parts.
QByteArray linePacket(quint8 command, std::initializer_list<QByteArrayView> parts)
{
    QByteArray packet = bytes({ 0x1F, command });
    for (const QByteArrayView part : parts)
        packet.append(part);
    return packet;
}

int leadingZeroBytes(const QByteArray &line)
{
    int count = 0;
    while (count < line.size() && line.at(count) == 0)
        ++count;
    return count;
}

// The index of the longest run length that fits in run (at least 1).
int longestRunIndex(int run)
{
    if (run <= 12)
        return run - 1;
    if (run < 24)
        return 11;
    if (run < 36)
        return 12;
    if (run < 48)
        return 13;
    return run < 120 ? 14 : 15;
}

// Dots [from, to) of a line, most significant bit first.
void setDots(char *dots, int from, int to)
{
    while (from < to && from % 8 != 0) {
        dots[from / 8] = char(quint8(dots[from / 8]) | (0x80 >> (from % 8)));
        ++from;
    }
    for (; from + 8 <= to; from += 8)
        dots[from / 8] = char(0xFF);
    for (; from < to; ++from)
        dots[from / 8] = char(quint8(dots[from / 8]) | (0x80 >> (from % 8)));
}

QByteArray ebv(int value)
{
    return DataPackage::ebv(quint16(value));
}

} // namespace

// Five-bit run codes, packed most significant bit first. The coding gives up once it would take more bits
// than the line itself.
struct BitmapPackage::RunCodes
{
    int maxBits;
    QByteArray packed;
    int count = 0;

    [[nodiscard]] bool appendRLEData(bool black, int run)
    {
        while (run > 0) {
            const int index = longestRunIndex(run);
            run -= runLengths[index];
            if (5 * (count + 1) > maxBits)
                return false;
            pushCode(quint8((black ? 0x10 : 0) | index));
        }
        return true;
    }

    // A code covers at most two bytes: the five bits are laid into a 16-bit window at their position.
    void pushCode(quint8 code)
    {
        const int position = 5 * count;
        const int lastByte = (position + 4) / 8;
        while (packed.size() <= lastByte)
            packed.append('\0');
        const auto window = quint16(code << (11 - position % 8));
        char *data = packed.data();
        data[position / 8] = char(quint8(data[position / 8]) | (window >> 8));
        if (lastByte > position / 8)
            data[lastByte] = char(quint8(data[lastByte]) | (window & 0xFF));
        ++count;
    }

    // The packet size in bytes.
    int cost() const { return 3 + (count > 191 ? 1 : 0) + int(packed.size()); }
};

BitmapPackage::BitmapPackage(const Settings &settings)
    : settings(settings)
    , mByteWidth((std::max(0, settings.printerWidth) + 7) / 8)
{ }

QList<QByteArray> BitmapPackage::arrayWithImage(const QImage &image, const Settings &settings)
{
    BitmapPackage packer(settings);
    const int times = std::max(1, settings.times);
    const int width = image.width() / times;
    const int height = image.height() / times;
    packer.arrayBitmap
        = { pageStartData(), pageWidthData(width), pageHeightData(height), settingGapTypeData(settings.gapType) };
    if (settings.gapType != 0)
        packer.arrayBitmap.append(settingGapLengthData(settings.gapLength));
    if (settings.printDarkness != 0)
        packer.arrayBitmap.append(settingStrengthData(settings.printDarkness - 1));
    if (settings.printSpeed != 0)
        packer.arrayBitmap.append(settingSpeedData(settings.printSpeed - 1));
    packer.parseImage(image, width, height, times);
    packer.finish();
    packer.arrayBitmap.append(pageEndData());
    return packer.arrayBitmap;
}

QByteArray BitmapPackage::pageStartData()
{
    return DataPackage::shortPacket(0x20);
}

QByteArray BitmapPackage::pageEndData()
{
    return DataPackage::shortPacket(0x28);
}

QByteArray BitmapPackage::pageWidthData(int widthInDots)
{
    const int lineBytes = (widthInDots + 7) / 8;
    if (lineBytes < 0xC0)
        return DataPackage::shortPacket(0x27, bytes({ quint8(lineBytes) }));
    return DataPackage::shortPacket(0x27, bytes({ quint8(0xC0 | (lineBytes >> 8)), quint8(lineBytes & 0xFF) }));
}

QByteArray BitmapPackage::pageHeightData(int lines)
{
    return settingNumber(0x26, lines);
}

QByteArray BitmapPackage::settingGapTypeData(int gapType)
{
    return DataPackage::shortPacket(0x42, bytes({ quint8(gapType) }));
}

QByteArray BitmapPackage::settingGapLengthData(int gapLength)
{
    return settingNumber(0x45, gapLength);
}

QByteArray BitmapPackage::settingStrengthData(int value)
{
    return DataPackage::shortPacket(0x43, bytes({ quint8(value) }));
}

QByteArray BitmapPackage::settingSpeedData(int value)
{
    return DataPackage::shortPacket(0x44, bytes({ quint8(value) }));
}

// Dot x of line y is the pixel at (x, y) times the image's pixels per dot.
bool BitmapPackage::isPrintedDot(QRgb pixel)
{
    const int luminance = (19661 * qRed(pixel) + 38666 * qGreen(pixel) + 7209 * qBlue(pixel)) >> 16;
    return qAlpha(pixel) != 0 && luminance <= 128;
}

void BitmapPackage::parseImage(const QImage &image, int width, int height, int times)
{
    const bool readable = image.format() == QImage::Format_ARGB32
        || image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32;
    const QImage pixels = readable ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray line((width + 7) / 8, '\0');
    const size_t rowBytes = size_t(width) * size_t(times) * sizeof(QRgb);
    const QRgb *above = nullptr;
    // A page is mostly runs of one colour: each run of equal pixels is weighed once and set a byte at a time.
    // Bars, code modules and blank space repeat whole rows, and a row like the one above has its dots.
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y * times));
        const bool repeated = above && std::memcmp(row, above, rowBytes) == 0;
        above = row;
        if (repeated) {
            printRow(line);
            continue;
        }
        line.fill('\0');
        char *dots = line.data();
        for (int x = 0; x < width;) {
            const QRgb pixel = row[qsizetype(x) * times];
            int end = x + 1;
            while (end < width && row[qsizetype(end) * times] == pixel)
                ++end;
            if (isPrintedDot(pixel))
                setDots(dots, x, end);
            x = end;
        }
        printRow(line);
    }
}

void BitmapPackage::printRow(const QByteArray &line)
{
    if (mLineAction == LineAction::Idle)
        return;
    qsizetype length = std::min<qsizetype>(line.size(), mByteWidth);
    while (length > 0 && line.at(length - 1) == 0)
        --length;
    if (length == 0) {
        blankRow();
        return;
    }
    const QByteArrayView trimmed(line.constData(), length);
    if (mLineAction == LineAction::HoldingLine) {
        if (trimmed == QByteArrayView(mLineData)) {
            ++mLineCount;
            return;
        }
        pushPrint();
    } else {
        pushLineWithCount(mLineCount);
    }
    mPrevData = mLineData;
    mLineData = trimmed.toByteArray();
    mLineCount = 1;
    mLineAction = LineAction::HoldingLine;
}

void BitmapPackage::blankRow()
{
    if (mLineAction == LineAction::CountingBlank) {
        ++mLineCount;
        return;
    }
    pushPrint();
    mLineData.clear();
    mLineCount = 1;
    mLineAction = LineAction::CountingBlank;
}

void BitmapPackage::finish()
{
    if (mLineAction == LineAction::HoldingLine)
        pushPrint();
    else if (mLineAction == LineAction::CountingBlank)
        pushLineWithCount(mLineCount);
    mLineAction = LineAction::Idle;
}

void BitmapPackage::pushPrint()
{
    const int zeros = leadingZeroBytes(mLineData);
    if (mSumPrints == 0) {
        pushFirstPrint(zeros);
        mSumPrints += mLineCount;
        return;
    }
    const int length = int(mLineData.size()) - zeros;
    const int plainCost = length + 4 + (length > 191 ? 1 : 0) + (zeros > 191 ? 1 : 0);
    const int notCoded = mByteWidth + 100;
    const bool ownAllowed = settings.supportSuper && (settings.softwareFlags & runLengthFlag);
    const bool xorAllowed = settings.supportSuper && (settings.softwareFlags & xorRunLengthFlag);
    const std::optional<RunCodes> own = ownAllowed ? calcRLEX(mLineData) : std::nullopt;
    const std::optional<RunCodes> difference = xorAllowed ? calcRLED(mPrevData, mLineData) : std::nullopt;
    const int ownCost = own ? own->cost() : notCoded;
    const int differenceCost = difference ? difference->cost() : notCoded;
    if (own && ownCost <= differenceCost && ownCost < plainCost)
        pushRLE(runLengthCommand, *own);
    else if (difference && differenceCost < plainCost)
        pushRLE(xorRunLengthCommand, *difference);
    else
        arrayBitmap.append(linePacket(plainLineCommand, { ebv(zeros), ebv(length), mLineData.sliced(zeros) }));
    pushRepeat(mLineCount - 1);
    mSumPrints += mLineCount;
}

// The first printed line of a page is always framed, and carries its own repeat count.
void BitmapPackage::pushFirstPrint(int leadingZeros)
{
    for (int left = mLineCount; left > 0; left -= maxCountInPacket) {
        const int occurrences = std::min(left, maxCountInPacket);
        const QByteArray payload = ebv(occurrences - 1) + ebv(leadingZeros) + mLineData.sliced(leadingZeros);
        arrayBitmap.append(DataPackage(firstLineCommand, payload).toData());
    }
}

void BitmapPackage::pushLineWithCount(int count)
{
    for (; count > maxCountInPacket - 1; count -= maxCountInPacket)
        arrayBitmap.append(DataPackage(blankLinesCommand, maxCountInPacket - 1, true).toData());
    if (count > maxShortFeed)
        arrayBitmap.append(DataPackage(blankLinesCommand, quint16(count - 1), true).toData());
    else if (count > 0)
        arrayBitmap.append(bytes({ 0x1B, 0x4A, quint8(count) }));
}

void BitmapPackage::pushRepeat(int count)
{
    for (; count > maxCountInPacket - 1; count -= maxCountInPacket)
        arrayBitmap.append(linePacket(repeatCommand, { ebv(maxCountInPacket - 1) }));
    if (count > 0)
        arrayBitmap.append(linePacket(repeatCommand, { ebv(count - 1) }));
}

void BitmapPackage::pushRLE(quint8 command, const RunCodes &codes)
{
    arrayBitmap.append(linePacket(command, { ebv(codes.count), codes.packed }));
}

// Runs alternate from a run of blank dots; the blank dots after the last black one are implied.
std::optional<BitmapPackage::RunCodes> BitmapPackage::calcRLEX(const QByteArray &line) const
{
    RunCodes codes { 8 * mByteWidth, {} };
    bool black = false;
    int run = 0;
    for (const char byte : line) {
        // The dots of the byte still to count stand in its high bits; a byte is taken a run at a time.
        auto value = quint8(byte);
        int bits = 8;
        while (bits > 0) {
            const auto changed = quint8(black ? ~value : value);
            const int same = std::countl_zero(changed);
            if (same >= bits) {
                run += bits;
                break;
            }
            run += same;
            if (!codes.appendRLEData(black, run))
                return std::nullopt;
            black = !black;
            run = 0;
            value = quint8(value << same);
            bits -= same;
        }
    }
    if (black && !codes.appendRLEData(true, run))
        return std::nullopt;
    return codes;
}

// The codes of the dots that differ from the previous printed line; beyond the shorter line the longer one's
// dots differ as they are.
std::optional<BitmapPackage::RunCodes> BitmapPackage::calcRLED(const QByteArray &previous, const QByteArray &line) const
{
    QByteArray difference = line.size() >= previous.size() ? line : previous;
    const QByteArray &other = line.size() >= previous.size() ? previous : line;
    for (qsizetype index = 0; index < other.size(); ++index)
        difference[index] = char(difference.at(index) ^ other.at(index));
    return calcRLEX(difference);
}
