#include "library/services/KsLogoHelper.h"

#include "base/foundation/DataFile.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/FolderList.h"
#include "base/foundation/PlainFileName.h"
#include "base/foundation/PropertyList.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxUnzip.h"
#include "base/foundation/StringFormat.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"
#include "services/KsWeb.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>

#include <memory>

Q_LOGGING_CATEGORY(lcLogos, "kesto.logos")

using namespace Qt::StringLiterals;

namespace {

const QString logoFolder = u"Logo"_s;
const QString joiner = u"*****"_s;

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

QString withCount(const QString &format, qsizetype count)
{
    return QString(format).replace(u"%d"_s, QString::number(count));
}

QString catalogueRequest()
{
    QString words = u"Label"_s;
    if (KsBaseHelper::logo_ShowKaTong())
        words += u",KaTong"_s;
    if (KsBaseHelper::logo_ShowDongHua())
        words += u",DongHua"_s;
    return u"logo?"_s + KsWeb::query({ { u"loginID"_s, words } });
}

// One listed logo as the server names it.
struct ListedLogo
{
    QString key; // group, address and flag joined: the stored catalogue's entry key
    QString url;
    QString fileName;
    QString logoVersion;
};

struct Catalogue
{
    QString version;
    QList<ListedLogo> logos;
};

std::optional<ListedLogo> readItem(const QVariant &item)
{
    if (item.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = item.toMap();
    const QVariant group = map.value(u"groupName"_s);
    const QVariant url = map.value(u"downloadURL"_s);
    const QVariant version = map.value(u"logoVersion"_s);
    bool isNumber = false;
    const qlonglong flag = map.value(u"flag"_s).toLongLong(&isNumber);
    if (group.typeId() != QMetaType::QString || url.typeId() != QMetaType::QString
        || version.typeId() != QMetaType::QString || !isNumber)
        return std::nullopt;
    ListedLogo logo;
    logo.url = url.toString();
    logo.key = group.toString() + joiner + logo.url + joiner + QString::number(flag);
    logo.fileName = KsLogoHelper::logoFileName(logo.url);
    logo.logoVersion = version.toString();
    return logo;
}

// The reply's catalogue, or nothing when any part of it is not what the server is meant to send: then
// nothing is deleted or stored. Listed logos without an address are left out.
std::optional<Catalogue> readCatalogue(const QVariant &result)
{
    const QVariantMap map = result.toMap();
    const QVariant version = map.value(u"version"_s);
    const QVariant items = map.value(u"items"_s);
    if (result.typeId() != QMetaType::QVariantMap || version.typeId() != QMetaType::QString
        || items.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    Catalogue catalogue { version.toString(), {} };
    for (const QVariant &item : items.toList()) {
        std::optional<ListedLogo> logo = readItem(item);
        if (!logo || (!logo->url.isEmpty() && !Qx::isPlainFileName(logo->fileName))) {
            qCWarning(lcLogos).noquote() << u"Logo列表无法读取：" << item.toString();
            return std::nullopt;
        }
        if (logo->url.isEmpty()) {
            qCInfo(lcLogos).noquote() << u"Logo没有下载地址：" << logo->key;
            continue;
        }
        catalogue.logos.append(*logo);
    }
    return catalogue;
}

// What one sync does: the pictures to fetch, the files to delete and, per listed logo, the stored entry it
// matched (to keep when its new picture cannot be fetched).
struct SyncPlan
{
    QStringList fetch;
    QStringList stale;
    QList<std::optional<QString>> earlierVersions;
};

SyncPlan planSync(const Catalogue &catalogue, QVariantList stored, QStringList present)
{
    SyncPlan plan;
    for (const ListedLogo &logo : catalogue.logos) {
        std::optional<QString> earlier;
        for (qsizetype i = 0; i < stored.size(); ++i) {
            const QVariantMap entry = stored[i].toMap();
            if (entry.size() == 1 && entry.firstKey() == logo.key) {
                earlier = entry.first().toString();
                stored.removeAt(i);
                break;
            }
        }
        if (!earlier || *earlier != logo.logoVersion)
            plan.fetch.append(logo.url);
        plan.earlierVersions.append(earlier);
        present.removeAll(logo.fileName);
    }
    plan.stale = present;
    return plan;
}

void deleteStale(const QStringList &names)
{
    for (const QString &name : names) {
        if (!Qx::removeFile(Qx::pathAddComponent(logoFolder, name)))
            qCWarning(lcLogos).noquote() << u"删除Logo失败：" << name;
    }
}

// The catalogue as far as its pictures are here: a logo whose fetch failed keeps its earlier entry or is left
// out, and the version is stored only when nothing failed.
void record(const Catalogue &catalogue, const SyncPlan &plan, const QStringList &failedURLs)
{
    QVariantList entries;
    for (qsizetype i = 0; i < catalogue.logos.size(); ++i) {
        const ListedLogo &logo = catalogue.logos[i];
        if (!failedURLs.contains(logo.url))
            entries.append(QVariantMap { { logo.key, logo.logoVersion } });
        else if (plan.earlierVersions[i])
            entries.append(QVariantMap { { logo.key, *plan.earlierVersions[i] } });
    }
    const QString version = failedURLs.isEmpty() ? catalogue.version : KsConfigHelper::logoVersion();
    KsConfigHelper::setLogoVersion(version, entries);
}

void synchronise(const Catalogue &catalogue, const KsLogoHelper::Completion &completion)
{
    const SyncPlan plan
        = planSync(catalogue, KsConfigHelper::logoArray(), Qx::arrayWithDirePath(logoFolder).value_or(QStringList()));
    deleteStale(plan.stale);
    KsLogoHelper::loadLogosWithLogoURLs(
        plan.fetch, logoFolder, [catalogue, plan, completion](const QStringList &failedURLs) {
            record(catalogue, plan, failedURLs);
            completion();
        });
}

// A run fetches its list one address after the other; each address is fetched once, however often listed.
struct DownloadRun
{
    QStringList remaining;
    QString folder;
    int written = 0;
    QStringList failed;
    KsLogoHelper::RunCompletion completion;
};

void finishRun(const DownloadRun &run)
{
    if (!run.failed.isEmpty())
        QxProgress::showMarkWithDismiss(withCount(text(u"%d 张Logo同步失败，请稍后再试！"_s), run.failed.size()));
    else if (run.written < 1)
        QxProgress::showMarkWithDismiss(text(u"同步完成"_s));
    else
        QxProgress::showMarkWithDismiss(withCount(text(u"成功同步到 %d 张新Logo"_s), run.written));
    run.completion(run.failed);
}

void downloadNext(const std::shared_ptr<DownloadRun> &run)
{
    if (run->remaining.isEmpty()) {
        finishRun(*run);
        return;
    }
    const QString url = run->remaining.first();
    KsLogoHelper::downloadLogoWithLogoURL(url, run->folder, [run, url](bool written) {
        if (written)
            ++run->written;
        else
            run->failed.append(url);
        run->remaining.removeAll(url);
        downloadNext(run);
    });
}

bool isPicture(const QString &name)
{
    const QString extension = Qx::fileExtensionWithoutPoint(name);
    return Qx::isEqualIgnoreCase(extension, u"jpg"_s) || Qx::isEqualIgnoreCase(extension, u"png"_s);
}

bool holdsPictures()
{
    const QStringList names = Qx::arrayWithDirePath(logoFolder).value_or(QStringList());
    return std::any_of(names.cbegin(), names.cend(), isPicture);
}

QByteArray resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<std::pair<QString, QVariantList>> defaultCatalogue(const QString &path)
{
    const std::optional<QVariant> value = Qx::propertyListValue(resource(path));
    const QVariantMap map = value ? value->toMap() : QVariantMap();
    const QVariant version = map.value(u"logoVersion"_s);
    const QVariant entries = map.value(u"logoArray"_s);
    if (version.typeId() != QMetaType::QString || entries.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    return std::pair(version.toString(), entries.toList());
}

// The unpacker reads files and starts from an empty folder, so the archive is unpacked below TempUnzip and
// only its pictures are moved into the logo folder.
bool unpackDefaultPictures(const QString &archiveResource)
{
    const QString archive = Qx::fullDocumentPath(u"TempUnzip/defaultLogos.zip"_s);
    const QString folder = Qx::fullDocumentPath(u"TempUnzip/defaultLogos"_s);
    const QByteArray bytes = resource(archiveResource);
    if (bytes.isEmpty() || !Qx::writeToFilePath(bytes, archive))
        return false;
    const QxUnzip::Result unpacked = QxUnzip::unzipFile(archive, folder);
    (void)Qx::removeFile(archive);
    if (unpacked != QxUnzip::Result::Unpacked) {
        qCWarning(lcLogos).noquote() << u"解压Logo文件失败！" << int(unpacked);
        return false;
    }
    bool moved = true;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        if (isPicture(name)
            && !Qx::moveFileToPath(QDir(folder).filePath(name), Qx::fullDocumentPath(logoFolder + u'/' + name)))
            moved = false;
    }
    (void)Qx::removeDire(folder);
    return moved;
}

} // namespace

void KsLogoHelper::loadLogos(Completion completion)
{
    KsWeb().getAsync(catalogueRequest(), [completion = std::move(completion)](int statusCode, const QVariant &result) {
        const std::optional<Catalogue> catalogue = statusCode == 0 ? readCatalogue(result) : std::optional<Catalogue>();
        if (!catalogue) {
            qCWarning(lcLogos).noquote() << u"获取Logo列表失败！" << statusCode;
            QxProgress::showMarkWithDismiss(text(u"获取Logo列表失败！"_s));
            completion();
            return;
        }
        if (catalogue->version == KsConfigHelper::logoVersion()) {
            completion();
            return;
        }
        synchronise(*catalogue, completion);
    });
}

void KsLogoHelper::loadLogosWithLogoURLs(const QStringList &logoURLs, const QString &toDire, RunCompletion completion)
{
    if (logoURLs.isEmpty()) {
        completion({});
        return;
    }
    auto run = std::make_shared<DownloadRun>();
    run->remaining = logoURLs;
    run->folder = toDire;
    run->completion = std::move(completion);
    downloadNext(run);
}

void KsLogoHelper::downloadLogoWithLogoURL(
    const QString &logoURL, const QString &toDire, std::function<void(bool written)> completion)
{
    const QString fileName = logoFileName(logoURL);
    if (logoURL.isEmpty() || !Qx::isPlainFileName(fileName) || !Qx::createDire(u"TempUnzip"_s)) {
        completion(false);
        return;
    }
    // Fetched aside, so that a failed fetch leaves the earlier picture and a server's error page never
    // becomes one.
    const QString fetched = Qx::fullDocumentPath(u"TempUnzip/logo-"_s + fileName);
    (void)Qx::removeFile(fetched);
    const auto progress = [](qint64, qint64, const QString &) {};
    KsWeb().downloadAsync(logoURL, fetched, {}, progress,
        [fetched, target = Qx::pathAddComponent(toDire, fileName), completion = std::move(completion)](
            const QString &, const QVariant &) {
            const bool isPicture = QImageReader(fetched).canRead();
            const bool written = isPicture && Qx::moveFileToPath(fetched, target);
            if (!written) {
                qCWarning(lcLogos).noquote() << u"获取Logo失败：" << target;
                (void)Qx::removeFile(fetched);
            }
            completion(written);
        });
}

void KsLogoHelper::createDefaultLogos()
{
    if (holdsPictures())
        return;
    const bool isKaTong = KsBaseHelper::logo_ShowKaTong();
    const std::optional<std::pair<QString, QVariantList>> catalogue
        = defaultCatalogue(isKaTong ? u":/logos/updateKaTong.plist"_s : u":/logos/update.plist"_s);
    if (!catalogue || !unpackDefaultPictures(isKaTong ? u":/logos/logoKaTong.zip"_s : u":/logos/logo.zip"_s)) {
        qCWarning(lcLogos).noquote() << u"默认Logo安装失败";
        return;
    }
    KsConfigHelper::setLogoVersion(catalogue->first, catalogue->second);
}

QString KsLogoHelper::logoFileName(const QString &downloadURL)
{
    const QString extension = Qx::fileExtensionWithoutPoint(downloadURL);
    if (extension.isNull())
        return Qx::MD5(downloadURL);
    return Qx::MD5(downloadURL.chopped(extension.size() + 1)) + u'.' + extension;
}
