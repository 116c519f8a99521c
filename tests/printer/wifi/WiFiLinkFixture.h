#pragma once

#include "KsPrinterSimulator.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxSettings.h"
#include "printer/engine/PrinterNotifications.h"
#include "printer/wifi/QxWiFiPrinterHelper.h"
#include "support/KsTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace WiFiTest {

class RecordingPresenter : public QxProgressPresenter
{
public:
    void showSuccess(const QString &) override { }
    void showError(const QString &) override { }
    void showState(const QString &text) override { states.append(text); }
    void showLoad(double) override { }
    void dismiss() override { }
    void showMark(const QString &text) override { toasts.append(text); }

    QStringList toasts;
    QStringList states;
};

// A helper on the loopback against simulated printers, on ports of their own so that tests can run side by
// side. The clock is manual and moves on by at most as much as real time does, so that no time-out of the
// app comes sooner than it would.
class WiFiLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile settings(QDir(KsTest::appHome()).filePath(QStringLiteral("settings.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[network]\nloopbackOnly=true\n");
        settings.close();
        QxSettings::reload();
        QxClock::setManual(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
        QxLanguage::setPreferredLanguages({ QStringLiteral("en-GB") });
        QxProgress::setPresenter(&presenter);
        QxBasePrinterHelper::setPrinterName({});
        for (const auto name : { kDidStartConnectPrinterNotification, kDidConnectedPrinterNotification,
                 kDidDisconnectedPrinterNotification, kDidScanedWiFiPrinterNotification,
                 kDidRefreshWiFiPrinterNotification }) {
            QxNotificationCenter::defaultCenter().observe(name, &observer, [this, name](const QVariant &object) {
                notifications.append({ name, object });
            });
        }
    }

    void TearDown() override
    {
        helper.reset();
        simulators.clear();
        QTest::qWait(5);
        QxProgress::setPresenter(nullptr);
        QxLanguage::setPreferredLanguages({});
        QxClock::setReal();
        QFile::remove(QDir(KsTest::appHome()).filePath(QStringLiteral("settings.ini")));
        QxSettings::reload();
    }

    KsPrinterSimulator &simulator(KsPrinterSimulator::Role role, const KsSimPrinterConfig &config = {})
    {
        auto made = std::make_unique<KsPrinterSimulator>(config);
        EXPECT_TRUE(made->listen(role, 0, 0));
        simulators.push_back(std::move(made));
        return *simulators.back();
    }

    // A helper that sends its discovery requests to the simulator's port.
    QxWiFiPrinterHelper &makeHelper(quint16 discoveryPort = 0)
    {
        helper = std::make_unique<QxWiFiPrinterHelper>(QxWiFiPrinterHelper::Ports { discoveryPort, 0, 0 });
        return *helper;
    }

    static QxPrinter recordOf(KsPrinterSimulator &simulator, bool pcPrinter = false)
    {
        QxPrinter printer = QxPrinter::printerWithName(simulator.printer().config().name, {}, {});
        printer.setSocketAddress(QStringLiteral("127.0.0.1"));
        printer.setSocketPort(simulator.linkPort());
        printer.setIsPCPrinter(pcPrinter);
        return printer;
    }

    // Runs the event loop and the clock, `stepMsecs` of app time for each millisecond or more of real time,
    // until the condition holds or 20 s of real time are over.
    template<typename Condition> [[nodiscard]] bool waitFor(Condition condition, int stepMsecs = 1)
    {
        QElapsedTimer real;
        real.start();
        while (!condition()) {
            if (real.elapsed() > 20000)
                return false;
            QTest::qWait(1);
            QxClock::advance(stepMsecs);
        }
        return true;
    }

    // Moves app time on by the given span, letting real I/O keep up.
    void pass(int msecs, int stepMsecs = 10)
    {
        for (int passed = 0; passed < msecs; passed += stepMsecs) {
            QTest::qWait(1);
            QxClock::advance(std::min(stepMsecs, msecs - passed));
        }
    }

    [[nodiscard]] bool connectTo(const QxPrinter &printer)
    {
        const qsizetype before = count(kDidConnectedPrinterNotification);
        helper->connectPrinter(printer);
        return waitFor([&] { return count(kDidConnectedPrinterNotification) > before; });
    }

    qsizetype count(QLatin1StringView name) const
    {
        return std::count_if(
            notifications.cbegin(), notifications.cend(), [name](const auto &n) { return n.first == name; });
    }

    RecordingPresenter presenter;
    QObject observer;
    QList<std::pair<QString, QVariant>> notifications;
    std::vector<std::unique_ptr<KsPrinterSimulator>> simulators;
    std::unique_ptr<QxWiFiPrinterHelper> helper;
};

} // namespace WiFiTest
