#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class KsCloudSim;
struct KsCloudReply;
struct KsCloudRequest;

// The simulator's firmware packages: the list that the server offers a printer ("vopa", by the printer's
// hardware flags) and the package files below the server root. Owned by KsCloudSim; tests and the demo add
// the packages.
class KsCloudSimFirmware
{
public:
    struct Package
    {
        QString vopaId;
        QString deviceSeries;
        // The highest printer version that may take it; empty: no limit.
        QString maxCurrSoftVersion;
        QString softwareVersion;
        // The printers it is offered to, as they report their flags (eight hexadecimal digits).
        QString hardwareFlags;
        int upgradeVersion = 1;
        // "yyyy-MM-dd HH:mm:ss"
        QString releaseTime;
        QString message;
        // Below the server root; empty: "firmware/<id>.vopa".
        QString downloadURL;
    };

    explicit KsCloudSimFirmware(KsCloudSim &sim);

    // Lists the package after those added before and serves its file; its id when it had none.
    QString addPackage(Package package, const QByteArray &file);
    QList<Package> packages() const { return m_packages; }

private:
    KsCloudReply list(const KsCloudRequest &request) const;

    KsCloudSim &m_sim;
    QList<Package> m_packages;
    int m_nextId = 1;
};
