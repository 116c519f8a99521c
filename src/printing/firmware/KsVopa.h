#pragma once

#include "base/foundation/QxObject.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

// One firmware package that the server offers for the connected printer: a value, kept by the update screen's
// list and by the row that shows it.
class KsVopa : public QxObject
{
public:
    static KsVopa vopaWithId(const QString &vopaId, const QString &deviceSeries, const QString &maxCurrSoftVersion,
        const QString &softwareVersion, const QString &hardwareFlags, int upgradeVersion, const QDateTime &releaseTime,
        const QString &upgradeMessage, const QString &downloadURL);
    // One element of the server's list. Values of the wrong type read as empty (a missing limit is no limit),
    // a release time that does not read as "yyyy-MM-dd HH:mm:ss" as none.
    static KsVopa vopaWithDictionary(const QVariantMap &item);

    QString vopaId;
    QString deviceSeries;
    // The highest printer version that may take this package; empty: no limit.
    QString maxCurrSoftVersion;
    QString softwareVersion;
    QString hardwareFlags;
    // 3 or more: this app is too old for the package.
    int upgradeVersion = 0;
    // Invalid when the server's text did not read.
    QDateTime releaseTime;
    QString upgradeMessage;
    // The package file's path below the server root.
    QString downloadURL;
};
