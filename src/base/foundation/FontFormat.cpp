#include "base/foundation/FontFormat.h"

#include "base/foundation/PlainFileName.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>

Q_LOGGING_CATEGORY(lcFontFormat, "kesto.font")

namespace Qx {

namespace {

// Qt's font database takes its own lock in each of its calls. This one keeps the cache whole, and in step
// with the registrations, when the GUI thread and a print worker look fonts up at the same time.
struct FontCache
{
    QMutex mutex;
    QMap<QString, QString> families;
    // Whether a family is installed. Asking Qt runs fontconfig's substitution each time, which costs more
    // than drawing the text; every page of a job asks for the same few families again.
    QHash<QString, bool> installed;
    // Counts the registrations, which change the answers: one found before a registration is not kept.
    quint64 generation = 0;
};

FontCache &fontCache()
{
    static FontCache cache;
    return cache;
}

QString cachedFamily(const QString &fileName)
{
    FontCache &cache = fontCache();
    const QMutexLocker locker(&cache.mutex);
    return cache.families.value(fileName);
}

QFont sized(QFont font, double size)
{
    // Qt warns about and ignores sizes that are not positive; the font keeps its default size then.
    if (size > 0)
        font.setPointSizeF(size);
    return font;
}

QFont systemFont(double size)
{
    return sized(QFontDatabase::systemFont(QFontDatabase::GeneralFont), size);
}

// hasFamily() accepts a family's other names (fontconfig's localised names) but not the substitutes that
// fontconfig offers for missing fonts.
bool isInstalledFamily(const QString &family)
{
    if (family.isEmpty())
        return false;
    FontCache &cache = fontCache();
    quint64 generation = 0;
    {
        const QMutexLocker locker(&cache.mutex);
        const auto known = cache.installed.constFind(family);
        if (known != cache.installed.cend())
            return *known;
        generation = cache.generation;
    }
    const bool installed = QFontDatabase::hasFamily(family);
    const QMutexLocker locker(&cache.mutex);
    if (cache.generation == generation)
        cache.installed.insert(family, installed);
    return installed;
}

} // namespace

QMap<QString, QString> fontDictionary()
{
    FontCache &cache = fontCache();
    const QMutexLocker locker(&cache.mutex);
    return cache.families;
}

QFont initWithFontFileName(
    const QString &name, const QString &extension, const QString &fileDire, double size, bool *exit)
{
    if (exit)
        *exit = true;
    if (name.isEmpty())
        return systemFont(size);
    if (isInstalledFamily(name))
        return sized(QFont(name), size);
    const QString cached = cachedFamily(name);
    if (isInstalledFamily(cached))
        return sized(QFont(cached), size);
    const QString fileName = name + u'.' + extension;
    const QString registered
        = isPlainFileName(fileName) ? fontNameWithPath(QDir(fileDire).filePath(fileName)) : QString();
    if (isInstalledFamily(registered))
        return sized(QFont(registered), size);
    if (exit)
        *exit = false;
    return systemFont(size);
}

QString fontNameWithPath(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return {};
    FontCache &cache = fontCache();
    const QMutexLocker locker(&cache.mutex);
    const int id = QFontDatabase::addApplicationFont(path);
    ++cache.generation;
    cache.installed.clear();
    QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    if (family.isEmpty()) {
        qCWarning(lcFontFormat).noquote() << "注册字体失败，原因：" << path;
        return {};
    }
    cache.families.insert(file.completeBaseName(), family);
    return family;
}

quint64 fontRegistrations()
{
    FontCache &cache = fontCache();
    const QMutexLocker locker(&cache.mutex);
    return cache.generation;
}

} // namespace Qx
