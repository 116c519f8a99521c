#pragma once

#include "../LibraryFiles.h"
#include "KsCloudSimAccounts.h"
#include "KsCloudSimTemplates.h"
#include "library/services/KsLoginHelper.h"
#include "services/KsConfigHelper.h"
#include "support/KsCloudTest.h"

#include <QTest>

// The library against the cloud simulator: a company "Acme" with the users "ada" and "ben", the app's
// settings pointing at the simulator, and a way to sign in as one of them. Each test is a process of its own.
class CloudFixture : public KsCloudTest::Fixture
{
protected:
    void SetUp() override
    {
        QxLanguage::setPreferredLanguages({ QStringLiteral("zh-Hans") });
        KsCloudTest::Fixture::SetUp();
        // A loaded machine running the sanitizer build takes longer than the shared short time-out for an
        // ordinary answer; only the tests of a silent server use that one.
        QxWeb::setRequestTimeout(roomyTimeoutMsecs);
        companyId = sim.accounts().addCompany(QStringLiteral("Acme"), QStringLiteral("acme-pw"));
        adaId = sim.accounts().addUser(
            companyId, QStringLiteral("ada"), QStringLiteral("ada-pw"), {}, QStringLiteral("ada-manage"));
        benId = sim.accounts().addUser(companyId, QStringLiteral("ben"), QStringLiteral("ben-pw"));
    }

    // Runs the event loop until the condition holds; false after ten seconds.
    static bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 10'000); }

    // Signs in as the app does; an empty company signs in the company itself.
    void signIn(const QString &username, const QString &password, const QString &factoryName = QString())
    {
        bool loggedIn = false;
        KsLoginHelper::loginWithUsername(username, factoryName, password, {}, [&] { loggedIn = true; });
        ASSERT_TRUE(waitFor([&] { return loggedIn; }));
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

    static constexpr int roomyTimeoutMsecs = 5'000;

    QString companyId;
    QString adaId;
    QString benId;
};
