#include "printing/firmware/KsVopa.h"

#include "base/foundation/DateFormat.h"

using namespace Qt::StringLiterals;

namespace {

QString textOf(const QVariantMap &item, const QString &key)
{
    const QVariant value = item.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// A number, or a text that holds one: a server may send either, and the app-too-old rule must see both.
int integerOf(const QVariantMap &item, const QString &key)
{
    const QVariant value = item.value(key);
    bool ok = false;
    const int number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toInt(&ok) : value.toInt(&ok);
    return ok ? number : 0;
}

} // namespace

KsVopa KsVopa::vopaWithId(const QString &vopaId, const QString &deviceSeries, const QString &maxCurrSoftVersion,
    const QString &softwareVersion, const QString &hardwareFlags, int upgradeVersion, const QDateTime &releaseTime,
    const QString &upgradeMessage, const QString &downloadURL)
{
    KsVopa vopa;
    vopa.vopaId = vopaId;
    vopa.deviceSeries = deviceSeries;
    vopa.maxCurrSoftVersion = maxCurrSoftVersion;
    vopa.softwareVersion = softwareVersion;
    vopa.hardwareFlags = hardwareFlags;
    vopa.upgradeVersion = upgradeVersion;
    vopa.releaseTime = releaseTime;
    vopa.upgradeMessage = upgradeMessage;
    vopa.downloadURL = downloadURL;
    return vopa;
}

KsVopa KsVopa::vopaWithDictionary(const QVariantMap &item)
{
    const QVariant released = item.value(u"releaseTime"_s);
    const QDateTime releaseTime = released.typeId() == QMetaType::QString
        ? Qx::dateWithFormat(released.toString(), Qx::DateFormatIndex::Second)
        : QDateTime();
    return vopaWithId(textOf(item, u"vopaID"_s), textOf(item, u"deviceSeries"_s), textOf(item, u"maxCurrSoftVersion"_s),
        textOf(item, u"softwareVersion"_s), textOf(item, u"hardwareFlags"_s), integerOf(item, u"upgradeVersion"_s),
        releaseTime, textOf(item, u"vopaMessage"_s), textOf(item, u"downloadURL"_s));
}
