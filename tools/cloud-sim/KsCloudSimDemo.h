#pragma once

#include <QString>

class KsCloudSim;

// The demo's cloud: one company with two users, and what each area adds for it. Used by kesto-cloud-sim
// --demo and by tests that want the same accounts.
namespace KsCloudSimDemo {

inline const QString kCompanyName = QStringLiteral("Demo Labels Ltd");
inline const QString kCompanyPassword = QStringLiteral("demo-company");
inline const QString kManagerName = QStringLiteral("Ada");
inline const QString kManagerPassword = QStringLiteral("demo-ada");
inline const QString kManagePassword = QStringLiteral("demo-manage");
inline const QString kUserName = QStringLiteral("Ben");
inline const QString kUserPassword = QStringLiteral("demo-ben");

void seed(KsCloudSim &sim);
// How to sign in to the seeded accounts, a few lines for a person.
QString signInText();

} // namespace KsCloudSimDemo
