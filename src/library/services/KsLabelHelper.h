#pragma once

#include <QList>
#include <QString>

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
    static void selectLabel(const Label &label, bool needEdit, Completion completion);
    // The local label with that file name; a note when there is none.
    static void selectLabelWithFileName(const QString &fileName, bool needEdit, Completion completion);
    // Copies the cloud label's own files, and its data file, into Local, replacing what is there.
    static void copyUsingFilesFromCloudToLocal(const KsLabel &label);

    // Answers the flag and clears it.
    static bool needEditLabel();
    static void setNeedEditLabel(bool needEdit);

    // Asks, then deletes a local label's own files and forgets it.
    static void removeLabel(const Label &label, Completion completion = {});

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

    // The cloud catalogue, kept in KsLabelHelperCloud.cpp: whether a catalogue sync runs, and loading the
    // company's printer models with their default and favourite templates.
    static bool isDownloadCloudLabels();
    static void loadPrinterModels(std::function<void()> completion);
};
