#pragma once

#include "base/foundation/AtomicWrite.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/FolderList.h"
#include "base/foundation/QxProgress.h"
#include "library/services/KsLabelHelper.h"
#include "services/KsConfigHelper.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>

#include <algorithm>

// Small label files written by hand, and what a test needs to look at the library's folders.
namespace LibraryFiles {

// A label with a background, a bound data file when one is named, and one picture element.
inline QString label(
    const QString &name, const QString &background, const QString &picture, const QString &dataFile = QString())
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                                  "<Ovrin version=\"1.2\">\r\n"
                                  "    <labelName>%1</labelName>\r\n"
                                  "    <labelWidth>50.000</labelWidth>\r\n"
                                  "    <labelHeight>30.000</labelHeight>\r\n")
                       .arg(name);
    if (!background.isEmpty())
        text += QStringLiteral("    <background>%1</background>\r\n").arg(background);
    if (!dataFile.isEmpty())
        text += QStringLiteral("    <dataFile>%1</dataFile>\r\n").arg(dataFile);
    text += QStringLiteral("    <Page>\r\n");
    if (!picture.isEmpty()) {
        text += QStringLiteral("        <Image>\r\n"
                               "            <x>1.000</x>\r\n"
                               "            <y>1.000</y>\r\n"
                               "            <width>10.000</width>\r\n"
                               "            <height>10.000</height>\r\n"
                               "            <content>%1</content>\r\n"
                               "        </Image>\r\n")
                    .arg(picture);
    }
    return text + QStringLiteral("    </Page>\r\n</Ovrin>\r\n");
}

// A PNG of one colour: pictures that decoders and the eye can tell apart.
inline QByteArray png(QRgb colour, int width = 3)
{
    QImage image(width, 2, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline void write(const QString &path, const QByteArray &bytes)
{
    const QString full = Qx::fullDocumentPath(path);
    QDir().mkpath(QFileInfo(full).path());
    if (!Qx::writeFileAtomically(full, bytes))
        qFatal("cannot write a fixture");
}

inline void write(const QString &path, const QString &text)
{
    write(path, text.toUtf8());
}

inline QByteArray read(const QString &path)
{
    QFile file(Qx::fullDocumentPath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Removes the folders of Documents: the tests of one program share one app home, and each starts from
// what it writes itself.
inline void removeFolders(const QStringList &folders)
{
    for (const QString &folder : folders) {
        if (!QDir(Qx::fullDocumentPath(folder)).removeRecursively())
            qFatal("cannot remove a folder of an earlier test");
    }
}

// Empties the local and cloud label folders and the lists read from them, and forgets the account and the
// recent labels.
inline void forgetLabelLibrary()
{
    removeFolders({ QStringLiteral("Local"), QStringLiteral("Cloud") });
    KsConfigHelper::setUserId(QString());
    for (const QString &path : KsConfigHelper::nearLabelPathArray())
        KsConfigHelper::removeNearLabelPath(path);
    KsLabelHelper::reloadLocalLabelFiles();
    KsLabelHelper::reloadCloudLabelFiles();
}

// Forgets the installed fonts and logos and their catalogues, files and records both.
inline void forgetFontsAndLogos()
{
    removeFolders({ QStringLiteral("Font"), QStringLiteral("Logo"), QStringLiteral("TempUnzip") });
    const QVariantMap installed = KsConfigHelper::fontDictionary();
    for (auto font = installed.cbegin(); font != installed.cend(); ++font)
        KsConfigHelper::addFontName(font.key(), std::nullopt, QString());
    KsConfigHelper::setFontArray({});
    KsConfigHelper::setLogoVersion(QString(), {});
}

// The folder's names, sorted.
inline QStringList names(const QString &folder)
{
    QStringList listed = Qx::arrayWithDirePath(folder).value_or(QStringList());
    std::sort(listed.begin(), listed.end());
    return listed;
}

// What the HUD and the toast were told, as "kind: text".
class RecordingPresenter : public QxProgressPresenter
{
public:
    RecordingPresenter() { QxProgress::setPresenter(this); }
    ~RecordingPresenter() override { QxProgress::setPresenter(nullptr); }

    void showSuccess(const QString &text) override { shown.append(QStringLiteral("success: ") + text); }
    void showError(const QString &text) override { shown.append(QStringLiteral("error: ") + text); }
    void showState(const QString &text) override { shown.append(QStringLiteral("state: ") + text); }
    void showLoad(double) override { }
    void dismiss() override { }
    void showMark(const QString &text) override { shown.append(QStringLiteral("toast: ") + text); }

    QStringList shown;
};

} // namespace LibraryFiles
