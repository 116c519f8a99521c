// The cloud half of the label library: the catalogue sync, the download queue, the company's printer models
// with their favourite templates, assignment changes, upload and the usage report.
#include "base/foundation/AtomicWrite.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/FolderList.h"
#include "base/foundation/PlainFileName.h"
#include "base/foundation/QxCache.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/platform/QxDeviceHelper.h"
#include "document/file/LabelFiles.h"
#include "document/label/KsLabel.h"
#include "library/services/KsLabelHelper.h"
#include "library/services/KsLoginHelper.h"
#include "services/KsAlertHelper.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"
#include "services/KsNotificationHelper.h"
#include "services/KsWeb.h"

#include <QCoreApplication>
#include <QFuture>
#include <QLoggingCategory>
#include <QXmlStreamReader>
#include <QtConcurrent>

#include <cmath>
#include <deque>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcCloud, "kesto.library.cloud")

const QString localFolder = u"Local"_s;
// The values KsConfigHelper::loginType() is compared with. Types 1 and 2 choose the users an
// upload goes to, type 3 uploads to its own user id, and any other value makes uploadLabel(label)
// end without doing anything. Printer models are loaded for type 1 alone.
constexpr int kLoginTypeCompany = 1;
constexpr int kLoginTypeCompanyUser = 2;
constexpr int kLoginTypeUser = 3;
// Reply code 0 is success for the requests below. Codes 20 and 21 have their own message keys, but
// some requests tell only 20 apart and give their general failure text for 21.
constexpr int kCodeLoginExpired = 20;
constexpr int kCodeNoRight = 21;

// One run of the download queue with its own counts and completion.
struct DownloadJob
{
    // The ids still to fetch. The first one is the download under way, and it leaves the list once
    // its file is written.
    QStringList ids;
    QString folder;
    KsLabelHelper::DownloadCompletion completion;
    // Size of ids when the job starts. It stays fixed while ids shrinks, so the number left is
    // queuedTotal minus downloadedCount.
    qint32 queuedTotal = 0;
    qint32 downloadedCount = 0;
    // Added up over the whole job, so that the user gets one font warning at the end instead of
    // one per template.
    qint32 missingFontCount = 0;
};

// The values of a label that the usage report needs, taken when the page is counted.
struct PrintedPage
{
    // KsLabel::fileName() of the label. queueMark drops an entry with an empty id unless
    // withoutLabel is set.
    QString templateId;
    double labelWidth = 0;
    double labelHeight = 0;
    int printOrientation = 0;
    uint gapType = 0;
    double gapLength = 0;
    qint32 pages = 1; // 1 for a printed page, 0 for opening a download
    // Counted down by markOnce; markNext removes the entry at 0. Three pages printed together are
    // one entry with pages 1 and repeats 3.
    qint32 repeats = 1; // pages printed together, counted one after the other
    bool withoutLabel = false; // a reprinted page image: an empty template id is then what is reported
};

// State shared by the requests and their replies. It has no lock and belongs to the GUI thread;
// the one step run in the background, writeTemplate, does not touch it and hands its result back
// instead.
struct CloudState
{
    // Set before the version request goes out and cleared by endSync, so each way out of a sync
    // has to pass through endSync or no later sync would start.
    bool syncRunning = false;
    std::deque<DownloadJob> downloads; // the front one runs while downloadRunning
    bool downloadRunning = false;
    QList<KsLabelHelper::PrinterModel> printerModels;
    KsLabelHelper::SelectUsersHandler selectUsers;
    std::deque<PrintedPage> pendingMarks; // counted one after the other
    bool markRunning = false; // a page's report is on its way
    // True while markNext's loop is on the stack, so that a done callback run inside the loop
    // returns to it instead of starting a second one.
    bool markLooping = false;
};

// The object is built on the first call, so it does not depend on the order in which static
// objects are initialised.
CloudState &state()
{
    static CloudState shared;
    return shared;
}

// The Chinese sentences in this code are lookup keys just as "MyError20" is, so rewording one here
// changes what is looked up.
QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// Takes the key, not the looked-up text; passing text(...) would look the result up a second time.
void toast(const QString &key)
{
    QxProgress::showMarkWithDismiss(text(key));
}

// Puts loginID before the caller's own parameters and joins path and query with "?", so the path
// handed in must not contain a query yet.
QString withLoginId(const QString &path, QList<std::pair<QString, QString>> more = {})
{
    more.prepend({ u"loginID"_s, KsConfigHelper::loginId() });
    return path + u'?' + KsWeb::query(more);
}

// The text with each "%d" in turn replaced by the next count.
QString withCounts(QString format, std::initializer_list<qint32> counts)
{
    for (const qint32 count : counts) {
        const qsizetype at = format.indexOf(u"%d"_s);
        // Counts beyond the last "%d" are ignored, and a "%d" without a count stays in the text.
        // Searching from the start each time is enough because the digits put in contain no "%d":
        // "%d/%d" with 3 and 7 becomes "3/%d", then "3/7".
        if (at < 0)
            break;
        format.replace(at, 2, QString::number(count));
    }
    return format;
}

// Lists go to the server as one string: the items A and B become "A,B", and an empty list becomes
// an empty string.
QString joined(const QStringList &items)
{
    return items.join(u',');
}

