#pragma once

#include <QHostAddress>
#include <QString>

// One outcome of a provisioning task: a printer that said it joined the network (its hardware address and
// IPv4 address), or the failure of a task that heard none. A plain value.
struct QxEspTouchResult
{
    bool isSuc = false;
    // Twelve lower-case hex digits; empty for a failure.
    QString bssid;
    QHostAddress inetAddress;
    // The task ended because it was interrupted.
    bool isCancelled = false;

    // For the log: the outcome and where the printer is.
    QString description() const;
};
