#pragma once

#include <QByteArray>

// The packets that change a printer's own settings: 1F, the command byte, the data length, the data and the
// closing byte 88. Plain functions of the value, written by the printer detail page through the facade.
namespace Ks {

// Darkness 1 to 15 and speed 1 to 5 as the user counts them; the printer counts from 0.
QByteArray printDarknessCommand(int darkness);
QByteArray printSpeedCommand(int speed);
// 0 continuous, 1 holed, 2 gapped, 3 black mark.
QByteArray gapTypeCommand(int gapType);
// The gap in hundredths of a millimetre.
QByteArray gapLengthCommand(int hundredths);
QByteArray autoOutPageCommand(bool on);
QByteArray hintVoiceCommand(bool on);
QByteArray motorModeCommand(int mode);
QByteArray powerOffCommand(int minutes);

// The gap length that the gap dialog's text stands for, in millimetres within 0 and 30: a decimal point or
// comma, text that is not a number reads 0. `clamped` tells whether a bound took the place of the number.
double gapLengthFromText(const QString &text, bool *clamped);
// The millimetres in whole hundredths, as the printer takes them.
int gapLengthHundredths(double millimetres);

} // namespace Ks
