#include "printing/printers/PrinterCommands.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cmath>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

enum Command : char {
    gapTypeByte = 0x42,
    darknessByte = 0x43,
    speedByte = 0x44,
    gapLengthByte = 0x45,
    motorModeByte = 0x47,
    powerOffByte = 0x48,
    generalFlagsByte = 0x4D,
};

enum Flag : char {
    autoOutPageFlag = 0x04,
    // Set, it silences the prompt tone.
    hintVoiceOffFlag = 0x08,
};

constexpr double longestGap = 30;

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

QByteArray packet(char command, const QByteArray &data)
{
    QByteArray bytes;
    bytes.append(char(0x1F)).append(command).append(char(data.size())).append(data).append(char(0x88));
    return bytes;
}

// Values of one to three bytes: below 192 one byte; above, the first byte carries C0 and the high bits.
QByteArray variableLength(int value)
{
    if (value < 192)
        return QByteArray(1, char(value));
    if (value < 0x4000)
        return bytesOf({ (value >> 8) | 0xC0, value & 0xFF });
    return bytesOf({ (value >> 16) | 0xC0, (value >> 8) & 0xFF, value & 0xFF });
}

// The operation byte 01 sets the mask's bits, 00 clears them.
QByteArray generalFlags(bool set, char mask)
{
    return packet(generalFlagsByte, bytesOf({ set ? 1 : 0, 0, 0, mask, 0 }));
}

} // namespace

namespace Ks {

QByteArray printDarknessCommand(int darkness)
{
    return packet(darknessByte, QByteArray(1, char(darkness - 1)));
}

QByteArray printSpeedCommand(int speed)
{
    return packet(speedByte, QByteArray(1, char(speed - 1)));
}

QByteArray gapTypeCommand(int gapType)
{
    return packet(gapTypeByte, QByteArray(1, char(gapType)));
}

QByteArray gapLengthCommand(int hundredths)
{
    return packet(gapLengthByte, variableLength(std::max(hundredths, 0)));
}

QByteArray autoOutPageCommand(bool on)
{
    return generalFlags(on, autoOutPageFlag);
}

QByteArray hintVoiceCommand(bool on)
{
    return generalFlags(!on, hintVoiceOffFlag);
}

QByteArray motorModeCommand(int mode)
{
    return packet(motorModeByte, QByteArray(1, char(mode)));
}

QByteArray powerOffCommand(int minutes)
{
    return packet(powerOffByte, variableLength(std::max(minutes, 0)));
}

double gapLengthFromText(const QString &text, bool *clamped)
{
    // The leading number, as the dialog's field takes it; whatever follows is ignored.
    static const QRegularExpression number(uR"(^\s*[-+]?(\d+([.,]\d*)?|[.,]\d+))"_s);
    const QRegularExpressionMatch match = number.match(text);
    double value = match.hasMatch() ? match.captured().trimmed().replace(u',', u'.').toDouble() : 0;
    if (!std::isfinite(value))
        value = 0;
    const double bounded = std::clamp(value, 0.0, longestGap);
    if (clamped)
        *clamped = bounded != value;
    return bounded;
}

int gapLengthHundredths(double millimetres)
{
    // Truncated, but not below what the text said: 0.29 is 0.28999... in binary.
    return int(std::floor(millimetres * 100 + 1e-6));
}

} // namespace Ks