// Gives a null string when the key is absent or its value is not a string. Nothing is converted: a
// number 12 in the reply reads as missing, not as "12".
QString textValue(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// Full path of the account's cloud folder, or nothing when KsBaseHelper names none. The download
// code compares and writes full paths, so the bare folder name would not match there.
std::optional<QString> cloudFolderPath()
{
    const std::optional<QString> folder = KsBaseHelper::cloudLabelFolder();
    if (!folder)
        return std::nullopt;
    return Qx::fullDocumentPath(*folder);
}

QString labelFileName(const QString &templateId)
{
    return Qx::pathAddExtension(templateId, KsFileLabel::fileExtension);
}

// Ties a template's files together: the label file of T7 and its picture "T7.2.png" both give
// "T7".
QString partBeforeFirstDot(const QString &name)
{
    return name.section(u'.', 0, 0);
}

// ---- download queue --------------------------------------------------------------------------------------

void startNextDownload();

// Ends the front job, with ok false also dropping the ids it had not reached, and then starts the
// next waiting job. A failed job does not stop those behind it.
void finishDownloads(bool ok)
{
    // The job leaves the queue and the running flag is cleared before its completion runs, because
    // the completion may queue further downloads, which must neither find this job at the front
    // nor wait for it.
    DownloadJob job = std::move(state().downloads.front());
    state().downloads.pop_front();
    state().downloadRunning = false;
    QxCache::cleanTempObjects();
    // Also shown for a job that failed part of the way: when the fourth of ten downloads fails,
    // the message still tells of 3 new labels.
    if (job.downloadedCount > 0)
        QxProgress::showMark(withCounts(text(u"成功同步到 %d 张新标签"_s), { job.downloadedCount }));
    if (job.missingFontCount > 0) {
        KsAlertHelper::showAlertWithTitle(text(u"警告"_s),
            text(
                u"下载的标签中，使用了本地目录下不存在的字体，导致“红色标记”的文字不能正常显示。\n请前往“主界面－设置－字体管理”进行下载，或询问标签制作者。"_s),
            text(u"知道了"_s));
    }
    if (job.completion)
        job.completion(ok);
    // The completion may have started the next queue already.
    if (!state().downloadRunning && !state().downloads.empty())
        startNextDownload();
}

// Long syncs show their progress in the lists: after the 1st, 6th, 11th ... download, never after the last.
bool isRescanDue(const DownloadJob &job)
{
    // With 12 queued, the counts 1, 6 and 11 give 0, 5 and 10 here and are due. With 6 queued only
    // the first is, since the sixth is the last; one or two queued give no rescan.
    const qint32 before = job.downloadedCount - 1;
    return job.queuedTotal > 2 && job.downloadedCount < job.queuedTotal && before % 5 == 0;
}

// Reloads whichever list shows the folder, judged by whether the folder's path contains that
// list's full path. A folder that matches neither refreshes nothing, and the cloud test is skipped
// when there is no cloud folder.
void rescanList(const QString &folder)
{
    const std::optional<QString> cloud = cloudFolderPath();
    if (folder.contains(Qx::fullDocumentPath(localFolder)))
        KsLabelHelper::reloadLocalLabelFiles();
    else if (cloud && folder.contains(*cloud))
        KsLabelHelper::reloadCloudLabelFiles();
}

// Takes one step of the front job and is called again from the download's completion, so the
// templates come strictly one after the other. An empty id list is the normal end of a job.
void downloadHead()
{
    DownloadJob &job = state().downloads.front();
    if (job.ids.isEmpty()) {
        finishDownloads(true);
        return;
    }
    // A copy, because the callback removes the id from the list it came from.
    const QString id = job.ids.first();
    // Without a login this fails within the call and finishDownloads removes the job, so the
    // reference job must not be used after this statement.
    KsLabelHelper::downloadLabelWithTemplateId(id, job.folder, [id](bool ok) {
        // Looked up again instead of captured. It is still the same job: later ones are added
        // behind it, and finishDownloads alone removes the front one.
        DownloadJob &running = state().downloads.front();
        if (!ok) {
            finishDownloads(false);
            return;
        }
        // Has to happen before the next downloadHead, which would otherwise fetch the same first
        // id again.
        running.ids.removeAll(id);
        ++running.downloadedCount;
        if (isRescanDue(running))
            rescanList(running.folder);
        // After 4 of 10 templates the two numbers are 4 and 6.
        QxProgress::showMark(withCounts(text(u"已同步到 %d 张标签\n还剩 %d 张"_s),
            { running.downloadedCount, running.queuedTotal - running.downloadedCount }));
        downloadHead();
    });
}

// Call it with a job waiting and none running; both callers test this first.
void startNextDownload()
{
    // Set before downloadHead, because a download that fails at once runs finishDownloads inside
    // that call. Setting the flag afterwards would leave it true with nothing running, and later
    // jobs would wait without end.
    state().downloadRunning = true;
    DownloadJob &job = state().downloads.front();
    job.queuedTotal = qint32(job.ids.size());
    job.downloadedCount = 0;
    job.missingFontCount = 0;
    downloadHead();
}

// ---- one download -----------------------------------------------------------------------------------------

struct WrittenTemplate
{
    // What the background step reports to the GUI thread. The font count stays 0 when the label
    // file was not written.
    bool written = false;
    qint32 missingFonts = 0;
};

bool isFontInstalled(const QString &fontName)
{
    // The name comes out of the template's text, so it is checked before it becomes part of a
    // path. A name that is no plain file name counts as not installed, as does a font present
    // under an extension other than ".ttf".
    return Qx::isPlainFileName(fontName) && Qx::isExistFile(u"Font/"_s + fontName + u".ttf"_s);
}

// The texts and codes whose font is not installed: the first "fontName" child of each counts.
qint32 missingFonts(const QString &labelText)
{
    // One entry for each XML element currently open. A fontName counts when the innermost open
    // element is a Text or Barcode, so one nested deeper, inside another child of the Text, is
    // passed over.
    struct Open
    {
        bool usesFont;
        bool fontSeen;
    };
    QList<Open> open;
    qint32 missing = 0;
    QXmlStreamReader reader(labelText);
    // On malformed XML the reader reports its end, so the loop stops and the fonts found up to
    // there are the result.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && !open.isEmpty()) {
            open.removeLast();
        } else if (token == QXmlStreamReader::StartElement) {
            const QStringView name = reader.name();
            if (name == u"fontName"_s && !open.isEmpty() && open.last().usesFont && !open.last().fontSeen) {
                open.last().fontSeen = true;
                // Reading the text consumes the element's end as well.
                missing += isFontInstalled(reader.readElementText()) ? 0 : 1;
                // No entry is added for this element, since the loop will not see its end. An
                // added one would stay on the list and hide the enclosing Text or Barcode from
                // what follows.
                continue;
            }
            // Elements of other kinds are listed too, so that each end tag removes the entry of
            // its own element.
            open.append({ name == u"Text"_s || name == u"Barcode"_s, false });
        }
    }
    return missing;
}

