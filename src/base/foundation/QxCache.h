#pragma once

#include <QString>
#include <QVariant>

// The app's key-value stores. The temporary store is a process-wide dictionary that keeps loaded objects
// (workbooks, code images, module arrays) under text keys for the life of the process; it is never written
// to disk and is safe to use from any thread.
class QxCache
{
public:
    // Stores the value under the key, replacing an older one; nothing for a null value or an empty key.
    static void addTempObject(const QVariant &value, const QString &key);
    // The stored value; a null QVariant when absent.
    static QVariant tempObjectForKey(const QString &key);
    static void removeTempObjectForKey(const QString &key);
    static void cleanTempObjects();
};
