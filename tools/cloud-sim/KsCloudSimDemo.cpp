/*
 * Fills a simulator with the demo company, its two users and the demo templates, fonts and logos,
 * and prints the matching sign-in help. The texts come from the same constants as the accounts, so
 * the two agree.
 */
#include "KsCloudSimDemo.h"

#include "KsCloudSim.h"
#include "KsCloudSimAccounts.h"
#include "KsCloudSimAssets.h"
#include "KsCloudSimTemplates.h"

using namespace Qt::StringLiterals;

void KsCloudSimDemo::seed(KsCloudSim &sim)
{
    KsCloudSimAccounts &accounts = sim.accounts();
    // The users are added under the id returned here, so the company must come first.
    const QString company = accounts.addCompany(kCompanyName, kCompanyPassword, u"020-5550100"_s);
    accounts.addUser(company, kManagerName, kManagerPassword, u"13800000001"_s, kManagePassword);
    accounts.addUser(company, kUserName, kUserPassword, u"13800000002"_s);
    sim.templates().seedDemo();
    sim.assets().seedDemo();
    // Each further area seeds the company's share here, one line each (templates, fonts and logos, firmware).
}

QString KsCloudSimDemo::signInText()
{
    return u"Sign in on the cloud tab with one of:\n"
           "  company  %1 / %2\n"
           "  manager  %3 / %4, company %1 (manage password %5)\n"
           "  user     %6 / %7, company %1\n"_s.arg(kCompanyName, kCompanyPassword, kManagerName, kManagerPassword,
               kManagePassword, kUserName, kUserPassword);
}
