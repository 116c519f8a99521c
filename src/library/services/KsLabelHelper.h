#pragma once

#include "base/foundation/QxTree.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class KsLabel;

// The label library's files: the lists of the local labels (Documents/Local) and of the account's cloud
// copies (Documents/Cloud/<account>), opening a label (a cloud label is copied into Local first, asking
// when a local copy differs), deleting a local label, the flag that asks the main screen to open the
// editor, and unpacking the pictures and data file that a template text carries. Class operations over
// process-wide state; GUI thread, except where said.
class KsLabelHelper
{
public:
    using Label = std::shared_ptr<KsLabel>;
    using Completion = std::function<void()>;

    KsLabelHelper() = delete;

    // Built on first use. The local list puts the most recently opened labels first, then the others.
    static QList<Label> localLabels();
    static void reloadLocalLabelFiles();
    // Reloads the local list; true, with a toast, when a local label has exactly that name.
    static bool hasLocalLabelWithLabelName(const QString &labelName);
    // Sorted by name; empty without an account.
    static QList<Label> cloudLabels();
    static void reloadCloudLabelFiles();

    // Opens a local label, or a cloud label of the current account through its local copy: the completion
    // runs, the need-edit flag takes needEdit and the label's path is announced. Nothing for another folder.
    static void selectLabel(const Label &label, bool needEdit, const Completion &completion);
    // The local label with that file name; a note when there is none.
    static void selectLabelWithFileName(const QString &fileName, bool needEdit, const Completion &completion);
    // Copies the cloud label's own files, and its data file, into Local, replacing what is there.
    static void copyUsingFilesFromCloudToLocal(const KsLabel &label);

    // Answers the flag and clears it.
    static bool needEditLabel();
    static void setNeedEditLabel(bool needEdit);

    // Asks, then deletes a local label's own files and forgets it; a cloud label of the account goes on the
    // server first, and stays when the server refuses.
    static void removeLabel(const Label &label, const Completion &completion = {});
    // Deletes the label's template on the server; the completion runs only when it is gone there (or was
    // never listed).
    static void removeCloudLabel(const Label &label, Completion completion);

    // Asks whether to share the label as a label file (its upload form) or as a picture of it; the file is
    // written into Documents/Send and offered: opened with the desktop's program for it, or saved as a copy
    // where the user says.
    static void sharedLabel(const Label &label);
    static void sharedLabelAsLabel(const Label &label);
    static void sharedLabelAsImage(const Label &label);
    // Installed by the app: asks where to save a copy of the file (absolute path) and saves it there.
    static void setSaveCopyHandler(std::function<void(const QString &path)> handler);
    // A file name made from a label's name: separators and control characters become "_", and the name is
    // shortened, whole characters at a time, so that it and the extension fit a file name.
    static QString shareFileName(const QString &labelName, const QString &extension);

    // The template text with each embedded background, picture and data file written out: pictures into the
    // folder (full path) as <templateId>.<n>.<ext>, numbered from 1 in document order, the data file into
    // Documents/Data as <templateId>*****<name>; the tags then name the files. A text without embedded
    // parts, or that does not parse, comes back unchanged. A part whose name would not be a plain file name
    // stays as it is. Any thread.
    static QString contentFromCloudContent(const QString &content, const QString &templateId, const QString &dire);
    // The name itself when the folder (full path) has no such file, else <first part>.<index>.<last part>
    // for the first index from 1 that is free.
    static QString fileName(const QString &name, uint index, const QString &dire);

    // The cloud catalogue, kept in KsLabelHelperCloud.cpp. Every completion runs once, on the GUI thread.

    // Whether a catalogue sync runs.
    static bool isDownloadCloudLabels();
    // Brings the account's cloud folder in step with the server's catalogue; the version and the list are
    // stored only when every changed template was written.
    static void loadCloudLabels(Completion completion);

    using DownloadCompletion = std::function<void(bool ok)>;
    // Downloads the templates one by one into the folder (full path), stopping at the first failure. A queue
    // started while another runs waits for it, so that each ends with its own counts and messages.
    static void loadLabelsWithTemplateIds(
        const QStringList &templateIds, const QString &dire, DownloadCompletion completion);
    static void downloadLabelWithTemplateId(
        const QString &templateId, const QString &dire, DownloadCompletion completion);

    // One node per printer model of the company: root = model name, property = default template id,
    // children = favourite template ids.
    using PrinterModel = QxTree<QString>;
    static QList<PrinterModel> printerModels();
    // For a company account: the printer models, each with its default and favourite templates fetched into
    // the cloud folder.
    static void loadPrinterModels(std::function<void()> completion);
    using FavoritesCompletion = std::function<void(const QString &defaultTemplateId, const QStringList &favorIds)>;
    // The model's default and favourite templates, fetched into Local; the model is remembered and its
    // default label opened once they are there.
    static void loadLabelsWithPrinterModel(const QString &model, FavoritesCompletion completion);
    static void loadLabelsWithPrinterModel(const QString &model, const QString &dire, FavoritesCompletion completion);

    // Changing the models' assignments on the server; nothing without models. The caller reloads the models.
    static void modifyPrinterModelsDefaultTemplateId(
        const QStringList &models, const QString &defaultTemplateId, Completion completion);
    static void modifyPrinterModelsFavorTemplateIds(
        const QStringList &models, const QStringList &favorTemplateIds, Completion completion);
    static void modifyPrinterModelsAddFavorLabelFileNames(
        const QStringList &models, const QStringList &templateIds, Completion completion);
    static void modifyPrinterModelsDelFavorLabelFileNames(
        const QStringList &models, const QStringList &templateIds, Completion completion);
    // At most two requests, the models to set first, then the completion.
    static void modifyAddPrinterModelsDefaultTemplateId(const QStringList &addModels, const QStringList &delModels,
        const QString &defaultTemplateId, Completion completion);
    static void modifyAddPrinterModelsFavorTemplateIds(const QStringList &addModels, const QStringList &delModels,
        const QStringList &favorTemplateIds, Completion completion);

    // Uploads a label as a template: a company account chooses the users first, a user account sends it to
    // itself; both are asked before anything is sent.
    static void uploadLabel(const Label &label);
    static void uploadLabel(const Label &label, const QStringList &userIds);
    static void uploadLabel(const Label &label, const QStringList &userIds, Completion completion);
    // Installed by the users screen: lets the user pick users, then hands their ids on.
    using SelectUsersHandler = std::function<void(std::function<void(const QStringList &userIds)> didSelect)>;
    static void setSelectUsersHandler(SelectUsersHandler handler);

    // The usage report of a cloud template: pages counted per template, reported to the server now and then.
    static void markPrintLabel(const KsLabel &label);
    static void markDownloadLabel(const KsLabel &label);
    static void markPrintLabel(const KsLabel &label, qint32 pages);
    // Pages printed together, counted one after the other as if each came alone.
    static void markPrintedPages(const KsLabel &label, int pages);
    // Pages of a stored page image printed again: counted without a label, under an empty template id, which
    // keeps no count, so every page is reported.
    static void markPrintedImagePages(int pages);
};
