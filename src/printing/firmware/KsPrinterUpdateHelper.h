#pragma once

#include "printing/firmware/KsVopa.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QxPrinter;

// Updates the firmware of the connected printer from a package: one that the server offers (chosen on the
// update screen, downloaded, then sent) or one handed to the app as a file. The package's packets go to the
// printer as one page without the status test while the HUD shows the share sent; when the same printer
// connects again after its restart, the version it reports is compared with the one the package announced.
// Class operations over process-wide state: one update at a time. GUI thread.
class KsPrinterUpdateHelper
{
public:
    using VopasCompletion = std::function<void(const std::optional<QList<KsVopa>> &vopas)>;

    KsPrinterUpdateHelper() = delete;

    // The server's packages for the connected printer, in the server's order; nothing after a failure, which
    // has shown its message. The completion runs once.
    static void loadVopas(VopasCompletion completion);
    // The version rules, the confirmation, then download and update.
    static void upgradeDeviceWithVopa(const KsVopa &vopa);
    // A received package file (absolute path): checks, confirmation, update. Only a printer connected over
    // Bluetooth takes one; no version rule applies.
    static void upgradeDeviceWithFilePath(const QString &path);
    // Downloads the package below the server root into a file of its own, then updates from it. Only a
    // download that arrived whole is used.
    static void loadVopaWithURL(const QString &downloadURL);
    static void loadVopaWithFilePath(const QString &path);
    // Reads the package for the connected printer into the update state, from scratch. False when it cannot
    // be sent, after its message.
    [[nodiscard]] static bool loadVopaWithData(const QByteArray &data);
    // Sends the packets read last.
    static void upgradeDevice();

    static void startCheckProgress();
    static void checkProgress();
    static void endCheckProgress();
    // Installed to run after every printer connection: settles an update whose packets were all sent, once
    // the printer that took them is back.
    static void checkUpgradeSuccess();

    // What the update state holds, for the screens and for checks: the packets of the package read last and
    // their total length (both empty once sending ended), and whether a result is awaited.
    static QList<QByteArray> packets();
    static qint64 total();
    static bool isAwaitingResult();
    // A printer's identity across its restart: its Bluetooth identifier, else its MAC, else its name.
    static QString printerIdentity(const QxPrinter &printer);

private:
    static bool isBluetoothPrinterCurrent();
    static void confirm(const QString &message, const QString &action, std::function<void()> start);
    static void didSendPackets();
    static void didCancelSending();
};
