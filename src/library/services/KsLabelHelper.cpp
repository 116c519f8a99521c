/*
 * Keeps the lists of labels in the Local folder and the cloud folder, and opens, deletes, shares
 * and imports labels. The lists sit in one process-wide state, are read on first use, and are
 * replaced whole by a reload, which then notifies listeners. A cloud label opens by way of a copy
 * in Local, after a question if one is already there; opening itself is a notification carrying
 * the path, with the edit flag set beforehand. Deletion is confirmed in an alert, and a cloud
 * label goes from the server first. contentFromCloudContent() moves embedded files out of a
 * label's XML and leaves their names there.
 */
#include "library/services/KsLabelHelper.h"

#include "base/foundation/AtomicWrite.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/FolderList.h"
#include "base/foundation/PlainFileName.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxXML.h"
#include "document/file/KsXML.h"
#include "document/file/LabelFiles.h"
#include "document/label/KsLabel.h"
#include "services/KsAlertHelper.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"
#include "services/KsNotificationHelper.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcLabels, "kesto.library")

const QString localFolder = u"Local"_s;
// Used in two places: between head and Base64 inside a label's tag, and between template id and
// file name in the name of a stored data file.
const QString embeddedSeparator = u"*****"_s;
// Sorts a label that is not among the recent ones behind those that are, as long as the recent
// list stays shorter than this.
constexpr uint unlistedLabelIndex = 9999;

// An empty optional means that the folder has not been read yet, which is different from a list
// that was read and is empty: localLabels() and cloudLabels() scan the folder only in the first
// case.
struct LabelsState
{
    std::optional<QList<KsLabelHelper::Label>> localLabels;
    std::optional<QList<KsLabelHelper::Label>> cloudLabels;
    bool isReloadingLocal = false;
    bool isReloadingCloud = false;
    // Holds for one opening: needEditLabel() clears it as it reads it.
    bool needEdit = false;
    // May be empty; the share sheet then has no entry for keeping a copy.
    std::function<void(const QString &)> saveCopy;
};

LabelsState &state()
{
    static LabelsState shared;
    return shared;
}

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

bool isLabelFileName(const QString &name)
{
    return Qx::fileExtensionWithoutPoint(name).compare(KsFileLabel::fileExtension, Qt::CaseInsensitive) == 0;
}

// A label saves itself to <fileName>.kslb and is opened by that path, so a label file listed under another
// letter case of the extension takes the lower-case one once it opens, unless that name is taken.
void useLowerCaseExtension(const QString &folder, const QString &name)
{
    // For "a.KSLB" this is "a.kslb". A name already in lower case equals it and is left alone.
    const QString lower = Qx::pathAddExtension(Qx::fileNameWithoutExtension(name), KsFileLabel::fileExtension);
    if (name != lower && !Qx::isExistFile(Qx::pathAddComponent(folder, lower)))
        static_cast<void>(Qx::moveFileToPath(Qx::pathAddComponent(folder, name), Qx::pathAddComponent(folder, lower)));
}

QList<KsLabelHelper::Label> openLabelsIn(const QString &folder)
{
    QList<KsLabelHelper::Label> labels;
    // A folder that cannot be listed counts as empty.
    for (const QString &name : Qx::arrayWithDirePath(folder).value_or(QStringList())) {
        if (!isLabelFileName(name))
            continue;
        // A file that does not open as a label is left out of the list and stays untouched on
        // disk.
        std::unique_ptr<KsLabel> label = KsLabel::initWithPath(Qx::pathAddComponent(folder, name));
        if (!label)
            continue;
        useLowerCaseExtension(folder, name);
        labels.append(KsLabelHelper::Label(label.release()));
    }
    return labels;
}

// A label that nobody else holds drops its handlers before it goes.
void release(std::optional<QList<KsLabelHelper::Label>> &labels)
{
    for (const KsLabelHelper::Label &label : labels.value_or(QList<KsLabelHelper::Label>())) {
        if (label.use_count() == 1)
            label->clean();
    }
    labels.reset();
}

