/*
 * Feeds made-up interface lists to QxReachability and checks what QxWeb then answers about Wi-Fi
 * and GPRS, and when a change of network is notified. The fixture installs a source that reads its
 * own list at each call, so a test changes the network by assigning that list. The notification
 * test also sets a manual clock, so a change is noticed only once time is advanced. TearDown
 * undoes the source, the settings file and the clock, because they outlive a single test.
 */
#include "base/platform/QxReachability.h"

#include "base/foundation/QxClock.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/foundation/QxSettings.h"
#include "base/foundation/QxWeb.h"
#include "support/KsTest.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Interface = QxReachability::Interface;
using Flags = QNetworkInterface::InterfaceFlags;

const Flags upAndRunning = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
const Interface loopback { u"lo"_s, upAndRunning | QNetworkInterface::IsLoopBack, { QHostAddress::LocalHost } };

class Reachability : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The installed source captures the fixture, so it has to go before the fixture is
        // destroyed.
        QxReachability::setInterfaceSource({});
        QFile::remove(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
        // The reload must follow the removal, or loopbackOnly would stay in force for later tests.
        QxSettings::reload();
        QxClock::setReal();
    }

    void use(const QList<Interface> &list)
    {
        interfaces = list;
        // The lambda returns the member, not the parameter, so a later assignment to interfaces
        // takes effect without another call of use.
        QxReachability::setInterfaceSource([this] { return interfaces; });
    }

    QList<Interface> interfaces;
};

TEST_F(Reachability, CountsAnInterfaceThatIsUpWithAnIPv4AddressAsWiFi)
{
    const struct
    {
        const char *what;
        QList<Interface> interfaces;
        bool wifi;
    } cases[] = {
        { "loopback only", { loopback }, false },
        { "Ethernet with IPv4", { loopback, { u"eth0"_s, upAndRunning, { QHostAddress(u"192.168.1.20"_s) } } }, true },
        { "Wi-Fi with IPv4", { { u"wlp2s0"_s, upAndRunning, { QHostAddress(u"10.0.0.7"_s) } } }, true },
        { "no carrier", { { u"eth0"_s, QNetworkInterface::IsUp, { QHostAddress(u"192.168.1.20"_s) } } }, false },
        { "down", { { u"eth0"_s, Flags(), { QHostAddress(u"192.168.1.20"_s) } } }, false },
        { "IPv6 only", { { u"eth0"_s, upAndRunning, { QHostAddress(u"fe80::1"_s) } } }, false },
        { "no interfaces", {}, false },
    };
    for (const auto &test : cases) {
        use(test.interfaces);
        EXPECT_EQ(QxWeb::isEnableWIFI(), test.wifi) << test.what;
        EXPECT_FALSE(QxWeb::isEnableGPRS()) << test.what;
    }
}

TEST_F(Reachability, CountsTheNetworkAsUpWhenOnlyLoopbackIsUsed)
{
    use({ loopback });
    QFile settings(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[network]\nloopbackOnly=true\n");
    settings.close();
    QxSettings::reload();
    EXPECT_TRUE(QxWeb::isEnableWIFI());
    EXPECT_FALSE(QxWeb::isEnableGPRS());
}

TEST_F(Reachability, PostsOneNotificationForEachChange)
{
    QxClock::setManual(QDateTime::currentDateTime());
    const Interface wifi { u"wlan0"_s, upAndRunning, { QHostAddress(u"192.168.4.2"_s) } };
    use({ loopback });
    int posted = 0;
    QObject observer;
    QxNotificationCenter::defaultCenter().observe(kChangedNetworkNotification, &observer, [&](const QVariant &object) {
        EXPECT_FALSE(object.isValid());
        ++posted;
    });
    // A second registration replaces the first rather than doubling the notifications.
    QxWeb::registerNetworkChangedNotification();
    QxWeb::registerNetworkChangedNotification();

    // Ten seconds with an unchanged list, and the registration itself, post nothing.
    QxClock::advance(10'000);
    EXPECT_EQ(posted, 0);
    interfaces = { loopback, wifi };
    QxClock::advance(2'000);
    EXPECT_EQ(posted, 1);
    interfaces = { loopback, { u"wlan0"_s, upAndRunning, { QHostAddress(u"192.168.4.3"_s) } } };
    QxClock::advance(2'000);
    EXPECT_EQ(posted, 2);
    interfaces = { loopback };
    // The longer wait shows that a lasting loss is posted once and not repeated.
    QxClock::advance(10'000);
    EXPECT_EQ(posted, 3);
}

} // namespace
