/*
 * Checks rules that need no window: reading a print's settings from its history file name,
 * expiring history days, choosing a recent label and shortening a printer name to its model. Time,
 * login and file existence are passed in as values or a lambda, so no clock or disk is involved.
 */
#include "app/KsPrintHistoryEntry.h"
#include "app/RecentLabels.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Joins ten fields with five asterisks. The last three are fixed: darkness 8, speed 3 and the
// label's name.
QString historyName(const QString &orientation, const QString &width, const QString &height, const QString &gapType,
    const QString &gapLength)
{
    return QStringList { u"2026-12-29 10:15:00"_s, u"1700000000.kslb"_s, orientation, width, height, gapType, gapLength,
        u"8"_s, u"3"_s, u"Price tag"_s }
               .join(u"*****"_s)
        + u".jpg"_s;
}

TEST(PrintHistoryEntry, ReadsTheFieldsByPositionAndShowsTheFiveLines)
{
    struct Case
    {
        QString name;
        QString info;
        // The gap is cut and not rounded: "2.500" gives 2.
        int gap;
    };
    const Case cases[] = {
        { historyName(u"90"_s, u"40.000"_s, u"30.500"_s, u"2"_s, u"2.500"_s),
            u"Name: Price tag\nRotation: 90° clockwise\nSize: 40 x 30.5\nPaper: Gapped\nTime: 2026-12-29 10:15:00"_s,
            2 },
        // An unknown turn and paper kind leave their lines without a name.
        { historyName(u"45"_s, u"50.000"_s, u"25.000"_s, u"7"_s, u"3.000"_s),
            u"Name: Price tag\nRotation: \nSize: 50 x 25\nPaper: \nTime: 2026-12-29 10:15:00"_s, 3 },
    };
    for (const Case &c : cases) {
        const auto entry = KsPrintHistoryEntry::fromFileName(c.name);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->infoText(), c.info);
        EXPECT_EQ(entry->wholeGapLength(), c.gap);
        EXPECT_EQ(entry->labelFileName, u"1700000000.kslb"_s);
        EXPECT_EQ(entry->printDarkness, 8);
        EXPECT_EQ(entry->printSpeed, 3);
    }
    EXPECT_FALSE(KsPrintHistoryEntry::fromFileName(u"a*****b*****c.jpg"_s)) << "fewer than ten fields";
}

TEST(PrintHistoryEntry, ADayIsKeptForSevenDaysAndAlmostThreeHours)
{
    const QDateTime early(QDate(2026, 12, 29), QTime(2, 0));
    const QDateTime late(QDate(2026, 12, 29), QTime(2, 30));
    // 7.1 days past midnight is 02:24 on the seventh day after.
    EXPECT_FALSE(KsPrintHistoryEntry::isExpiredDay(u"2026-12-22"_s, early));
    // Midnight on 22 December plus 7.1 days is 02:24 on the 29th, so 02:00 still keeps the folder
    // and 02:30 does not. The folder of the 23rd has one more day.
    EXPECT_TRUE(KsPrintHistoryEntry::isExpiredDay(u"2026-12-22"_s, late));
    EXPECT_FALSE(KsPrintHistoryEntry::isExpiredDay(u"2026-12-23"_s, late));
    EXPECT_FALSE(KsPrintHistoryEntry::isExpiredDay(u"notes"_s, late)) << "a folder that names no day stays";
}

TEST(RecentLabels, TheFirstExistingLocalLabelIsChosenAndStaleEntriesLeave)
{
    const QStringList recent { u"Local/gone.kslb"_s, u"Cloud/42/mine.kslb"_s, u"Cloud/7/theirs.kslb"_s,
        u"Local/here.kslb"_s, u"Local/later.kslb"_s };
    const auto exists = [](const QString &path) { return path != u"Local/gone.kslb"_s; };
    const auto choice = Ks::chooseRecentLabel(recent, u"42"_s, exists);
    EXPECT_EQ(choice.chosen, u"Local/here.kslb"_s);
    // The missing file leaves, and so does the entry under the user's own Cloud/42, although it
    // exists. Cloud/7 is passed over but stays in the list, and nothing after the chosen label is
    // looked at.
    EXPECT_EQ(choice.removed, (QStringList { u"Local/gone.kslb"_s, u"Cloud/42/mine.kslb"_s }));

    const auto none = Ks::chooseRecentLabel({ u"Local/gone.kslb"_s, u"Cloud/x.kslb"_s }, {}, exists);
    EXPECT_TRUE(none.chosen.isEmpty());
    EXPECT_EQ(none.removed, (QStringList { u"Local/gone.kslb"_s, u"Cloud/x.kslb"_s })) << "no login: Cloud itself";
}

TEST(RecentLabels, APrinterModelIsItsNameLessTheLastPart)
{
    // The name is cut at its last hyphen and put in small letters; without a hyphen nothing
    // remains.
    EXPECT_EQ(Ks::printerModelWithName(u"KT-Mini-0A1B"_s), u"kt-mini"_s);
    EXPECT_EQ(Ks::printerModelWithName(u"P50-77"_s), u"p50"_s);
    EXPECT_EQ(Ks::printerModelWithName(u"Printer"_s), u""_s);
}

} // namespace
