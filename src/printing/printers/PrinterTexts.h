#pragma once

#include <QString>
#include <QStringList>

// What the printer pages show for a printer's values, in the app's language: plain functions, so that the
// pages only place them.
namespace Ks {

// The texts of darkness 0 (the printer's own setting) to 15 and of speed 0 to 5.
QStringList printDarknessTexts();
QStringList printSpeedTexts();
// The text of the index, empty beyond the list.
QString textAt(const QStringList &texts, int index);

// The name of a motor mode code, the number for an unknown code.
QString motorModeText(int mode);
// The power-off choices, in minutes, in the order the picker offers them.
QList<int> powerOffChoices();
// Minutes below an hour, else whole hours (truncated).
QString powerOffText(int minutes);

QString printerNameText(const QString &name);
// The head width in dots and in whole millimetres at the resolution.
QString printWidthText(int width, int dpi);
// The length of so many dot lines at the resolution: millimetres, metres or kilometres.
QString lengthOfLines(int lines, int dpi);
// The voltage and the charge it stands for: none at 7.4 V or less, all from 8.2 V on.
QString batteryText(double volts);
// The MCU identifier on two lines, split at half its length.
QString mcuText(const QString &mcu);
// Words one to a line, as a narrow row has room for.
QString wordsOnLines(const QString &words);
// The gap length as the row shows it.
QString gapLengthText(double millimetres);

// The signal picture of a Bluetooth printer: "printer_0" (weakest) to "printer_5".
QString signalImageName(int RSSI);

// The format (a text of the table or a plain one) with its printf-like conversions (%d, %.2f, %@ ...)
// replaced, in order, by the given texts; "%%" becomes "%".
QString withValues(const QString &format, const QStringList &values);

} // namespace Ks
