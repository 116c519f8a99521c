/*
 * Checks two rules of the base helper: which account ids may name a cloud folder, and what a
 * permission request does when it is refused. The first works through the stored user and factory
 * ids. The second replaces the alert presenter to catch the alert without a window.
 */
#include "base/foundation/QxLanguage.h"
#include "services/KsAlertHelper.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"
#include "support/KsTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::IsEmpty;

// The account id comes from the server: only a plain file name may name the account's cloud folder, which
// start-up cleans.
TEST(BaseHelper, OnlyAPlainAccountIdNamesACloudFolder)
{
    const struct
    {
        QString userId;
        QString factoryId;
        // No value, as opposed to an empty path, means that the account has no folder.
        std::optional<QString> folder;
    } cases[] = {
        { u"1234"_s, u"77"_s, u"Cloud/1234"_s },
        { QString(), u"77"_s, u"Cloud/77"_s },
        { QString(), QString(), std::nullopt },
        { u".."_s, QString(), std::nullopt },
        { u"../Local"_s, QString(), std::nullopt },
        { QString(), u"a/b"_s, std::nullopt },
        { u"."_s, QString(), std::nullopt },
    };
    for (const auto &row : cases) {
        // The user id takes precedence, and the factory id stands in when it is empty.
        KsConfigHelper::setFactoryId(row.factoryId);
        KsConfigHelper::setUserId(row.userId);
        EXPECT_EQ(KsBaseHelper::cloudLabelFolder(), row.folder)
            << row.userId.toStdString() << " / " << row.factoryId.toStdString();
    }
}

TEST(BaseHelper, ARefusedPermissionShowsWhereToAllowItAndDropsTheRequest)
{
    QxLanguage::setPreferredLanguages({ u"zh-Hans"_s });
    QList<QxAlert> alerts;
    KsAlertHelper::setPresenter([&](QxBaseViewController *, const QxAlert &alert) { alerts.append(alert); });
    QList<bool> answers;

    // This machine has no camera; pictures come through a file dialog, which is always allowed.
    KsBaseHelper::checkCameraInViewController(nullptr, [&](bool granted) { answers.append(granted); });
    KsBaseHelper::checkPhotoInViewController(nullptr, [&](bool granted) { answers.append(granted); });

    // The single answer comes from the photo check. The refused camera request never calls its
    // callback, not even with false, so callers must not wait for it.
    EXPECT_EQ(answers, QList<bool> { true });
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].title, u"提示"_s);
    EXPECT_EQ(alerts[0].message, u"请在本电脑上连接相机，并允许本程序使用它"_s);
    ASSERT_EQ(alerts[0].actions.size(), 1);
    EXPECT_EQ(alerts[0].actions[0].title, u"知道了"_s);
    // The presenter holds a reference to the local list, so it must not outlive this test.
    KsAlertHelper::setPresenter({});
}