// Writes the template's label file and pictures into the folder; any thread.
WrittenTemplate writeTemplate(const QString &templateId, const QString &content, const QString &folder)
{
    // The embedded parts are written out first, because the text saved below has to name the
    // resulting files.
    const QString text = KsLabelHelper::contentFromCloudContent(content, templateId, folder);
    const bool written = Qx::createDire(folder)
        && Qx::writeFileAtomically(Qx::pathAddComponent(folder, labelFileName(templateId)), text.toUtf8());
    return { written, written ? missingFonts(text) : 0 };
}

// Takes a message key. The completion is called without a test, so unlike most completions here it
// must not be empty.
void failDownload(const QString &message, const KsLabelHelper::DownloadCompletion &completion)
{
    toast(message);
    completion(false);
}

void receiveTemplate(const QString &requestedId, const QString &folder, const QVariant &result,
    const KsLabelHelper::DownloadCompletion &completion)
{
    const QVariantMap reply = result.toMap();
    const QVariant content = reply.value(u"templateContent"_s);
    QString id = textValue(reply, u"templateID"_s);
    // The id in the reply decides the file names; the requested id stands in when the reply has
    // none, and it is what the log shows.
    if (id.isEmpty())
        id = requestedId;
    // The id becomes part of file names and so must be a plain one. Content that is not a string
    // is refused as well, before anything is written.
    if (!Qx::isPlainFileName(id) || content.typeId() != QMetaType::QString) {
        qCWarning(lcCloud) << "获取标签文件失败！" << requestedId;
        failDownload(u"获取标签文件失败！"_s, completion);
        return;
    }
    // Parsing and writing run on a pool thread to keep the window responsive. Giving qApp as the
    // context brings the continuation back to the GUI thread, where the queue may be touched.
    QtConcurrent::run([id, text = content.toString(), folder] {
        return writeTemplate(id, text, folder);
    }).then(qApp, [requestedId, completion](WrittenTemplate written) {
        if (!written.written) {
            qCWarning(lcCloud) << "获取标签文件失败！" << requestedId;
            failDownload(u"获取标签文件失败！"_s, completion);
            return;
        }
        // Must come before completion(true): for the last template the completion ends the job,
        // and the font warning is decided from this count. With an empty queue there is no job to
        // add it to.
        if (!state().downloads.empty())
            state().downloads.front().missingFontCount += written.missingFonts;
        completion(true);
    });
}

// ---- catalogue sync ---------------------------------------------------------------------------------------

void endSync(const KsLabelHelper::Completion &completion)
{
    // Cleared first, so that the completion itself can start another sync.
    state().syncRunning = false;
    if (completion)
        completion();
}

QList<KsTemplate> templatesOf(const QVariantList &items)
{
    QList<KsTemplate> templates;
    for (const QVariant &item : items) {
        const QVariantMap map = item.toMap();
        const QString id = textValue(map, u"templateID"_s);
        // The id will name files in the cloud folder. A skipped entry is neither downloaded nor
        // protected, so files already there under its name count as strays.
        if (!Qx::isPlainFileName(id)) {
            qCWarning(lcCloud) << "skipping a catalogue entry whose id is no file name:" << id;
            continue;
        }
        templates.append(KsTemplate::templateWithTemplateId(id, textValue(map, u"templateName"_s),
            textValue(map, u"templateVersion"_s), textValue(map, u"templateFlag"_s)));
    }
    return templates;
}

// The ids to download, and the folder's names that belong to no listed template. Works on copies, so the
// stored list stays as it was until the whole sync has succeeded.
QStringList compareCatalogue(const QList<KsTemplate> &listed, const QString &folder, QStringList &strayNames)
{
    // The list as of the last successful sync; matched entries are taken out of this copy as the
    // loop goes on.
    QList<KsTemplate> stored = KsConfigHelper::templateArray();
    QStringList queue;
    for (const KsTemplate &entry : listed) {
        const auto same = std::find_if(stored.begin(), stored.end(),
            [&](const KsTemplate &known) { return known.templateId() == entry.templateId(); });
        // The version alone is not enough: a template whose label file has gone from the folder is
        // fetched again even when its version agrees.
        const bool isCurrent = same != stored.end() && same->templateVersion() == entry.templateVersion()
            && Qx::isExistFile(Qx::pathAddComponent(folder, labelFileName(entry.templateId())));
        // Only after isCurrent is known, because erasing makes the iterator invalid.
        if (same != stored.end())
            stored.erase(same);
        if (!isCurrent)
            queue.append(entry.templateId());
        // Keeps the label file and its pictures alike. With T1 listed and the folder holding
        // "T1.1.png" and "T9.1.png", only "T9.1.png" remains a stray.
        strayNames.removeIf([&](const QString &name) { return partBeforeFirstDot(name) == entry.templateId(); });
    }
    return queue;
}

void removeStrayFiles(const QString &folder, const QStringList &names)
{
    for (const QString &name : names) {
        const QString path = Qx::pathAddComponent(folder, name);
        // A file that cannot be deleted is logged and the sync goes on; it does not make the sync
        // fail.
        if (Qx::isExistFile(path) && !Qx::removeFile(path))
            qCWarning(lcCloud) << "could not delete" << path;
    }
}

