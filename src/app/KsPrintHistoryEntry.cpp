/*
 * Parses a history file name into the settings of one printed page, words them for the history row
 * and judges when a day folder is old enough to remove. The model and the history screen both go
 * through fromFileName and test for its empty result before they use a page. No state is kept
 * between calls.
 */
#include "app/KsPrintHistoryEntry.h"

#include "base/foundation/DateFormat.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/StringFloat.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

struct Named
{
    int value;
    const char16_t *key;
};

constexpr Named orientations[] = {
    { 0, u"不旋转" },
    { 90, u"顺时针旋转90度" },
    { 180, u"顺时针旋转180度" },
    { 270, u"逆时针旋转90度" },
};

constexpr Named paperKinds[] = {
    { 0, u"连续纸" },
    { 1, u"定位孔" },
    { 2, u"间隙纸" },
    { 3, u"黑标纸" },
};

template<std::size_t N> QString nameOf(const Named (&table)[N], int value)
{
    for (const Named &named : table) {
        if (named.value == value)
            return text(QString::fromUtf16(named.key));
    }
    // An unknown value gives an empty name, so its line in infoText ends after the caption.
    return {};
}

} // namespace

std::optional<KsPrintHistoryEntry> KsPrintHistoryEntry::fromFileName(const QString &fileName)
{
    const qsizetype point = fileName.lastIndexOf(u'.');
    // Only the last extension is cut, so points inside the label's name survive.
    const QString stem = point > 0 ? fileName.left(point) : fileName;
    const QStringList fields = stem.split(separator);
    if (fields.size() < minimumFields)
        return std::nullopt;
    KsPrintHistoryEntry entry;
    entry.printDate = fields[0];
    entry.labelFileName = fields[1];
    // Text that is no number reads as 0 here and below; it does not reject the entry.
    entry.printOrientation = fields[2].toInt();
    entry.labelWidth = fields[3].toDouble();
    entry.labelHeight = fields[4].toDouble();
    entry.gapType = fields[5].toInt();
    entry.gapLength = fields[6].toDouble();
    entry.printDarkness = fields[7].toInt();
    entry.printSpeed = fields[8].toInt();
    entry.labelName = fields.last();
    return entry;
}

QString KsPrintHistoryEntry::infoText() const
{
    return text(u"名称："_s) + labelName + u'\n' + text(u"方向："_s) + nameOf(orientations, printOrientation) + u'\n'
        + text(u"大小："_s) + Qx::stringWithFloat(labelWidth) + u" x "_s + Qx::stringWithFloat(labelHeight) + u'\n'
        + text(u"纸张间隔："_s) + nameOf(paperKinds, gapType) + u'\n' + text(u"时间："_s) + printDate;
}

bool KsPrintHistoryEntry::isExpiredDay(const QString &day, const QDateTime &now)
{
    const QDateTime midnight = Qx::dateWithFormat(day, Qx::DateFormatIndex::Day);
    if (!midnight.isValid())
        return false;
    // The fraction counts: the folder of 1 May is kept at 02:00 on 8 May (7.08 days) and expired
    // at 03:00 (7.125 days).
    const double days = double(midnight.secsTo(now)) / 86400;
    return days > double(keptDays);
}
