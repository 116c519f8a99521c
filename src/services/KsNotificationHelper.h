#pragma once

#include <QImage>
#include <QString>

// The app's notification hub: one sender for each of the app's own notifications (AppNotifications.h).
// Each posts in a later turn of the GUI thread's event loop, so observers never run inside the caller, even
// on the GUI thread. Callable from any thread. No instances.
class KsNotificationHelper
{
public:
    KsNotificationHelper() = delete;

    static void sendRefreshLabelTimeNotification();
    static void sendLoginNotification();
    static void sendLogoutNotification();
    static void sendRefreshLocalLabelNotification();
    static void sendRefreshCloudLabelNotification();
    static void sendRefreshPrinterModelNotification();
    static void sendRefreshUserNotification();
    static void sendDidUploadedLabelNotification();
    static void sendDidRevicedFontNotification();

    // The path is relative to Documents. It heads the recent-label list at once, on the calling thread, then
    // the notification carries it. An empty path does nothing.
    static void sendSelectLabelPathNotification(const QString &path);
    // The received label's path heads the recent-label list; the notification carries nothing. An empty
    // path does nothing.
    static void sendDidRevicedLabelNotification(const QString &path);
    // The object is the received spreadsheet's file name as it was stored.
    static void sendDidRevicedExcelNotification(const QString &fileName);
    // The object is a list of the picture, its extension and its size in bytes.
    static void sendDidRevicedImageNotification(const QImage &image, const QString &extension, qint32 fileSize);
};