void syncCatalogue(const QString &folder, const QVariantMap &reply, const KsLabelHelper::Completion &completion)
{
    const QVariant version = reply.value(u"version"_s);
    const QString versionText = version.typeId() == QMetaType::QString ? version.toString() : QString();
    const QString stored = KsConfigHelper::templateVersion();
    // QString's == treats null and empty as equal, so a null stored version is excluded
    // explicitly. Otherwise an empty version from the server would look like one already synced.
    if (version.typeId() == QMetaType::QString && !stored.isNull() && versionText == stored) {
        endSync(completion);
        return;
    }
    // Has to stand before the comparison: a reply without a list would otherwise read as an empty
    // catalogue, and the files in the folder would be deleted as strays.
    if (version.typeId() != QMetaType::QString || reply.value(u"items"_s).typeId() != QMetaType::QVariantList) {
        qCWarning(lcCloud) << "获取云目录版本失败！";
        toast(u"获取云目录版本失败！"_s);
        endSync(completion);
        return;
    }
    const QList<KsTemplate> listed = templatesOf(reply.value(u"items"_s).toList());
    // Starts as all names in the folder; compareCatalogue takes out those that belong to listed
    // templates. A folder that cannot be listed gives no names, so nothing is deleted.
    QStringList strays = Qx::arrayWithDirePath(folder).value_or(QStringList());
    const QStringList queue = compareCatalogue(listed, folder, strays);
    removeStrayFiles(folder, strays);
    // After a failure the old version and list stay stored, so the next sync compares again and
    // repeats the templates whose version differs, even those already written. With nothing to
    // download the callback runs at once with ok true and the new version is stored.
    KsLabelHelper::loadLabelsWithTemplateIds(queue, folder, [versionText, listed, completion](bool ok) {
        if (ok)
            KsConfigHelper::setTemplateVersion(versionText, listed);
        endSync(completion);
    });
}

// ---- printer models ---------------------------------------------------------------------------------------

bool hasLabelEntry(const QStringList &names, const QString &id)
{
    // Pictures alone do not make a template present: "T7.1.png" without T7's label file gives
    // false. The extension is compared without regard to case.
    return std::any_of(names.begin(), names.end(), [&](const QString &name) {
        return partBeforeFirstDot(name) == id
            && Qx::fileExtensionWithoutPoint(name).compare(KsFileLabel::fileExtension, Qt::CaseInsensitive) == 0;
    });
}

// Fetches the favourites of the chain's models one after the other, filling their nodes in the shared list.
void loadModelChain(
    const std::shared_ptr<QStringList> &chain, const QString &folder, const std::function<void()> &completion)
{
    // The end of the chain: screens are told to refresh once all models have been asked for, not
    // after each one.
    if (chain->isEmpty()) {
        KsNotificationHelper::sendRefreshPrinterModelNotification();
        if (completion)
            completion();
        return;
    }
    // Taken out before the request, so that the call from the reply goes on with the next model.
    const QString model = chain->takeFirst();
    KsLabelHelper::loadLabelsWithPrinterModel(
        model, folder, [=](const QString &defaultId, const QStringList &favorIds) {
            // Nodes are found by name when the reply comes, not held across the request, since
            // loadPrinterModels may have cleared and refilled the list meanwhile. After a failed
            // model request the id and list are empty, the node is emptied and the chain
            // continues.
            for (KsLabelHelper::PrinterModel &node : state().printerModels) {
                if (node.root().toString() == model) {
                    node.setProperty(defaultId);
                    node.setChildren(favorIds);
                }
            }
            loadModelChain(chain, folder, completion);
        });
}

// A model's default label is opened from Local: a copy that is only in the cloud folder is brought over first.
bool ensureLocalCopy(const QString &defaultId)
{
    const QString localPath = Qx::pathAddComponent(localFolder, labelFileName(defaultId));
    if (Qx::isExistFile(localPath))
        return true;
    const std::optional<QString> cloud = KsBaseHelper::cloudLabelFolder();
    if (!cloud)
        return false;
    const std::unique_ptr<KsLabel> label
        = KsLabel::initWithPath(Qx::pathAddComponent(*cloud, labelFileName(defaultId)));
    if (!label)
        return false;
    KsLabelHelper::copyUsingFilesFromCloudToLocal(*label);
    // The copy reports no result, so the file itself is looked for.
    return Qx::isExistFile(localPath);
}

// Last step of a favourites request. Remembering the model and opening its default label apply
// when the target is Local; a fetch into the cloud folder, as loadModelChain makes it, goes
// straight to the completion. The completion gets the ids even when ok is false.
void finishFavourites(const QString &model, const QString &folder, const QString &defaultId,
    const QStringList &favorIds, bool ok, const KsLabelHelper::FavoritesCompletion &completion)
{
    // The model is remembered only once all its templates are here, so that the next connection tries again;
    // its default label opens whenever it is at hand, even when a favourite failed.
    if (folder == Qx::fullDocumentPath(localFolder)) {
        if (ok)
            KsConfigHelper::addFavorPrinterModel(model);
        if (!defaultId.isEmpty() && ensureLocalCopy(defaultId))
            KsNotificationHelper::sendSelectLabelPathNotification(
                Qx::pathAddComponent(localFolder, labelFileName(defaultId)));
    }
    if (completion)
        completion(defaultId, favorIds);
}

