#pragma once

#include "../printers/PrinterScreenFixture.h"
#include "KsSimPrivateBus.h"
#include "KsSimThread.h"
#include "base/foundation/QxLanguage.h"
#include "printer/bluetooth/QxBLE.h"
#include "printing/firmware/KsPrinterUpdateHelper.h"
#include "services/KsAlertHelper.h"
#include "services/KsPrinterHelper.h"

#include <QFile>

#include <optional>

// A firmware update in Simplified Chinese, with the app's own steps after a connection and its alerts on the
// window's visible screen, of a simulated printer over Wi-Fi or over Bluetooth. The Bluetooth printer is the
// simulator posing as BlueZ on a bus of its own; Qt Bluetooth reads that bus's address once, so each case runs
// in a process of its own.
class FirmwareUpdate : public PrinterScreens
{
protected:
    FirmwareUpdate()
    {
        QxLanguage::setLanguage(QStringLiteral("zh-Hans"));
        KsAlertHelper::setPresenter([this](QxBaseViewController *screen, const QxAlert &alert) {
            QxBaseViewController *target = screen ? screen : driver.window().visibleViewController();
            target->showAlert(alert);
        });
    }

    ~FirmwareUpdate() override
    {
        KsAlertHelper::setPresenter({});
        // The links end before the Bluetooth printer they lead to.
        QxPrinterHelper::releaseHelper();
        blePrinter.reset();
    }

    void connectPrinter(const KsSimPrinterConfig &config = {})
    {
        wifiPrinter = std::make_unique<KsPrinterSimulator>(config);
        ASSERT_TRUE(wifiPrinter->listen(KsPrinterSimulator::Role::Printer, 0, 0));
        QxPrinterHelper::setWiFiPorts({ wifiPrinter->discoveryPort(), 0, 0 });
        initHelper();
        ASSERT_TRUE(connectWiFiPrinter());
        ASSERT_TRUE(waitFor([] {
            const QxBasePrinterHelper *helper = QxPrinterHelper::currentPrinterHelper();
            return helper && helper->connectionState() == QxBasePrinterHelper::ConnectionState::Connected;
        }));
    }

    // The simulated Bluetooth printer, connected; a Wi-Fi printer the test started before is found but not
    // connected.
    void connectBLEPrinter(const KsSimPrinterConfig &config = {})
    {
        ASSERT_TRUE(bus.start());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
        qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
        blePrinter.emplace(config);
        bool started = false;
        blePrinter->run([&](KsPrinterSimulator &sim) { started = sim.startBlueZ(bus.address()); });
        ASSERT_TRUE(started);
        initHelper();
        QxPrinterHelper::startScanBLEPrinters();
        ASSERT_TRUE(reconnectBLEPrinter());
    }

    // Connects the listed Bluetooth printer and waits until it is the current printer with its link up.
    [[nodiscard]] bool reconnectBLEPrinter()
    {
        if (!waitFor([] { return !QxPrinterHelper::scanedBLEPrinters().isEmpty(); }))
            return false;
        QxPrinterHelper::connectBLEPrinter(QxPrinterHelper::scanedBLEPrinters().constFirst());
        return waitForBLEPrinter();
    }

    [[nodiscard]] bool waitForBLEPrinter()
    {
        return waitFor([] {
            const QxBasePrinterHelper *helper = QxPrinterHelper::currentPrinterHelper();
            return helper && helper == &QxPrinterHelper::blePrinterHelper()
                && helper->connectionState() == QxBasePrinterHelper::ConnectionState::Connected && QxBLE::isConnected();
        });
    }

    // What the simulated Bluetooth printer took, read on its own thread.
    struct Taken
    {
        int firmwareUpdates = 0;
        QByteArray installedFirmware;
        QStringList protocolErrors;
    };

    Taken bleTaken()
    {
        Taken taken;
        blePrinter->run([&](KsPrinterSimulator &sim) {
            taken = { sim.printer().firmwareUpdates(), sim.printer().installedFirmware(),
                sim.printer().protocolErrors() };
        });
        return taken;
    }

    // A received package file, as the app hands it over.
    void receive(const QString &path)
    {
        KsPrinterUpdateHelper::upgradeDeviceWithFilePath(path);
        driver.settle();
    }

    // A package file in the scratch home.
    static QString packageFile(const QByteArray &content)
    {
        QString path = QDir(KsTest::appHome()).filePath(QStringLiteral("received.vopa"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            ADD_FAILURE() << "cannot write the package";
        return path;
    }

    // A package in the simulated printer's firmware form: the version, the image in blocks, its length.
    static QByteArray simulatorPackage(const QString &version, const QByteArray &image, int blockBytes = 64)
    {
        QByteArray text = "*DeviceSeries=M4\r\n*Software=" + version.toUtf8() + "\r\n*Hardware=0x00000030\r\n";
        const QByteArray versionBytes = version.toUtf8();
        text += ":F0" + hexByte(int(versionBytes.size())) + versionBytes.toHex().toUpper() + "\r\n";
        for (qsizetype at = 0; at < image.size(); at += blockBytes) {
            const QByteArray block = image.mid(at, blockBytes);
            text += ":F1" + hexByte(int(block.size())) + block.toHex().toUpper() + "\r\n";
        }
        const quint32 length = quint32(image.size());
        text += ":F204" + QByteArray::number(length, 16).rightJustified(8, '0').toUpper() + "\r\n";
        return text;
    }

    // Waits until the HUD shows the text; false after 20 s.
    [[nodiscard]] bool waitForHud(const QString &text)
    {
        return waitFor([&] { return driver.hud().text == text; });
    }

    KsSimPrivateBus bus;
    std::optional<KsSimThread> blePrinter;

private:
    static void initHelper()
    {
        KsPrinterHelper::setCheckUpgradeHandler([] { KsPrinterUpdateHelper::checkUpgradeSuccess(); });
        KsPrinterHelper::initHelper();
    }

    static QByteArray hexByte(int value) { return QByteArray::number(value, 16).rightJustified(2, '0').toUpper(); }
};
