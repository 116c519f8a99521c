/*
 * Checks that KsNotificationHelper announces things in a later turn of the event loop, while the
 * list of recent labels changes within the call itself. Each test sets up a Heard first, sends,
 * runs processEvents() to deliver what is waiting, and then reads the recorded names and objects.
 * Anything checked before processEvents() is therefore the immediate effect.
 */
#include "base/foundation/AppNotifications.h"
#include "base/foundation/QxNotificationCenter.h"
#include "services/KsConfigHelper.h"
#include "services/KsNotificationHelper.h"
#include "support/KsTest.h"

#include <QCoreApplication>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// What observers of the app's notifications hear, in order.
class Heard
{
public:
    // The callbacks keep a pointer to this object. The QObject member makes it impossible to copy,
    // so that pointer stays right for as long as the object lives.
    explicit Heard(std::initializer_list<QLatin1StringView> names)
    {
        for (const QLatin1StringView name : names) {
            QxNotificationCenter::defaultCenter().observe(
                QString(name), &context, [this, name](const QVariant &object) {
                    heard.append({ QString(name), object });
                });
        }
    }

    // One list for all the names, so the order between different notifications can be checked too.
    QList<std::pair<QString, QVariant>> heard;

private:
    QObject context;
};

} // namespace

TEST(NotificationHelper, PostsInALaterTurnSoTwoSendsGiveTwoNotificationsAfterTheCallerReturns)
{
    Heard observer { kLoginNotification };

    KsNotificationHelper::sendLoginNotification();
    KsNotificationHelper::sendLoginNotification();
    EXPECT_THAT(observer.heard, IsEmpty());

    QCoreApplication::processEvents();
    // Two equal notifications waiting together are not merged into one.
    ASSERT_EQ(observer.heard.size(), 2);
    EXPECT_EQ(observer.heard[0].first, u"kLoginNotification"_s);
}

TEST(NotificationHelper, ASelectedLabelHeadsTheRecentListAtOnceAndAnEmptyPathDoesNothing)
{
    Heard observer { kSelectLabelPathNotification, kDidRevicedLabelNotification };
    // An older entry, so that the checks below show new paths going in front and not replacing the
    // list.
    KsConfigHelper::addNearLabelPath(u"Local/Old.kslb"_s);

    KsNotificationHelper::sendSelectLabelPathNotification(QString());
    KsNotificationHelper::sendDidRevicedLabelNotification(QString());
    KsNotificationHelper::sendSelectLabelPathNotification(u"Local/New.kslb"_s);
    // Read before any event has run: the new path is already first, and the empty ones sent before
    // it left no entry.
    EXPECT_THAT(KsConfigHelper::nearLabelPathArray(), ElementsAre(u"Local/New.kslb"_s, u"Local/Old.kslb"_s));
    KsNotificationHelper::sendDidRevicedLabelNotification(u"Local/Got.kslb"_s);
    EXPECT_EQ(KsConfigHelper::nearLabelPathArray().first(), u"Local/Got.kslb"_s);

    QCoreApplication::processEvents();
    // Four sends, of which the two with an empty path post nothing.
    ASSERT_EQ(observer.heard.size(), 2);
    EXPECT_EQ(observer.heard[0].first, u"kSelectLabelPathNotification"_s);
    EXPECT_EQ(observer.heard[0].second.toString(), u"Local/New.kslb"_s);
    EXPECT_EQ(observer.heard[1].first, u"kDidRevicedLabelNotification"_s);
    // Unlike a selected label, a received one is announced without its path; the path stands at
    // the head of the recent list.
    EXPECT_FALSE(observer.heard[1].second.isValid());
}

TEST(NotificationHelper, AReceivedPictureIsAnnouncedWithItsExtensionAndSize)
{
    Heard observer { kDidRevicedImageNotification };
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);

    KsNotificationHelper::sendDidRevicedImageNotification(picture, u"JPG"_s, 1234);
    QCoreApplication::processEvents();

    ASSERT_EQ(observer.heard.size(), 1);
    const QVariantList object = observer.heard[0].second.toList();
    ASSERT_EQ(object.size(), 3);
    EXPECT_EQ(object[0].value<QImage>().size(), QSize(4, 3));
    EXPECT_EQ(object[1].toString(), u"JPG"_s);
    // The size is passed on as given: 4 by 3 pixels of 32 bits would take 48 bytes, not 1234.
    EXPECT_EQ(object[2].toInt(), 1234);
}