// Reads a model's default and favourite ids and downloads the ones not yet at hand. The completion
// later gets all valid ids, present ones included.
void receiveFavourites(const QString &model, const QString &folder, const QVariantMap &reply,
    const KsLabelHelper::FavoritesCompletion &completion)
{
    QString defaultId = textValue(reply, u"defaultTmplID"_s);
    const QVariant favourites = reply.value(u"favorTemplates"_s);
    KsConfigHelper::addPrinterConFactoryWithPrinterModel(
        textValue(reply, u"printerModel"_s), textValue(reply, u"factoryName"_s));
    const bool toLocal = folder == Qx::fullDocumentPath(localFolder);
    const QStringList localNames = Qx::arrayWithDirePath(localFolder).value_or(QStringList());
    const std::optional<QString> cloud = KsBaseHelper::cloudLabelFolder();
    // Files in the cloud folder count as present only while someone is logged in.
    const QStringList cloudNames = (cloud && KsLoginHelper::hasLogined())
        ? Qx::arrayWithDirePath(*cloud).value_or(QStringList())
        : QStringList();
    // For Local a copy in either folder saves the download, and finishFavourites then brings over
    // the default label if it is only in the cloud folder. For the cloud folder a copy in Local
    // does not count.
    const auto isPresent = [&](const QString &id) {
        return hasLabelEntry(cloudNames, id) || (toLocal && hasLabelEntry(localNames, id));
    };
    QStringList favorIds;
    QStringList downloads;
    // A missing or malformed list counts as no favourites, and the default template is still
    // handled.
    const QVariantList entries = favourites.typeId() == QMetaType::QVariantList ? favourites.toList() : QVariantList();
    for (const QVariant &entry : entries) {
        const QString id = textValue(entry.toMap(), u"templateID"_s);
        if (!Qx::isPlainFileName(id))
            continue;
        favorIds.append(id);
        if (!isPresent(id))
            downloads.append(id);
    }
    // Emptied here once, so that the download below, finishFavourites and the completion can all
    // rely on an id that is either empty or usable as a file name.
    if (!Qx::isPlainFileName(defaultId))
        defaultId.clear();
    // The default is often a favourite too; the contains test keeps it from being queued twice.
    if (!defaultId.isEmpty() && !downloads.contains(defaultId) && !isPresent(defaultId))
        downloads.append(defaultId);
    KsLabelHelper::loadLabelsWithTemplateIds(
        downloads, folder, [=](bool ok) { finishFavourites(model, folder, defaultId, favorIds, ok, completion); });
}

// ---- assignments ------------------------------------------------------------------------------------------

void putAssignment(const QStringList &models, const QString &key, const QString &value, const QString &failure,
    KsLabelHelper::Completion completion)
{
    // Returns without running the completion, so a caller that goes on in its completion has to
    // test for an empty list itself.
    if (models.isEmpty()) {
        toast(u"未选择要匹配的打印机型号！"_s);
        return;
    }
    // The models go into the query and the change into the body, so one request changes all the
    // given models alike.
    const QString path = withLoginId(u"favortmpl"_s, { { u"model"_s, joined(models) } });
    KsWeb().putAsync(
        path, { { key, value } }, [failure, completion = std::move(completion)](int code, const QVariant &) {
            if (code == kCodeLoginExpired)
                toast(u"MyError20"_s);
            else if (code != 0)
                toast(failure);
            // Runs after a refusal as well. In the two-step changes below the second request is
            // therefore sent even when the first one failed.
            if (completion)
                completion();
        });
}

// ---- upload -----------------------------------------------------------------------------------------------

void showUploadReply(int code)
{
    if (code == 0)
        toast(u"上传标签模板成功！"_s);
    else if (code == kCodeLoginExpired)
        toast(u"MyError20"_s);
    else if (code == kCodeNoRight)
        toast(u"MyError21"_s);
    else
        toast(u"上传标签模板失败！"_s);
}

// ---- usage report -----------------------------------------------------------------------------------------

QString printerSerialNo()
{
    // Finds the last connected printer in the stored list, ignoring the case of the UUID, and
    // reports its name. The result is empty when the printer is not in that list.
    const QString uuid = KsConfigHelper::lastConnectedPrinterUUID();
    for (const QxPrinter &printer : KsConfigHelper::connectedBLEPrinterArray()) {
        if (printer.UUID().compare(uuid, Qt::CaseInsensitive) == 0)
            return printer.name();
    }
    return {};
}

// Copies the values out of the label, so an entry waiting behind others does not depend on the
// label still existing or being unchanged.
PrintedPage printedPage(const KsLabel &label, qint32 pages)
{
    return { .templateId = label.fileName(),
        .labelWidth = label.labelWidth(),
        .labelHeight = label.labelHeight(),
        .printOrientation = label.printOrientation(),
        .gapType = label.gapType(),
        .gapLength = label.gapLength(),
        .pages = pages };
}

struct MarkRecord
{
    QString factoryId;
    QString userId;
    // -1 together with a total of 0 stands for "no stored count", which isReportDue treats as due.
    qint64 unmarked = -1;
    qint64 total = 0;
};

MarkRecord markRecord(const QString &templateId, qint32 pages)
{
    // The current account is the default; a stored count for the template replaces both ids with
    // those it was kept under.
    MarkRecord record { .factoryId = KsConfigHelper::factoryId(), .userId = KsConfigHelper::userId() };
    // Opening a download skips the stored counts. The fresh record is always due, so each opening
    // is reported.
    if (pages == 0)
        return record;
    for (const QVariant &entry : KsConfigHelper::printLabelMarkArray()) {
        const QVariantMap map = entry.toMap();
        if (map.value(u"templateId"_s).toString() != templateId)
            continue;
        record.factoryId = map.value(u"factoryId"_s).toString();
        record.userId = map.value(u"userId"_s).toString();
        record.unmarked = map.value(u"unmarkCount"_s).toLongLong();
        record.total = map.value(u"totalCount"_s).toLongLong();
        break;
    }
    return record;
}

QVariantMap reportBody(const PrintedPage &page, const MarkRecord &record)
{
    // The values for a report that does not cover a run of pages: one page, without a size.
    qint64 pages = 1;
    qint64 width = 0;
    qint64 length = 0;
    if (record.unmarked > 8) {
        // At 0 and 180 the label's width lies across the paper, otherwise its height does. A label
        // 40 wide and 30 high printed at 90 has 30 across and 40 along.
        const bool upright = page.printOrientation == 0 || page.printOrientation == 180;
        const double across = upright ? page.labelWidth : page.labelHeight;
        const double along = upright ? page.labelHeight : page.labelWidth;
        const double n = double(record.unmarked);
        // The record was read before the current page was added, hence the one more: 9 unreported
        // pages are reported as 10.
        pages = record.unmarked + 1;
        width = qint64(std::trunc(across));
        length = qint64(std::trunc(page.gapType != 0 ? n * (along + page.gapLength) - page.gapLength : n * along));
    }
    return { { u"clientID"_s, QxDeviceHelper::identifierForVendor() }, { u"printerSerialNo"_s, printerSerialNo() },
        { u"factoryID"_s, record.factoryId }, { u"userID"_s, record.userId }, { u"templateID"_s, page.templateId },
        { u"pages"_s, pages }, { u"labelWidth"_s, width }, { u"totalLength"_s, length } };
}

