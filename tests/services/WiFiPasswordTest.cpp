/*
 * Follows the last typed Wi-Fi password through three states: never stored, stored and cleared.
 * The keychain answers through a callback, so remembered() runs the event loop until the answer is
 * there and returns it as a plain value.
 */
#include "base/foundation/QxCache.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"
#include "support/KsTest.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What the store answers, once the keychain has.
QString remembered(QObject *context)
{
    // Optional, because a null string is itself a valid answer and must not look like no answer
    // yet.
    std::optional<QString> answer;
    KsConfigHelper::lastKeyinWiFiPassword(context, [&](const QString &password) { answer = password; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    return answer.value_or(u"(no answer)"_s);
}

} // namespace

// The password lies with the keychain, under the app's service name, and never in config.plist.
TEST(WiFiPassword, IsKeptByTheKeychainAndReadBackOnce)
{
    KsBaseHelper::setLaunchValues();
    QObject context;
    EXPECT_TRUE(remembered(&context).isNull()) << "none yet";

    KsConfigHelper::setLastKeyinWiFiPassword(u"pass word 1"_s);
    EXPECT_EQ(remembered(&context), u"pass word 1"_s);
    std::optional<QString> inKeychain;
    // Reads the entry by its name and service directly, past KsConfigHelper, to prove where the
    // password lies.
    QxCache::passwordWithUsername(u"lastKeyinWiFiPassword"_s, u"com.quorvex.kesto@label"_s, &context,
        [&](const QString &password) { inKeychain = password; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return inKeychain.has_value(); }, 5000));
    EXPECT_EQ(*inKeychain, u"pass word 1"_s);
    EXPECT_FALSE(KsConfigHelper::cache().cacheDt().contains(u"lastKeyinWiFiPassword"_s));

    KsConfigHelper::setLastKeyinWiFiPassword(QString());
    const QString cleared = remembered(&context);
    EXPECT_TRUE(cleared.isEmpty() && !cleared.isNull()) << "a null text is kept as the empty one";
}
