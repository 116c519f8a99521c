/*
 * Keeps the list of firmware packages and answers the "vopa" route from it. Adding a package fills
 * in a missing id and address, serves its file there and appends the entry. A request gets every
 * package whose hardware flags equal the ones it sent, in the order they were added.
 */
#include "KsCloudSimFirmware.h"

#include "KsCloudSim.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

QJsonObject item(const KsCloudSimFirmware::Package &package)
{
    return {
        { u"vopaID"_s, package.vopaId },
        { u"deviceSeries"_s, package.deviceSeries },
        { u"maxCurrSoftVersion"_s, package.maxCurrSoftVersion },
        { u"softwareVersion"_s, package.softwareVersion },
        { u"hardwareFlags"_s, package.hardwareFlags },
        { u"upgradeVersion"_s, package.upgradeVersion },
        { u"releaseTime"_s, package.releaseTime },
        { u"vopaMessage"_s, package.message },
        { u"downloadURL"_s, package.downloadURL },
    };
}

} // namespace

KsCloudSimFirmware::KsCloudSimFirmware(KsCloudSim &sim)
    : m_sim(sim)
{
    sim.addRoute(u"GET"_s, u"vopa"_s, [this](const KsCloudRequest &request) { return list(request); });
}

QString KsCloudSimFirmware::addPackage(Package package, const QByteArray &file)
{
    // The id is settled first because the default address contains it: the first package without
    // either becomes "V1" at "firmware/V1.vopa". Packages that bring their own id use up no
    // number.
    if (package.vopaId.isEmpty())
        package.vopaId = u"V%1"_s.arg(m_nextId++);
    if (package.downloadURL.isEmpty())
        package.downloadURL = u"firmware/%1.vopa"_s.arg(package.vopaId);
    m_sim.addFile(package.downloadURL, file);
    m_packages.append(package);
    return package.vopaId;
}

// Signed in or not, a printer is offered the packages made for its hardware.
KsCloudReply KsCloudSimFirmware::list(const KsCloudRequest &request) const
{
    const QString flags = request.query.queryItemValue(u"hardwareFlags"_s, QUrl::FullyDecoded);
    QJsonArray items;
    for (const Package &package : m_packages) {
        // Hexadecimal digits match in either case. The version limit is not applied here, only
        // sent along in the answer. A request without flags matches only packages whose flags are
        // empty.
        if (package.hardwareFlags.compare(flags, Qt::CaseInsensitive) == 0)
            items.append(item(package));
    }
    return KsCloudReply::envelope(0, QJsonObject { { u"items"_s, items } });
}