bool isReportDue(const MarkRecord &record)
{
    // An unmarked count of 9 is due whatever the total. At 0 the total decides: 1 is due, 2 is
    // not. From 1 to 8 nothing is due.
    return record.unmarked > 8 || (record.unmarked < 1 && record.total < 2);
}

// How many printed pages in a row, from this record on, need no report: up to the ninth unreported one.
qint32 unreportedRun(const MarkRecord &record)
{
    if (isReportDue(record) || record.unmarked < 0)
        return 0;
    // With 6 unreported pages 3 more may be counted silently, which brings the count to 9 and
    // makes the page after them due.
    return qint32(9 - record.unmarked);
}

// Counts the page; when a report is due it is sent and done runs after its reply. Else it counts, at once,
// as many of the pages printed with it as need no report either, and done runs at once.
void markOnce(PrintedPage &page, const std::function<void()> &done)
{
    // Read before the page is added, so whether a report is due depends on the pages counted
    // earlier.
    const MarkRecord record = markRecord(page.templateId, page.pages);
    if (!isReportDue(record)) {
        // For 20 pages printed together with 4 already unreported, 5 are counted in one go and 15
        // stay in the entry for the next round.
        const qint32 counted = page.pages == 0 ? 1 : std::min(page.repeats, unreportedRun(record));
        KsConfigHelper::addPrintLabelMark(page.templateId, record.factoryId, record.userId, page.pages * counted);
        page.repeats -= counted;
        done();
        return;
    }
    KsConfigHelper::addPrintLabelMark(page.templateId, record.factoryId, record.userId, page.pages);
    // Lowered before the request is sent, because markNext looks at repeats as soon as this
    // function returns, while the reply is still on its way.
    --page.repeats;
    // The callback holds a copy of the template id and not the page, which markNext may have
    // removed from the queue by the time the reply arrives.
    KsWeb().putAsync(withLoginId(u"print"_s), reportBody(page, record),
        [templateId = page.templateId, done](int code, const QVariant &) {
            if (code != 0)
                qCDebug(lcCloud) << "usage report not taken" << code;
            // Runs whatever the reply's code, so a report the server did not take leads to nothing
            // but a log line, and done still lets the queue go on.
            KsConfigHelper::zeroPrintLabelMark(templateId);
            done();
        });
}

// Pages are counted in a loop rather than by recursion, so that a long job's pages that need no report do
// not pile up frames; a page whose report is on its way holds the rest until the reply.
void markNext()
{
    CloudState &shared = state();
    // Reached when done runs inside markOnce. The loop further up the stack sees markRunning
    // cleared and carries on by itself.
    if (shared.markLooping)
        return;
    shared.markLooping = true;
    while (!shared.markRunning && !shared.pendingMarks.empty()) {
        // The reference stays valid while pages are added, since push_back on a deque does not
        // move its elements, and entries are removed in this loop only.
        PrintedPage &page = shared.pendingMarks.front();
        // Has to be set before markOnce, which may run done, and so clear the flag, before it
        // returns.
        shared.markRunning = true;
        // When a reply arrives later the loop has long ended, so this call is what resumes the
        // queue.
        markOnce(page, [] {
            state().markRunning = false;
            markNext();
        });
        // The entry goes as soon as its last page is counted, even with that page's report still
        // on its way; markRunning then holds back the entries after it.
        if (page.repeats <= 0)
            shared.pendingMarks.pop_front();
    }
    shared.markLooping = false;
}

void queueMark(const PrintedPage &page)
{
    // Without a template id there is nothing to count under, except for reprinted page images,
    // which are reported that way on purpose.
    if (page.templateId.isEmpty() && !page.withoutLabel)
        return;
    state().pendingMarks.push_back(page);
    markNext();
}

} // namespace

bool KsLabelHelper::isDownloadCloudLabels()
{
    return state().syncRunning;
}

void KsLabelHelper::loadCloudLabels(Completion completion)
{
    const std::optional<QString> folder = cloudFolderPath();
    // A call made during a running sync does not wait for it: its completion runs at once, before
    // that sync has finished.
    if (state().syncRunning || KsConfigHelper::loginId().isEmpty() || !folder) {
        if (completion)
            completion();
        return;
    }
    state().syncRunning = true;
    KsWeb().getAsync(withLoginId(u"version/template"_s),
        [folder = *folder, completion = std::move(completion)](int code, const QVariant &result) {
            if (code != 0) {
                toast(code == kCodeLoginExpired ? u"MyError20"_s : u"获取云目录版本失败！"_s);
                endSync(completion);
                return;
            }
            syncCatalogue(folder, result.toMap(), completion);
        });
}

void KsLabelHelper::loadLabelsWithTemplateIds(
    const QStringList &templateIds, const QString &dire, DownloadCompletion completion)
{
    // An empty list does not enter the queue: the completion runs before this function returns,
    // even while other jobs are waiting.
    if (templateIds.isEmpty()) {
        if (completion)
            completion(true);
        return;
    }
    state().downloads.push_back({ .ids = templateIds, .folder = dire, .completion = std::move(completion) });
    // With a job running there is nothing more to do, as finishDownloads starts the waiting ones
    // in turn.
    if (!state().downloadRunning)
        startNextDownload();
}

void KsLabelHelper::downloadLabelWithTemplateId(
    const QString &templateId, const QString &dire, DownloadCompletion completion)
{
    // Fails within the call and without a message. The completion is used untested here and in the
    // reply, so it must be set.
    if (!KsLoginHelper::hasLogined() || templateId.isEmpty()) {
        completion(false);
        return;
    }
    const QString path = withLoginId(u"template"_s, { { u"templateID"_s, templateId } });
    KsWeb().getAsync(path, [templateId, dire, completion = std::move(completion)](int code, const QVariant &result) {
        if (code == 0)
            receiveTemplate(templateId, dire, result, completion);
        else if (code == kCodeLoginExpired)
            failDownload(u"MyError20"_s, completion);
        else if (code == kCodeNoRight)
            failDownload(u"MyError21"_s, completion);
        else
            failDownload(u"获取标签文件失败！"_s, completion);
    });
}

