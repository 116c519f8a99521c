#pragma once

#include "KsPrinterSimulator.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxSettings.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationController.h"
#include "printer/facade/QxPrinterHelper.h"
#include "support/KsTest.h"
#include "support/ui/KsDriver.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The printer screens in the window, over the real facade, against a simulated printer on the loopback. The
// app's clock is manual; waitFor() moves it on with real time, so that discovery and replies keep pace.
class PrinterScreens : public ::testing::Test
{
protected:
    explicit PrinterScreens(const QByteArray &settings = {})
    {
        writeSettings("[network]\nloopbackOnly=true\n" + settings);
        QxLanguage::setLanguage(QStringLiteral("en"));
        root = new KsBaseViewController;
        root->setObjectName(QStringLiteral("root"));
        driver.window().setRootViewController(root);
        driver.settle();
    }

    ~PrinterScreens() override
    {
        driver.window().navigationController()->popToRootViewController();
        driver.settle();
        QxPrinterHelper::releaseHelper();
        wifiPrinter.reset();
        QxLanguage::setLanguage(QString());
        QFile::remove(QDir(KsTest::appHome()).filePath(QStringLiteral("settings.ini")));
        QxSettings::reload();
    }

    static void writeSettings(const QByteArray &text)
    {
        QFile settings(QDir(KsTest::appHome()).filePath(QStringLiteral("settings.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(text);
        settings.close();
        QxSettings::reload();
    }

    void startWiFiPrinter(const KsSimPrinterConfig &config = {})
    {
        wifiPrinter = std::make_unique<KsPrinterSimulator>(config);
        ASSERT_TRUE(wifiPrinter->listen(KsPrinterSimulator::Role::Printer, 0, 0));
        QxPrinterHelper::setWiFiPorts({ wifiPrinter->discoveryPort(), 0, 0 });
        QxPrinterHelper::initHelper();
    }

    // Runs the event loop and the clock until the condition holds, or fails after 20 s of real time.
    [[nodiscard]] bool waitFor(const std::function<bool()> &condition, int stepMsecs = 5)
    {
        QElapsedTimer real;
        real.start();
        while (!condition()) {
            if (real.elapsed() > 20000)
                return false;
            QTest::qWait(1);
            driver.advance(stepMsecs);
        }
        return true;
    }

    [[nodiscard]] bool connectWiFiPrinter()
    {
        if (!waitFor([] { return !QxPrinterHelper::scanedWiFiPrinters().isEmpty(); }))
            return false;
        QxPrinterHelper::connectWiFiPrinter(QxPrinterHelper::scanedWiFiPrinters().first());
        return waitFor([] { return QxPrinterHelper::currentConnectingWiFiPrinter().has_value(); });
    }

    void push(QxBaseViewController *screen)
    {
        root->pushViewController(screen);
        driver.settle();
    }

    // Scrolls the list that holds the named control until it shows it, as a person would before clicking.
    void reveal(const QString &name)
    {
        QWidget *control = driver.window().findChild<QWidget *>(name);
        ASSERT_TRUE(control) << name.toStdString();
        for (QWidget *up = control->parentWidget(); up; up = up->parentWidget()) {
            if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
                scroll->ensureWidgetVisible(control);
                break;
            }
        }
        driver.settle();
    }

    void clickRevealed(const QString &name)
    {
        reveal(name);
        driver.click(name);
    }

    QString labelText(const QString &name) const
    {
        const auto *label = driver.find<QLabel>(name);
        return label ? label->text() : QString();
    }

    // The row's title and value, as assistive tools read them.
    QString rowText(const QString &name) const
    {
        const QWidget *row = driver.find(name);
        return row ? row->accessibleName() : QString();
    }

    // The settings and queries the simulated printer took, as the bytes of their packets.
    QStringList settingsReceived(quint8 command) const
    {
        QStringList sent;
        for (const auto &received : wifiPrinter->printer().commands()) {
            if (received.command == command) {
                QByteArray bytes;
                bytes.append(char(0x1F)).append(char(received.command)).append(char(received.payload.size()));
                bytes.append(received.payload).append(char(0x88));
                sent.append(QString::fromLatin1(bytes.toHex(' ').toUpper()));
            }
        }
        return sent;
    }

    KsDriver driver;
    KsBaseViewController *root = nullptr;
    std::unique_ptr<KsPrinterSimulator> wifiPrinter;
};
