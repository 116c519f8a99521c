/*
 * Queues each app notification on the default centre through post(), with a null object where a
 * sender has nothing to hand over. The two label senders also write the path to the recent list in
 * KsConfigHelper, and do so before posting, so an observer that rereads the list finds the label
 * already at its head.
 */
#include "services/KsNotificationHelper.h"

#include "base/foundation/AppNotifications.h"
#include "base/foundation/QxNotificationCenter.h"
#include "services/KsConfigHelper.h"

#include <QVariantList>

namespace {

void post(QLatin1StringView name, const QVariant &object = {})
{
    QxNotificationCenter::defaultCenter().postQueued(QString(name), object);
}

} // namespace

void KsNotificationHelper::sendRefreshLabelTimeNotification()
{
    post(kRefreshLabelTimeNotification);
}

void KsNotificationHelper::sendLoginNotification()
{
    post(kLoginNotification);
}

void KsNotificationHelper::sendLogoutNotification()
{
    post(kLogoutNotification);
}

void KsNotificationHelper::sendRefreshLocalLabelNotification()
{
    post(kRefreshLocalLabelNotification);
}

void KsNotificationHelper::sendRefreshCloudLabelNotification()
{
    post(kRefreshCloudLabelNotification);
}

void KsNotificationHelper::sendRefreshPrinterModelNotification()
{
    post(kRefreshPrinterModelNotification);
}

void KsNotificationHelper::sendRefreshUserNotification()
{
    post(kRefreshUserNotification);
}

void KsNotificationHelper::sendDidUploadedLabelNotification()
{
    post(kDidUploadedLabelNotification);
}

void KsNotificationHelper::sendDidRevicedFontNotification()
{
    post(kDidRevicedFontNotification);
}

void KsNotificationHelper::sendSelectLabelPathNotification(const QString &path)
{
    // Leaves before both steps, so an empty path neither enters the recent list nor wakes an
    // observer.
    if (path.isEmpty())
        return;
    KsConfigHelper::addNearLabelPath(path);
    post(kSelectLabelPathNotification, path);
}

void KsNotificationHelper::sendDidRevicedLabelNotification(const QString &path)
{
    if (path.isEmpty())
        return;
    KsConfigHelper::addNearLabelPath(path);
    post(kDidRevicedLabelNotification);
}

void KsNotificationHelper::sendDidRevicedExcelNotification(const QString &fileName)
{
    // Unlike the label senders, this one has no guard: an empty name is posted as it is.
    post(kDidRevicedExcelNotification, fileName);
}

void KsNotificationHelper::sendDidRevicedImageNotification(
    const QImage &image, const QString &extension, qint32 fileSize)
{
    // Observers unpack by position: index 0 the picture, 1 the extension, 2 the size, so the order
    // must not change.
    post(kDidRevicedImageNotification, QVariantList { image, extension, fileSize });
}