QList<KsLabelHelper::PrinterModel> KsLabelHelper::printerModels()
{
    return state().printerModels;
}

void KsLabelHelper::loadPrinterModels(std::function<void()> completion)
{
    const std::optional<QString> folder = cloudFolderPath();
    if (KsConfigHelper::loginId().isEmpty() || KsConfigHelper::loginType() != kLoginTypeCompany || !folder) {
        if (completion)
            completion();
        return;
    }
    KsWeb().getAsync(withLoginId(u"factory/model"_s),
        [folder = *folder, completion = std::move(completion)](int code, const QVariant &result) {
            // A failed request leaves the models loaded earlier in place; they are cleared only
            // once a new answer is here.
            if (code != 0) {
                if (completion)
                    completion();
                return;
            }
            state().printerModels.clear();
            const QVariant items = result.toMap().value(u"items"_s);
            auto chain = std::make_shared<QStringList>();
            for (const QVariant &item : items.typeId() == QMetaType::QVariantList ? items.toList() : QVariantList()) {
                const QString model = textValue(item.toMap(), u"modelName"_s);
                if (model.isEmpty())
                    continue;
                // The node is listed at once, without templates; loadModelChain fills it when the
                // model's own reply and downloads are done.
                state().printerModels.append(PrinterModel::treeWithRoot(model, QString(), QStringList()));
                chain->append(model);
            }
            // Ends here because loadModelChain would send the refresh notification even for an
            // empty chain.
            if (chain->isEmpty()) {
                if (completion)
                    completion();
                return;
            }
            loadModelChain(chain, folder, completion);
        });
}

void KsLabelHelper::loadLabelsWithPrinterModel(const QString &model, FavoritesCompletion completion)
{
    // The full path matters: finishFavourites compares it with Local's full path to decide whether
    // to remember the model and open its default label.
    loadLabelsWithPrinterModel(model, Qx::fullDocumentPath(localFolder), std::move(completion));
}

void KsLabelHelper::loadLabelsWithPrinterModel(
    const QString &model, const QString &dire, FavoritesCompletion completion)
{
    // Unlike the other requests here, this one names the model alone and carries no loginID.
    const QString path = u"favortmpl?"_s + KsWeb::query({ { u"model"_s, model } });
    KsWeb().getAsync(path, [model, dire, completion = std::move(completion)](int code, const QVariant &result) {
        // The completion still runs, with an empty default and no favourites, so that a chain over
        // several models does not stop here.
        if (code != 0) {
            if (completion)
                completion(QString(), QStringList());
            return;
        }
        receiveFavourites(model, dire, result.toMap(), completion);
    });
}

void KsLabelHelper::modifyPrinterModelsDefaultTemplateId(
    const QStringList &models, const QString &defaultTemplateId, Completion completion)
{
    putAssignment(models, u"defaultTmplID"_s, defaultTemplateId, u"修改默认标签失败！"_s, std::move(completion));
}

void KsLabelHelper::modifyPrinterModelsFavorTemplateIds(
    const QStringList &models, const QStringList &favorTemplateIds, Completion completion)
{
    // Sends the whole list under the "set" key, while the two functions below send ids to add or
    // to take away; the body's key is the only difference in the request.
    putAssignment(
        models, u"setFavorTemplates"_s, joined(favorTemplateIds), u"修改常用标签失败！"_s, std::move(completion));
}

void KsLabelHelper::modifyPrinterModelsAddFavorLabelFileNames(
    const QStringList &models, const QStringList &templateIds, Completion completion)
{
    putAssignment(models, u"addFavorTemplates"_s, joined(templateIds), u"修改常用标签失败！"_s, std::move(completion));
}

void KsLabelHelper::modifyPrinterModelsDelFavorLabelFileNames(
    const QStringList &models, const QStringList &templateIds, Completion completion)
{
    putAssignment(models, u"delFavorTemplates"_s, joined(templateIds), u"修改常用标签失败！"_s, std::move(completion));
}

void KsLabelHelper::modifyAddPrinterModelsDefaultTemplateId(
    const QStringList &addModels, const QStringList &delModels, const QString &defaultTemplateId, Completion completion)
{
    // Works in steps, calling itself with the finished list emptied. Adding A and removing B sends
    // A's request, then B's, then runs the completion. The lists are tested here because
    // putAssignment would drop the completion for an empty one.
    if (!addModels.isEmpty()) {
        modifyPrinterModelsDefaultTemplateId(addModels, defaultTemplateId, [=, completion = std::move(completion)] {
            modifyAddPrinterModelsDefaultTemplateId({}, delModels, defaultTemplateId, completion);
        });
    } else if (!delModels.isEmpty()) {
        // The models to remove get an empty default id; defaultTemplateId is only handed along.
        modifyPrinterModelsDefaultTemplateId(delModels, QString(), [=, completion = std::move(completion)] {
            modifyAddPrinterModelsDefaultTemplateId({}, {}, defaultTemplateId, completion);
        });
    } else if (completion) {
        completion();
    }
}

void KsLabelHelper::modifyAddPrinterModelsFavorTemplateIds(const QStringList &addModels, const QStringList &delModels,
    const QStringList &favorTemplateIds, Completion completion)
{
    if (!addModels.isEmpty()) {
        modifyPrinterModelsAddFavorLabelFileNames(addModels, favorTemplateIds, [=, completion = std::move(completion)] {
            modifyAddPrinterModelsFavorTemplateIds({}, delModels, favorTemplateIds, completion);
        });
    } else if (!delModels.isEmpty()) {
        // Takes the same ids away from these models that the first step added to the others.
        modifyPrinterModelsDelFavorLabelFileNames(delModels, favorTemplateIds, [=, completion = std::move(completion)] {
            modifyAddPrinterModelsFavorTemplateIds({}, {}, favorTemplateIds, completion);
        });
    } else if (completion) {
        completion();
    }
}