QString readText(const QString &path)
{
    QFile file(Qx::fullDocumentPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString localLabelPath(const KsLabel &label)
{
    // fileName() carries no extension, so a label "a" gives "Local/a.kslb". The label may lie in
    // the cloud folder: the result is where its local copy is or would be.
    return Qx::pathAddExtension(Qx::pathAddComponent(localFolder, label.fileName()), KsFileLabel::fileExtension);
}

void openLocalCopy(const KsLabel &label, bool needEdit, const KsLabelHelper::Completion &completion)
{
    if (completion)
        completion();
    // The flag is set before the notification, so that a receiver calling needEditLabel() while it
    // handles the path gets the value meant for this label.
    KsLabelHelper::setNeedEditLabel(needEdit);
    KsNotificationHelper::sendSelectLabelPathNotification(localLabelPath(label));
}

// Taking a cloud label into Local counts as a download of its template for the usage report.
void copyAndOpen(const KsLabelHelper::Label &label, bool needEdit, const KsLabelHelper::Completion &completion)
{
    // The files must be in Local before the notification goes out, because the path it carries
    // points there and not to the cloud folder.
    KsLabelHelper::copyUsingFilesFromCloudToLocal(*label);
    if (completion)
        completion();
    KsLabelHelper::markDownloadLabel(*label);
    KsLabelHelper::setNeedEditLabel(needEdit);
    KsNotificationHelper::sendSelectLabelPathNotification(localLabelPath(*label));
}

// A cloud label whose file name is already in Local: open that copy, or replace it when they differ.
void askAboutLocalCopy(const KsLabelHelper::Label &label, bool needEdit, const KsLabelHelper::Completion &completion)
{
    const bool isSame = readText(label->labelPath()) == readText(localLabelPath(*label));
    QxAlert alert = KsAlertHelper::alertWithTitle(text(u"提示"_s), QString());
    alert.actions.append({ .title = text(u"取消"_s), .style = QxAlertAction::Style::Cancel, .handler = {} });
    if (isSame) {
        alert.message
            = text(u"该标签在本地目录下有一份拷贝。\n由于两张标签的内容相同，所以您可以直接打开本地目录下的标签。"_s);
        // The handler copies the shared label, so the label stays alive even if a reload replaces
        // the list while the alert is open.
        alert.actions.append({ .title = text(u"打开本地标签"_s),
            .style = QxAlertAction::Style::Default,
            .handler = [=](const QStringList &) { openLocalCopy(*label, needEdit, completion); } });
    } else {
        alert.message = text(
            u"该标签在本地目录下有一份拷贝。\n由于两张标签的内容不同，如要打开云目录标签，则需覆盖本地目录下的标签；或者您也可以直接打开当前本地目录下的标签。"_s);
        alert.actions.append({ .title = text(u"覆盖本地标签并打开"_s),
            .style = QxAlertAction::Style::Destructive,
            .handler = [=](const QStringList &) { copyAndOpen(label, needEdit, completion); } });
        alert.actions.append({ .title = text(u"直接打开本地标签"_s),
            .style = QxAlertAction::Style::Default,
            .handler = [=](const QStringList &) { openLocalCopy(*label, needEdit, completion); } });
    }
    KsAlertHelper::showAlert(alert);
}

void deleteLocalLabel(const KsLabelHelper::Label &label, const KsLabelHelper::Completion &completion)
{
    QxProgress::showState(text(u"正在删除标签模板……"_s));
    label->removeUsingFiles();
    KsConfigHelper::removeNearLabelPath(label->labelPath());
    // If the list was never read there is nothing to take out; the next localLabels() reads the
    // folder without the deleted file.
    if (state().localLabels) {
        QList<KsLabelHelper::Label> &labels = *state().localLabels;
        // Compared by folder and file name and not by pointer, since a reload during the
        // confirmation makes new objects for the same files.
        const auto same = std::find_if(labels.begin(), labels.end(), [&](const KsLabelHelper::Label &listed) {
            return listed->fileDire() == label->fileDire() && listed->fileName() == label->fileName();
        });
        if (same != labels.end())
            labels.erase(same);
    }
    QxProgress::showMarkWithDismiss(text(u"删除标签模板成功！"_s));
    // Sent after the entry has left the list, so that a listener asking localLabels() at once no
    // longer gets the deleted label.
    KsNotificationHelper::sendRefreshLocalLabelNotification();
    if (completion)
        completion();
}

// The second half of deleting a cloud label, run when removeCloudLabel() calls back: it clears the
// label's files on this device, its recent entry and its place in the list.
void deleteCloudCopy(const KsLabelHelper::Label &label, const KsLabelHelper::Completion &completion)
{
    label->removeUsingFiles();
    KsConfigHelper::removeNearLabelPath(label->labelPath());
    if (state().cloudLabels) {
        QList<KsLabelHelper::Label> &labels = *state().cloudLabels;
        const auto same = std::find_if(labels.begin(), labels.end(), [&](const KsLabelHelper::Label &listed) {
            return listed->fileDire() == label->fileDire() && listed->fileName() == label->fileName();
        });
        if (same != labels.end())
            labels.erase(same);
    }
    QxProgress::showMarkWithDismiss(text(u"删除标签模板成功！"_s));
    KsNotificationHelper::sendRefreshCloudLabelNotification();
    if (completion)
        completion();
}

void askToDeleteCloudLabel(const KsLabelHelper::Label &label, const KsLabelHelper::Completion &completion)
{
    // While the cloud folder is being synchronised nothing is asked or deleted; the user is told
    // to wait and the completion does not run.
    if (KsLabelHelper::isDownloadCloudLabels()) {
        QxProgress::showMarkWithDismiss(text(u"当前正在同步云目录标签\n请稍后"_s));
        return;
    }
    QxAlert alert = KsAlertHelper::alertWithTitle(
        text(u"删除云目录标签"_s), text(u"这将会删除服务器上的标签，请确认是否删除？此操作不可恢复！"_s));
    // Cancelling sends the refresh too, although the list has not changed, and does not run the
    // completion.
    alert.actions.append({ .title = text(u"取消"_s),
        .style = QxAlertAction::Style::Cancel,
        .handler = [](const QStringList &) { KsNotificationHelper::sendRefreshCloudLabelNotification(); } });
    alert.actions.append(
        { .title = text(u"确定"_s), .style = QxAlertAction::Style::Destructive, .handler = [=](const QStringList &) {
             QxProgress::showState(text(u"正在删除标签模板……"_s));
             // The files on the device go only in the callback, so until then the label remains in
             // the list. The inner function holds its own copies of label and completion.
             KsLabelHelper::removeCloudLabel(label, [=] { deleteCloudCopy(label, completion); });
         } });
    KsAlertHelper::showAlert(alert);
}

// The written file is offered as the desktop offers a file: open it with its program, or keep a copy.
void offer(const QString &sendPath)
{
    const QString path = Qx::fullDocumentPath(sendPath);
    QxAlert sheet = KsAlertHelper::alertWithTitle(text(u"分享标签"_s), QString());
    sheet.style = QxAlert::Style::ActionSheet;
    sheet.actions.append({ .title = text(u"取消"_s), .style = QxAlertAction::Style::Cancel, .handler = {} });
    sheet.actions.append({ .title = text(u"用其他程序打开"_s),
        .style = QxAlertAction::Style::Default,
        .handler = [path](const QStringList &) {
            if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
                QxProgress::showMarkWithDismiss(text(u"没有可以打开此文件的程序！"_s));
        } });
    if (state().saveCopy) {
        sheet.actions.append({ .title = text(u"另存副本"_s),
            .style = QxAlertAction::Style::Default,
            .handler = [path](const QStringList &) { state().saveCopy(path); } });
    }
    // The progress shown by share() is closed before the sheet asks for a choice.
    QxProgress::dismiss();
    KsAlertHelper::showAlert(sheet);
}

void share(const QString &sendPath, const QByteArray &bytes)
{
    QxProgress::showLoad(10);
    // The Send folder has to exist before the write, and the sheet is offered only once the file
    // has been written.
    if (!Qx::createDire(u"Send"_s) || !Qx::writeFileAtomically(Qx::fullDocumentPath(sendPath), bytes)) {
        QxProgress::dismiss();
        QxProgress::showMarkWithDismiss(text(u"文件保存失败！"_s));
        return;
    }
    offer(sendPath);
}

// An embedded file: "<extension or name>*****<Base64>", line breaks anywhere. Nothing when the Base64
// does not decode, or when there is none: a data file named by a label that embeds nothing is no empty file.
// A data file embedded as empty (its name and the separator) is an empty file, which it was when it left.
struct EmbeddedPart
{
    // The extension for a picture, the file name for a data file; empty for a picture whose text
    // is Base64 alone.
    QString head;
    QByteArray bytes;
};

// Without a separator a picture's text is all Base64 and a data file's all name. The Base64 lines of the
// label file end in CR LF, so both line-break characters go.
enum class Lone { IsData, IsHead };

// Splits a tag's text and decodes it. "png*****<Base64>" gives the head "png" and the picture's
// bytes. "list.txt" alone, read as IsHead, has no data and gives nothing, whereas "list.txt*****"
// gives an empty file of that name.
std::optional<EmbeddedPart> embeddedPart(QString body, Lone lone)
{
    body.remove(u'\n').remove(u'\r');
    const QStringList parts = body.split(embeddedSeparator);
    const bool hasHead = parts.size() >= 2;
    const QString head = hasHead || lone == Lone::IsHead ? parts.at(0) : QString();
    const QString data = hasHead ? parts.at(1) : (lone == Lone::IsData ? parts.at(0) : QString());
    // By default Qt skips characters that are not Base64; with this option one such character
    // rejects the text, so a plain file name is not decoded into stray bytes.
    auto decoded = QByteArray::fromBase64Encoding(data.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const bool isEmptyDataFile = hasHead && lone == Lone::IsHead;
    // Empty bytes are accepted in one case: a data file whose separator is present. An empty
    // picture is refused.
    if (!decoded || (decoded.decoded.isEmpty() && !isEmptyDataFile))
        return std::nullopt;
    return EmbeddedPart { head, *decoded };
}

// Writes the embedded files of one label and puts their names into its XML tree. One object serves
// the whole label, because the picture number has to run on from the background through the pages.
// A step that fails leaves the tag's text as it was.
class EmbeddedImport
{
public:
    EmbeddedImport(const QString &templateId, const QString &dire)
        : templateId(templateId)
        , dire(dire)
    { }

    // A background or picture: the tag's text becomes the name of the written file.
    void picture(QxXMLElement &element)
    {
        // Set before anything is decoded, so it says that a tag of this kind was met, not that its
        // text was replaced.
        changed = true;
        const std::optional<EmbeddedPart> part = embeddedPart(element.text(), Lone::IsData);
        // A tag that already names a file, such as "T1.1.png", ends here: the points are not
        // Base64, so decoding fails and the name stays.
        if (!part)
            return;
        const QString extension = part->head.isEmpty() ? u"png"_s : part->head;
        // For the template id T1 the first picture becomes "T1.1.png" and a following JPEG with
        // the head "jpg" becomes "T1.2.jpg".
        const QString name = u"%1.%2.%3"_s.arg(templateId).arg(number).arg(extension);
        // The extension is taken from the label's own text and could hold a path separator, so the
        // parts are checked as well as the finished name.
        if (!Qx::isPlainFileName(templateId) || !Qx::isPlainFileName(extension) || !Qx::isPlainFileName(name))
            return;
        if (!QDir().mkpath(dire) || !Qx::writeFileAtomically(QDir(dire).filePath(name), part->bytes))
            return;
        element.setText(name);
        // Counts up only after the file is written and named in the tag, so a picture that fails
        // uses up no number.
        ++number;
    }

    void dataFile(QxXMLElement &element)
    {
        changed = true;
        const std::optional<EmbeddedPart> part = embeddedPart(element.text(), Lone::IsHead);
        if (!part)
            return;
        // Keeps what follows the last slash: "data/list.txt" becomes "list.txt", and a name
        // without a slash stays whole.
        const QString fileName = part->head.section(u'/', -1);
        // The template id in front, as in "T1*****list.txt", keeps data files of the same name
        // from different templates apart in the folder they share.
        const QString stored = templateId + embeddedSeparator + fileName;
        if (!Qx::isPlainFileName(fileName) || !Qx::isPlainFileName(stored))
            return;
        const QString folder = Qx::fullDocumentDirePath(Ks::dataFolder);
        if (!Qx::writeFileAtomically(QDir(folder).filePath(stored), part->bytes))
            return;
        element.setText(stored);
    }

    bool changed = false;

private:
    QString templateId;
    QString dire;
    int number = 1;
};

// Looks at direct children only and returns the first match or null. The element keeps ownership,
// so the pointer is good only while the tree is.
QxXMLElement *firstChild(const QxXMLElement &element, const QString &name)
{
    for (const auto &child : element.children()) {
        if (child->name() == name)
            return child.get();
    }
    return nullptr;
}

} // namespace

QList<KsLabelHelper::Label> KsLabelHelper::localLabels()
{
    // The first call therefore scans the folder and sends the refresh notification. A call made
    // while that scan is still running gets an empty list, because the nested reload returns at
    // once.
    if (!state().localLabels)
        reloadLocalLabelFiles();
    return state().localLabels.value_or(QList<Label>());
}

void KsLabelHelper::reloadLocalLabelFiles()
{
    LabelsState &shared = state();
    if (shared.isReloadingLocal)
        return;
    shared.isReloadingLocal = true;
    // The new list is built completely before the old one is released, so the old one stays
    // available during the scan.
    QList<Label> labels = openLabelsIn(localFolder);
    const QStringList recent = KsConfigHelper::nearLabelPathArray();
    for (const Label &label : labels) {
        // The position in the recent list becomes the sort key: the first path gets 0, the third
        // 2, and a label not found there 9999.
        const qsizetype index = recent.indexOf(label->labelPath());
        label->setLabelIndex(index < 0 ? unlistedLabelIndex : uint(index));
    }
    // Stable, so labels with the same key, above all the unlisted ones, keep the order in which
    // the folder listed them.
    std::stable_sort(
        labels.begin(), labels.end(), [](const Label &a, const Label &b) { return a->labelIndex() < b->labelIndex(); });
    release(shared.localLabels);
    shared.localLabels = std::move(labels);
    // The reloading flag is still set here, so a listener that answers by reloading returns at
    // once instead of starting an endless round. The new list is already in place for it to read.
    KsNotificationHelper::sendRefreshLocalLabelNotification();
    shared.isReloadingLocal = false;
}

bool KsLabelHelper::hasLocalLabelWithLabelName(const QString &labelName)
{
    // Scans again so that files added since the last reload count; this also sends the refresh
    // notification. The test is on the label's name, not on its file name, and minds letter case.
    reloadLocalLabelFiles();
    const QList<Label> labels = localLabels();
    const bool has = std::any_of(
        labels.cbegin(), labels.cend(), [&](const Label &label) { return label->labelName() == labelName; });
    if (has)
        QxProgress::showMarkWithDismiss(text(u"已存在同名标签！"_s));
    return has;
}

QList<KsLabelHelper::Label> KsLabelHelper::cloudLabels()
{
    if (!state().cloudLabels)
        reloadCloudLabelFiles();
    return state().cloudLabels.value_or(QList<Label>());
}

void KsLabelHelper::reloadCloudLabelFiles()
{
    LabelsState &shared = state();
    if (shared.isReloadingCloud)
        return;
    shared.isReloadingCloud = true;
    const std::optional<QString> folder = KsBaseHelper::cloudLabelFolder();
    // Without a cloud folder the list becomes empty and not unread, so later calls of
    // cloudLabels() do not scan again.
    QList<Label> labels = folder ? openLabelsIn(*folder) : QList<Label>();
    // Compares names by their UTF-16 code units, not by the rules of the user's language: "Z"
    // comes before "a".
    std::stable_sort(
        labels.begin(), labels.end(), [](const Label &a, const Label &b) { return a->labelName() < b->labelName(); });
    release(shared.cloudLabels);
    shared.cloudLabels = std::move(labels);
    KsNotificationHelper::sendRefreshCloudLabelNotification();
    shared.isReloadingCloud = false;
}

void KsLabelHelper::selectLabel(const Label &label, bool needEdit, const Completion &completion)
{
    if (!label)
        return;
    if (label->fileDire() == localFolder) {
        if (completion)
            completion();
        setNeedEditLabel(needEdit);
        KsNotificationHelper::sendSelectLabelPathNotification(label->labelPath());
        return;
    }
    // An empty optional differs from every text, so without a cloud folder the function ends here,
    // as it does for a label from some other folder. The completion does not run then.
    if (label->fileDire() != KsBaseHelper::cloudLabelFolder())
        return;
    const QList<Label> locals = state().localLabels ? *state().localLabels : localLabels();
    // The file itself counts too: a copy made since the last rescan is no less the user's, and must not be
    // overwritten without asking.
    const bool hasLocalCopy = Qx::isExistFile(localLabelPath(*label))
        || std::any_of(
            locals.cbegin(), locals.cend(), [&](const Label &local) { return local->fileName() == label->fileName(); });
    if (hasLocalCopy)
        askAboutLocalCopy(label, needEdit, completion);
    else
        copyAndOpen(label, needEdit, completion);
}

void KsLabelHelper::selectLabelWithFileName(const QString &fileName, bool needEdit, const Completion &completion)
{
    const QList<Label> locals = state().localLabels ? *state().localLabels : localLabels();
    const auto found = std::find_if(
        locals.cbegin(), locals.cend(), [&](const Label &label) { return label->fileName() == fileName; });
    if (found == locals.cend()) {
        KsAlertHelper::showAlertWithTitle(
            text(u"提示"_s), text(u"原文件不存在！\n可能已经被删除！"_s), text(u"知道了"_s));
        return;
    }
    // The label found comes from the Local list, so it opens directly without a question about
    // copies.
    selectLabel(*found, needEdit, completion);
}

void KsLabelHelper::copyUsingFilesFromCloudToLocal(const KsLabel &label)
{
    const std::optional<QString> folder = KsBaseHelper::cloudLabelFolder();
    if (!folder || label.fileDire() != *folder)
        return;
    for (const QString &name : Qx::arrayWithDirePath(*folder).value_or(QStringList())) {
        // The data file is compared by its own name besides isUsingFileName(). A label without one
        // has an empty name here, which must not count as a match.
        const bool isDataFile = !label.dataFile().isEmpty() && name == label.dataFile();
        if (!label.isUsingFileName(name) && !isDataFile)
            continue;
        // A file that cannot be copied is logged and the loop goes on, so the remaining files are
        // still taken over.
        if (!Qx::copyFileToPath(Qx::pathAddComponent(*folder, name), Qx::pathAddComponent(localFolder, name), true))
            qCWarning(lcLabels).noquote() << u"复制文件失败：%1"_s.arg(name);
    }
}

bool KsLabelHelper::needEditLabel()
{
    // Reads and clears in one step, so that the flag does not carry over to the next label that is
    // opened.
    return std::exchange(state().needEdit, false);
}

void KsLabelHelper::setNeedEditLabel(bool needEdit)
{
    state().needEdit = needEdit;
}

void KsLabelHelper::removeLabel(const Label &label, const Completion &completion)
{
    if (label && label->fileDire() == KsBaseHelper::cloudLabelFolder()) {
        askToDeleteCloudLabel(label, completion);
        return;
    }
    // A null label or one from another folder is ignored without an alert, and its completion does
    // not run.
    if (!label || label->fileDire() != localFolder)
        return;
    QxAlert alert
        = KsAlertHelper::alertWithTitle(text(u"删除本地标签"_s), text(u"请确认是否删除本地标签？此操作不可恢复！"_s));
    alert.actions.append({ .title = text(u"取消"_s),
        .style = QxAlertAction::Style::Cancel,
        .handler = [](const QStringList &) { KsNotificationHelper::sendRefreshLocalLabelNotification(); } });
    alert.actions.append({ .title = text(u"确定"_s),
        .style = QxAlertAction::Style::Destructive,
        .handler = [=](const QStringList &) { deleteLocalLabel(label, completion); } });
    KsAlertHelper::showAlert(alert);
}

void KsLabelHelper::sharedLabel(const Label &label)
{
    if (!label)
        return;
    QxAlert sheet = KsAlertHelper::alertWithTitle(text(u"分享标签"_s), QString());
    sheet.style = QxAlert::Style::ActionSheet;
    sheet.actions.append({ .title = text(u"取消"_s), .style = QxAlertAction::Style::Cancel, .handler = {} });
    sheet.actions.append({ .title = text(u"作为“标签”分享"_s),
        .style = QxAlertAction::Style::Default,
        .handler = [label](const QStringList &) { sharedLabelAsLabel(label); } });
    sheet.actions.append({ .title = text(u"作为“图片”分享"_s),
        .style = QxAlertAction::Style::Default,
        .handler = [label](const QStringList &) { sharedLabelAsImage(label); } });
    KsAlertHelper::showAlert(sheet);
}

void KsLabelHelper::sharedLabelAsLabel(const Label &label)
{
    if (!label)
        return;
    // The content comes from uploadInfo() and not from the label file on disk; the result is
    // written as Send/<fileName>.kslb.
    share(Qx::pathAddComponent(u"Send"_s, Qx::pathAddExtension(label->fileName(), KsFileLabel::fileExtension)),
        label->uploadInfo().toUtf8());
}

void KsLabelHelper::sharedLabelAsImage(const Label &label)
{
    if (!label)
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const QImage preview = label->previewImage();
    // The PNG is made in memory. A missing preview, a buffer that does not open and a failed
    // encoding end in the same message, before anything is written to Send.
    if (preview.isNull() || !buffer.open(QIODevice::WriteOnly) || !preview.save(&buffer, "PNG")) {
        QxProgress::showMarkWithDismiss(text(u"文件保存失败！"_s));
        return;
    }
    share(Qx::pathAddComponent(u"Send"_s, shareFileName(label->labelName(), u"png"_s)), bytes);
}

void KsLabelHelper::setSaveCopyHandler(std::function<void(const QString &path)> handler)
{
    state().saveCopy = std::move(handler);
}

QString KsLabelHelper::shareFileName(const QString &labelName, const QString &extension)
{
    // Common file systems limit a name to 255 units, on Linux counted in bytes, so the length is
    // measured in UTF-8.
    constexpr qsizetype longestNameInBytes = 255;
    QString name;
    for (const QChar c : labelName)
        name += (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) ? u'_' : c;
    // A name of white space alone, "." or ".." would give no usable file name. This is tested
    // after the replacement: "/" has become "_" by now and is kept.
    if (name.trimmed().isEmpty() || name == u"."_s || name == u".."_s)
        name = u"label"_s;
    // The 1 is for the point. With "png" this leaves 255 - 1 - 3 = 251 bytes, enough for 83
    // Chinese characters of 3 bytes each.
    const qsizetype room = longestNameInBytes - 1 - extension.toUtf8().size();
    // A character outside the basic plane takes two QChars; both are cut together so that no half
    // of a pair stays at the end.
    while (name.toUtf8().size() > room)
        name.chop(name.size() >= 2 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
    return Qx::pathAddExtension(name, extension);
}

QString KsLabelHelper::contentFromCloudContent(const QString &content, const QString &templateId, const QString &dire)
{
    // Content that does not parse is returned as it came, and no file is written.
    const std::unique_ptr<QxXMLElement> root = QxXML::elementWithXML(content);
    if (!root)
        return content;
    EmbeddedImport import(templateId, dire);
    for (const auto &child : root->children()) {
        if (child->name() == u"background") {
            import.picture(*child);
        } else if (child->name() == u"dataFile") {
            import.dataFile(*child);
        } else if (child->name() == u"Page") {
            for (const auto &element : child->children()) {
                // Within a page only these two kinds are searched for a picture, and only in their
                // direct child "content"; an element without that child is passed over.
                if (element->name() != u"Image" && element->name() != u"Logo")
                    continue;
                if (QxXMLElement *picture = firstChild(*element, u"content"_s))
                    import.picture(*picture);
            }
        }
    }
    // Content without a tag to import goes back as the very text received, not written anew from
    // the tree.
    return import.changed ? KsXML::XMLWithElement(*root) : content;
}

// Finds a name that is free in the folder. With index 0 "a.png" is tried as it is, then "a.1.png",
// "a.2.png" and so on; a higher start skips the plain name. Nothing is created, so the name is
// free only until someone else takes it.
QString KsLabelHelper::fileName(const QString &name, uint index, const QString &dire)
{
    const QStringList parts = name.split(u'.');
    for (;; ++index) {
        QString candidate = index == 0 ? name : u"%1.%2.%3"_s.arg(parts.first()).arg(index).arg(parts.last());
        if (!QFile::exists(QDir(dire).filePath(candidate)))
            return candidate;
    }
}
