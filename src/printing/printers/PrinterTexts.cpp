/*
 * Turns raw printer values into display texts, using fixed tables for codes and signal levels and
 * arithmetic for lengths and battery charge. Translated formats are filled by withValues(), which
 * inserts texts that are already formatted, so rounding and precision are settled before the call.
 * Apart from constant tables and a compiled expression nothing is kept between calls.
 */
#include "printing/printers/PrinterTexts.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/StringFloat.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

struct MotorMode
{
    int code;
    QString key;
};

// Holds untranslated keys; motorModeText() looks each up when called, so building the table needs
// no language lookup.
const MotorMode motorModes[] = {
    { 0, u"自动模式"_s },
    { 12, u"经济模式"_s },
    { 22, u"最大动力"_s },
    { 116, u"最小声音"_s },
};

struct SignalStep
{
    // The weakest signal that still shows the picture.
    int fromRSSI;
    QString image;
};

// Must run from strongest to weakest, since signalImageName() takes the first step that is met. A
// signal of -70 misses -45 and -60, meets -75 and gives "printer_3"; below -105 no step is met.
const SignalStep signalSteps[] = {
    { -45, u"printer_5"_s },
    { -60, u"printer_4"_s },
    { -75, u"printer_3"_s },
    { -90, u"printer_2"_s },
    { -105, u"printer_1"_s },
};

} // namespace

namespace Ks {

QStringList printDarknessTexts()
{
    // The position in the list is the darkness value itself, so the order and the count of 16
    // entries must stay.
    return { text(u"随打印机设置"_s), text(u"1（最淡）"_s), u"2"_s, u"3"_s, text(u"4（较淡）"_s), u"5"_s,
        text(u"6（正常）"_s), u"7"_s, u"8"_s, u"9"_s, text(u"10（较浓）"_s), u"11"_s, u"12"_s, u"13"_s, u"14"_s,
        text(u"15（最浓）"_s) };
}

QStringList printSpeedTexts()
{
    return { text(u"随打印机设置"_s), text(u"1（最慢）"_s), text(u"2（较慢）"_s), text(u"3（正常）"_s),
        text(u"4（较快）"_s), text(u"5（最快）"_s) };
}

QString textAt(const QStringList &texts, int index)
{
    return index >= 0 && index < texts.size() ? texts.at(index) : QString();
}

QString motorModeText(int mode)
{
    for (const auto &entry : motorModes) {
        if (entry.code == mode)
            return text(entry.key);
    }
    return QString::number(mode);
}

QList<int> powerOffChoices()
{
    return { 5, 10, 15, 30, 60, 120, 240, 480 };
}

QString powerOffText(int minutes)
{
    if (minutes < 60)
        return withValues(text(u"%d 分钟"_s), { QString::number(minutes) });
    // Integer division drops the rest: 90 minutes would read as 1 hour.
    return withValues(text(u"%d 小时"_s), { QString::number(minutes / 60) });
}

QString printerNameText(const QString &name)
{
    return name.isEmpty() ? text(u"未知打印机"_s) : name;
}

QString printWidthText(int width, int dpi)
{
    // Adding 0.1 before truncating lifts a width just short of a whole millimetre: 383 dots at 203
    // dpi are about 47.92 mm and show as 48. A resolution of 0 or less counts as 1, which avoids
    // dividing by zero.
    const int millimetres = int(width * 25.4 / std::max(dpi, 1) + 0.1);
    return withValues(text(u"%d 点，%d mm"_s), { QString::number(width), QString::number(millimetres) });
}

QString lengthOfLines(int lines, int dpi)
{
    // Truncated to whole millimetres: 100000 lines at 203 dpi give 12512, shown as "12.512 m".
    const auto millimetres = qint64(float(lines) * 25.4f / float(std::max(dpi, 1)));
    // Pads the decimals to three digits; without it 12005 mm would read "12.5 m" instead of
    // "12.005 m".
    const auto padded = [](qint64 value) { return u"%1"_s.arg(value, 3, 10, QChar(u'0')); };
    if (millimetres < 1000)
        return u"%1 mm"_s.arg(millimetres, 3);
    if (millimetres < 1000000)
        return u"%1.%2 m"_s.arg(millimetres / 1000).arg(padded(millimetres % 1000));
    return u"%1.%2 km"_s.arg(millimetres / 1000000).arg(padded(millimetres / 1000 % 1000));
}

QString batteryText(double volts)
{
    const QString voltage = Qx::stringWithFixed(volts, 2);
    if (volts <= 7.4)
        return u"%1 V  0 %"_s.arg(voltage);
    if (volts >= 8.2)
        return u"%1 V  100 %"_s.arg(voltage);
    // Linear over the 0.8 V between the two bounds: 7.8 V gives 50 %.
    return u"%1 V  %2 %"_s.arg(voltage, Qx::stringWithFixed((volts - 7.4) / 0.8 * 100, 0));
}

QString mcuText(const QString &mcu)
{
    // With an odd length the second line gets the extra character: five split into two and three.
    const qsizetype half = mcu.size() / 2;
    return mcu.left(half) + u'\n' + mcu.mid(half);
}

QString wordsOnLines(const QString &words)
{
    return words.split(u' ', Qt::SkipEmptyParts).join(u'\n');
}

QString gapLengthText(double millimetres)
{
    // withValues() ignores the precision in "%.2f", so the two decimals have to be made here.
    return withValues(text(u"%.2f 毫米"_s), { Qx::stringWithFixed(millimetres, 2) });
}

QString signalImageName(int RSSI)
{
    for (const auto &step : signalSteps) {
        if (RSSI >= step.fromRSSI)
            return step.image;
    }
    return u"printer_0"_s;
}

QString withValues(const QString &format, const QStringList &values)
{
    // A space counts as a flag, so "% d" is a conversion as well; a literal percent sign in a
    // format has to be doubled.
    static const QRegularExpression conversion(
        u"%(?:%|[-+ 0#]*\\d*(?:\\.\\d*)?(?:hh|h|ll|l|q|L|z)?[@diuxXoOfFeEgGsScCp])"_s);
    QString filled;
    qsizetype from = 0;
    qsizetype next = 0;
    // Matches are sought in the format only, so a percent sign inside an inserted value stays as
    // it is. A conversion with no value left vanishes, and surplus values are ignored.
    for (const auto &match : conversion.globalMatch(format)) {
        filled += format.mid(from, match.capturedStart() - from);
        if (match.captured() == u"%%"_s)
            filled += u'%';
        else if (next < values.size())
            filled += values.at(next++);
        from = match.capturedEnd();
    }
    return filled + format.mid(from);
}

} // namespace Ks