void KsLabelHelper::uploadLabel(const Label &label)
{
    if (!label)
        return;
    if (KsConfigHelper::loginId().isEmpty()) {
        toast(u"尚未登录云目录，请先登录！"_s);
        return;
    }
    const qint64 type = KsConfigHelper::loginType();
    if (type == kLoginTypeCompany || type == kLoginTypeCompanyUser) {
        toast(u"请选择要上传给哪些用户！"_s);
        // The users screen calls back with the chosen ids, and the upload continues from there;
        // without an installed handler it ends with a log entry.
        if (state().selectUsers)
            state().selectUsers([label](const QStringList &userIds) { uploadLabel(label, userIds); });
        else
            qCWarning(lcCloud) << "no users screen to choose from";
    } else if (type == kLoginTypeUser) {
        uploadLabel(label, QStringList { KsConfigHelper::userId() });
    }
}

void KsLabelHelper::uploadLabel(const Label &label, const QStringList &userIds)
{
    const qint64 type = KsConfigHelper::loginType();
    const QString whom = text(type == kLoginTypeCompany || type == kLoginTypeCompanyUser ? u"指定用户"_s : u"自己"_s);
    QxAlert alert = KsAlertHelper::alertWithTitle(text(u"上传标签"_s), text(u"是否将选择的标签上传给"_s) + whom + u'?');
    alert.actions.append({ .title = text(u"取消"_s), .style = QxAlertAction::Style::Cancel, .handler = {} });
    alert.actions.append({ .title = text(u"确定"_s),
        .style = QxAlertAction::Style::Default,
        .handler = [label, userIds](const QStringList &) {
            // The notification follows the server's reply whatever its code, because the upload's
            // completion runs after a refusal too.
            uploadLabel(label, userIds, [] { KsNotificationHelper::sendDidUploadedLabelNotification(); });
        } });
    KsAlertHelper::showAlert(alert);
}

void KsLabelHelper::uploadLabel(const Label &label, const QStringList &userIds, Completion completion)
{
    // Neither this refusal nor the one for missing users runs the completion.
    if (!label) {
        toast(u"未选择要上传的标签模板！"_s);
        return;
    }
    if (userIds.isEmpty()) {
        toast(u"未选择要上传给哪些用户！"_s);
        return;
    }
    QxProgress::showState(text(u"正在上传标签模板……"_s));
    // The name is sent with the label file's extension, the id exactly as fileName() gives it, and
    // the users as one comma-separated string.
    const QVariantMap body { { u"templateName"_s,
                                 Qx::pathAddExtension(label->labelName(), KsFileLabel::fileExtension) },
        { u"templateID"_s, label->fileName() }, { u"templateContent"_s, label->uploadInfo() },
        { u"userIDs"_s, joined(userIds) } };
    KsWeb().postAsync(
        withLoginId(u"template"_s), body, [completion = std::move(completion)](int code, const QVariant &) {
            showUploadReply(code);
            if (completion)
                completion();
        });
}

void KsLabelHelper::removeCloudLabel(const Label &label, Completion completion)
{
    if (!label) {
        toast(u"未选择要删除的标签模板！"_s);
        return;
    }
    // The stored template ids are compared without an extension, so it is taken off the file name
    // first.
    const QString templateId = Qx::fileNameWithoutExtension(label->fileName());
    const QList<KsTemplate> stored = KsConfigHelper::templateArray();
    if (std::none_of(stored.begin(), stored.end(), [&](const KsTemplate &t) { return t.templateId() == templateId; })) {
        if (completion)
            completion();
        return;
    }
    const QString path = withLoginId(u"template"_s, { { u"templateID"_s, templateId } });
    KsWeb().deleteAsync(path, [templateId, completion = std::move(completion)](int code, const QVariant &) {
        if (code != 0) {
            qCWarning(lcCloud) << "删除标签模板失败！" << code;
            toast(code == kCodeLoginExpired ? u"MyError20"_s
                    : code == kCodeNoRight  ? u"MyError21"_s
                                            : u"删除标签模板失败！"_s);
            // Leaves without the completion, so whatever the caller does after a successful
            // deletion, such as removing its own files, does not happen.
            return;
        }
        // Read again instead of using the list from before the request, since a sync may have
        // stored a new one in the meantime.
        QList<KsTemplate> remaining = KsConfigHelper::templateArray();
        remaining.removeIf([&](const KsTemplate &t) { return t.templateId() == templateId; });
        KsConfigHelper::setTemplateArray(remaining);
        if (completion)
            completion();
    });
}

void KsLabelHelper::setSelectUsersHandler(SelectUsersHandler handler)
{
    state().selectUsers = std::move(handler);
}

void KsLabelHelper::markPrintLabel(const KsLabel &label)
{
    markPrintLabel(label, 1);
}

void KsLabelHelper::markDownloadLabel(const KsLabel &label)
{
    // Zero pages stands for an opened download, which markRecord makes due for a report each time.
    markPrintLabel(label, 0);
}

void KsLabelHelper::markPrintLabel(const KsLabel &label, qint32 pages)
{
    queueMark(printedPage(label, pages));
}

void KsLabelHelper::markPrintedPages(const KsLabel &label, int pages)
{
    if (pages <= 0)
        return;
    // One page with repeats, not one entry of many pages, so that the due test applies at the
    // right page within the run.
    PrintedPage printed = printedPage(label, 1);
    printed.repeats = pages;
    queueMark(printed);
}

void KsLabelHelper::markPrintedImagePages(int pages)
{
    if (pages <= 0)
        return;
    // The sizes stay 0, as there is no label to read them from.
    PrintedPage printed;
    printed.repeats = pages;
    printed.withoutLabel = true;
    queueMark(printed);
}
