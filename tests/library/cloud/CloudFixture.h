#pragma once

#include "../LibraryFiles.h"
#include "KsCloudSim.h"
#include "KsCloudSimAccounts.h"
#include "KsCloudSimTemplates.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxSettings.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"
#include "services/KsWeb.h"
#include "support/KsTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// The library against the cloud simulator: a company "Acme" with the users "ada" and "ben", the app's
// settings pointing at the simulator, and a way to sign in as one of them. Each test is a process of its own.
class CloudFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QxLanguage::setPreferredLanguages({ QStringLiteral("zh-Hans") });
        ASSERT_TRUE(sim.start());
        const QString authority = QDir(KsTest::appHome()).filePath(QStringLiteral("cloud-ca.pem"));
        writeHomeFile(authority, sim.caCertificatePem());
        writeHomeFile(QDir(KsTest::appHome()).filePath(QStringLiteral("settings.ini")),
            "[network]\nloopbackOnly=true\n[cloud]\nrootUrl=" + sim.rootUrl().toUtf8()
                + "\ncaCertificate=" + authority.toUtf8() + "\n");
        QxSettings::reload();
        KsBaseHelper::setLaunchValues();
        companyId = sim.accounts().addCompany(QStringLiteral("Acme"), QStringLiteral("acme-pw"));
        adaId = sim.accounts().addUser(
            companyId, QStringLiteral("ada"), QStringLiteral("ada-pw"), {}, QStringLiteral("ada-manage"));
        benId = sim.accounts().addUser(companyId, QStringLiteral("ben"), QStringLiteral("ben-pw"));
    }

    void TearDown() override
    {
        QFile::remove(QDir(KsTest::appHome()).filePath(QStringLiteral("settings.ini")));
        QxSettings::reload();
    }

    static void writeHomeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Runs the event loop until the condition holds; false after ten seconds.
    static bool waitFor(const std::function<bool()> &condition)
    {
        QDeadlineTimer deadline(10'000);
        while (!condition() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }

    // Signs in through the simulator's login and stores what the app keeps of it; an empty company signs in
    // the company itself.
    void signIn(const QString &username, const QString &password, const QString &factoryName = QString())
    {
        bool answered = false;
        QVariantMap body { { QStringLiteral("username"), username },
            { QStringLiteral("password"), sim.accounts().digest(password) },
            { QStringLiteral("factoryName"), factoryName } };
        KsWeb().postAsync(QStringLiteral("login"), body, [&](int code, const QVariant &result) {
            ASSERT_EQ(code, 0);
            const QVariantMap info = result.toMap();
            KsConfigHelper::setLoginInfo(info);
            KsConfigHelper::setLoginId(info.value(QStringLiteral("loginID")).toString());
            KsConfigHelper::setLoginType(info.value(QStringLiteral("loginType")).toULongLong());
            answered = true;
        });
        ASSERT_TRUE(waitFor([&] { return answered; }));
    }

    void signInCompany() { signIn(QStringLiteral("Acme"), QStringLiteral("acme-pw")); }
    void signInBen() { signIn(QStringLiteral("ben"), QStringLiteral("ben-pw"), QStringLiteral("Acme")); }

    // The requests to one route, in order.
    QList<KsCloudRequest> requestsTo(const QString &method, const QString &path) const
    {
        QList<KsCloudRequest> found;
        for (const KsCloudRequest &request : sim.requests()) {
            if (request.method == method && request.path == path)
                found.append(request);
        }
        return found;
    }

    QString cloudFolder() const { return KsBaseHelper::cloudLabelFolder().value_or(QString()); }

    // A small label of its own name, so that each template's file shows which one it is.
    static QString labelText(const QString &name) { return LibraryFiles::label(name, QString(), QString()); }

    KsCloudSim sim;
    QString companyId;
    QString adaId;
    QString benId;
    LibraryFiles::RecordingPresenter presenter;
};
