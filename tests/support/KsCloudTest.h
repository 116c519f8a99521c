#pragma once

#include "KsCloudSim.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxSettings.h"
#include "base/foundation/QxWeb.h"
#include "services/KsBaseHelper.h"
#include "support/KsProgressRecorder.h"
#include "support/KsTest.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

// What tests against the cloud simulator share: the simulator on loopback, the settings that point the app
// at it and trust its authority, a short request time-out, and the HUD and toasts as they were shown. The
// test programs that include this link kesto_cloud_sim.
namespace KsCloudTest {

// Records every HUD and toast call in order (KsTest::ProgressRecorder), and reads the toasts back.
class Presenter : public KsTest::ProgressRecorder
{
public:
    QStringList toasts() const
    {
        QStringList texts;
        for (const QString &line : shown) {
            if (line.startsWith(QStringLiteral("toast: ")))
                texts.append(line.mid(7));
        }
        return texts;
    }
};

// A text as the app shows it, in the language the tests run in.
inline QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, QStringLiteral("KsCommon"));
}

inline void writeSettings(const QString &ini)
{
    QFile file(QDir(KsTest::appHome()).filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_GT(file.write(ini.toUtf8()), 0);
    file.close();
    QxSettings::reload();
    KsBaseHelper::setLaunchValues();
}

// The time a silent server is given before a request fails. Other requests keep the real time-out, which
// a slow machine may well need for its handshakes.
inline constexpr int silenceTimeoutMsecs = 400;

class Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(sim.start(0, &error)) << error.toStdString();
        authorityPath = QDir(KsTest::appHome()).filePath(QStringLiteral("cloud-ca.pem"));
        QFile authority(authorityPath);
        ASSERT_TRUE(authority.open(QIODevice::WriteOnly));
        ASSERT_GT(authority.write(sim.caCertificatePem()), 0);
        authority.close();
        pointAtSimulator();
    }

    void TearDown() override
    {
        QFile::remove(QDir(KsTest::appHome()).filePath(QStringLiteral("settings.ini")));
        QxSettings::reload();
        KsBaseHelper::setLaunchValues();
        QxWeb::setRequestTimeout(0);
        QxWeb::setDownloadTimeout(0);
    }

    // The machine's own interfaces never decide whether anything is sent.
    void pointAtSimulator(bool trusted = true)
    {
        writeSettings(QStringLiteral("[network]\nloopbackOnly=true\n[cloud]\nrootUrl=%1\ncrashUrl=%2\n%3")
                          .arg(sim.rootUrl(), sim.crashUrl(),
                              trusted ? QStringLiteral("caCertificate=%1\n").arg(authorityPath) : QString()));
    }

    // The next request to method + path meets the fault; a silent one times out soon.
    void failNext(const QString &method, const QString &path, KsCloudSim::Fault fault)
    {
        sim.setFault(method, path, fault);
        QxWeb::setRequestTimeout(fault == KsCloudSim::Fault::Silence ? silenceTimeoutMsecs : 0);
        QxWeb::setDownloadTimeout(0);
    }

    // The same for a file download: only downloads get the short time-out, so that the requests around it
    // keep theirs.
    void failNextDownload(const QString &path, KsCloudSim::Fault fault)
    {
        sim.setFault(QStringLiteral("GET"), path, fault);
        QxWeb::setRequestTimeout(0);
        QxWeb::setDownloadTimeout(fault == KsCloudSim::Fault::Silence ? silenceTimeoutMsecs : 0);
    }

    void withoutServer() { writeSettings(QStringLiteral("[network]\nloopbackOnly=true\n")); }

    // Runs the event loop until the condition holds, then a little longer, so that a second completion or
    // message would show.
    static bool settle(const std::function<bool()> &condition)
    {
        const bool held = QTest::qWaitFor(condition, 10'000);
        QTest::qWait(50);
        return held;
    }

    KsCloudSim sim;
    QString authorityPath;
    Presenter presenter;
};

} // namespace KsCloudTest
