/*
 * Holds a map in memory and writes it out whole to one property-list file after a change. The
 * public functions take the mutex and then call the Document functions, which take no lock
 * themselves and count on the caller's. Binding a path loads the file; a load that fails sets a
 * flag, and writeOut() then moves that file aside before it writes. With no path bound, writeOut()
 * returns at once and the map lives in memory only.
 */
#include "base/foundation/DataFile.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/PropertyList.h"
#include "base/foundation/QxCache.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>

Q_LOGGING_CATEGORY(lcDocumentStore, "kesto.cache")

using namespace Qt::StringLiterals;

struct QxCache::Document
{
    mutable QMutex mutex;
    QVariantMap values;
    QString path;
    // Unset until setFilePermissions() is called; handed on with each write.
    std::optional<QFileDevice::Permissions> permissions;
    // The file is there but could not be read; it is set aside before anything replaces it.
    bool keepsUnreadableFile = false;
    // The last write failed (a full disk, say): the user has been told, and is told again only after a
    // write has worked in between.
    bool writeFailed = false;

    void load();
    void writeOut();
    bool setAsideUnreadableFile();
};

namespace {

void logUnreadable(const QString &path, const QString &reason)
{
    qCWarning(lcDocumentStore).noquote().nospace() << u"读取文件失败，原因：" << path << u": " << reason;
}

QString freeNameBeside(const QString &path)
{
    // The stamp is in UTC, to the second; if that name is taken, -2, -3 and so on are tried until
    // one is free.
    const QString stamp = QxClock::now().toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
    const QString name = path + u".unreadable-" + stamp;
    QString candidate = name;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = name + u'-' + QString::number(n);
    return candidate;
}

} // namespace

void QxCache::Document::load()
{
    values.clear();
    keepsUnreadableFile = false;
    QFile file(path);
    // A missing file is a normal empty store, so it must not set the flag that an unopenable one
    // sets.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        logUnreadable(path, file.errorString());
        keepsUnreadableFile = true;
        return;
    }
    const std::optional<QVariant> contents = Qx::propertyListValue(file.readAll());
    // A well-formed document whose root is an array or a string is refused too, as the store needs
    // keys.
    if (!contents || contents->typeId() != QMetaType::QVariantMap) {
        logUnreadable(path, u"not a property-list dictionary"_s);
        keepsUnreadableFile = true;
        return;
    }
    values = contents->toMap();
}

void QxCache::Document::writeOut()
{
    if (path.isEmpty() || (keepsUnreadableFile && !setAsideUnreadableFile()))
        return;
    const bool written = Qx::writeToFilePath(values, path, permissions);
    // The values stay in memory and go out whole with the next write that works; the old file is whole.
    if (!written && !writeFailed)
        QxProgress::showError(QxLanguage::stringForKey(u"文件保存失败！"_s, u"KsCommon"_s));
    // Remembering the outcome gives one message for a run of failures: fail, fail, success, fail
    // shows two.
    writeFailed = !written;
}

bool QxCache::Document::setAsideUnreadableFile()
{
    // The file has gone in the meantime, so there is nothing left to keep.
    if (!QFileInfo::exists(path)) {
        keepsUnreadableFile = false;
        return true;
    }
    const QString aside = freeNameBeside(path);
    // On failure the flag stays set: the unread file is not overwritten, and the next change tries
    // the move again.
    if (!Qx::moveFileToPath(path, aside))
        return false;
    qCInfo(lcDocumentStore).noquote().nospace() << u"无法读取的文件已改名为 " << aside;
    keepsUnreadableFile = false;
    return true;
}

QxCache::QxCache()
    : d(std::make_unique<Document>())
{ }

QxCache::QxCache(const QString &documentPath)
    : QxCache()
{
    initWithDocumentPath(documentPath);
}

QxCache::~QxCache() = default;

void QxCache::initWithDocumentPath(const QString &documentPath)
{
    const QMutexLocker lock(&d->mutex);
    if (documentPath.isEmpty() || documentPath == d->path)
        return;
    d->path = documentPath;
    d->load();
}

void QxCache::setFilePermissions(QFileDevice::Permissions permissions)
{
    const QMutexLocker lock(&d->mutex);
    d->permissions = permissions;
    if (!d->path.isEmpty() && QFileInfo::exists(d->path) && !QFile::setPermissions(d->path, permissions))
        qCWarning(lcDocumentStore).noquote().nospace() << u"写入文件失败，原因：" << d->path << u": permissions";
}

QVariant QxCache::documentValueForKey(const QString &key, const QVariant &defaultValue)
{
    const QMutexLocker lock(&d->mutex);
    const auto found = d->values.constFind(key);
    // A stored key returns without touching the file; only a miss goes on to write.
    if (found != d->values.cend())
        return *found;
    if (defaultValue.isValid())
        d->values.insert(key, defaultValue);
    d->writeOut();
    return defaultValue;
}

void QxCache::setDocumentValue(const QVariant &value, const QString &key)
{
    const QMutexLocker lock(&d->mutex);
    if (value.isValid())
        d->values.insert(key, value);
    else
        d->values.remove(key);
    d->writeOut();
}

void QxCache::removeDocumentValueForKey(const QString &key)
{
    const QMutexLocker lock(&d->mutex);
    d->values.remove(key);
    d->writeOut();
}

QVariantMap QxCache::cacheDt() const
{
    const QMutexLocker lock(&d->mutex);
    return d->values;
}

QString QxCache::cachePath() const
{
    const QMutexLocker lock(&d->mutex);
    return d->path;
}
