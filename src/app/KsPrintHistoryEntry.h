#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// One printed page as its history file name tells it: the fields joined by "*****" before the ".jpg", read by
// position (the label's name last). A name of fewer than ten fields is no entry. A value.
struct KsPrintHistoryEntry
{
    static inline const QString separator = QStringLiteral("*****");
    static constexpr int minimumFields = 10;
    // Day folders older than this many days are removed by the clean-up (the single-precision value).
    static constexpr float keptDays = 7.1f;

    QString printDate;
    QString labelFileName;
    int printOrientation = 0;
    double labelWidth = 0;
    double labelHeight = 0;
    int gapType = 0;
    double gapLength = 0;
    int printDarkness = 0;
    int printSpeed = 0;
    QString labelName;

    static std::optional<KsPrintHistoryEntry> fromFileName(const QString &fileName);

    // The gap cut toward zero to whole millimetres, as a reprint sends it.
    int wholeGapLength() const { return int(gapLength); }
    // The five lines that the history row shows.
    QString infoText() const;

    // Whether the day folder ("yyyy-MM-dd", read as that day's midnight) is past the kept days at the moment.
    static bool isExpiredDay(const QString &day, const QDateTime &now);
};
