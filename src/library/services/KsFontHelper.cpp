/*
 * Brings font files into the Font folder and records them in the configuration store. The bundled
 * archives and the downloads both put a zip below TempUnzip, pass it to installFontWithArchive(),
 * which unpacks, moves and records the font, and delete the zip afterwards. A download is entered
 * in the shared table before its request starts and taken out when its end is handled, so the
 * table also refuses a second request for the same name. The catalogue comes separately through
 * loadFonts(), which sorts the server's flat items into groups with addFontName().
 */
#include "library/services/KsFontHelper.h"

#include "base/foundation/DataFile.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/PlainFileName.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxUnzip.h"
#include "base/foundation/QxWeb.h"
#include "services/KsAlertHelper.h"
#include "services/KsConfigHelper.h"
#include "services/KsWeb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFonts, "kesto.fonts")

using namespace Qt::StringLiterals;

namespace {

// What lasts for the process: the running downloads and whether the mobile-data warning was shown.
struct FontsState
{
    // Font name to a list of two numbers, bytes received and bytes expected. An entry's presence
    // is what marks a font as downloading.
    QVariantMap downloads;
    bool hasWarnedOfMobileData = false;
};

FontsState &state()
{
    static FontsState shared;
    return shared;
}

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// Packs version and group into the one text that a download carries to its end, where
// installDownloadedFont() splits it again: "2*****英文字体" gives "2" and "英文字体". A version must
// therefore not contain it.
const QString joiner = u"*****"_s;

// A font that comes with the app, as an archive among the program's resources.
struct DefaultFont
{
    QString fontName;
    QString resource;
    QString fontGroup;
};

// The order is the order of installation.
const DefaultFont textFont { u"黑体"_s, u":/fonts/heiti.zip"_s, u"通用字体"_s };
const DefaultFont codeFont { u"条形码"_s, u":/fonts/ocrb.zip"_s, u"通用字体"_s };
const DefaultFont englishFont { u"Arial"_s, u":/fonts/Arial.zip"_s, u"英文字体"_s };

// The version recorded for every default font.
const QString defaultFontVersion = u"6A122477-2D8B-41C8-92F5-216C89260000"_s;

const QString fontExtension = u".ttf"_s;

QString installedPath(const QString &fontName)
{
    return Qx::fullDocumentPath(u"Font/"_s + fontName + fontExtension);
}

QString tempPath(const QString &name)
{
    return Qx::fullDocumentPath(u"TempUnzip/"_s + name);
}

void logFailure(const QString &what, const QString &path)
{
    qCWarning(lcFonts).noquote().nospace() << u"安装字体失败，原因：" << what << u": " << path;
}

// The unpacker reads files only, so the archive is first written out of the resources.
bool installDefaultFont(const DefaultFont &font)
{
    // An installed font gives false just as a failure does: true means newly installed in this
    // call, which createDefaultTextFonts() relies on.
    if (Qx::isExistFile(installedPath(font.fontName)))
        return false;
    QFile resource(font.resource);
    if (!resource.open(QIODevice::ReadOnly)) {
        logFailure(u"the archive is not among the resources"_s, font.resource);
        return false;
    }
    // The zip keeps its resource name, ":/fonts/heiti.zip" becoming TempUnzip/heiti.zip, while the
    // file looked for inside it goes by the font name, 黑体.ttf.
    const QString archive = tempPath(QFileInfo(font.resource).fileName());
    if (!Qx::writeToFilePath(resource.readAll(), archive))
        return false;
    const KsFontHelper::InstallResult installed
        = KsFontHelper::installFontWithArchive(archive, font.fontName, defaultFontVersion, font.fontGroup);
    (void)Qx::removeFile(archive);
    return installed == KsFontHelper::InstallResult::Installed;
}

// The catalogue's fonts by group; an item that is not three texts, or whose font could not be a file, is
// left out.
QVariantList groupedFonts(const QVariantList &items)
{
    QVariantList grouped;
    for (const QVariant &item : items) {
        const QVariantMap map = item.toMap();
        const QVariant name = map.value(u"fontName"_s);
        const QVariant version = map.value(u"fontVersion"_s);
        const QVariant group = map.value(u"groupName"_s);
        // The types are compared because toString() would also turn a number into text. A missing
        // key gives an invalid QVariant and fails the same test.
        if (name.typeId() != QMetaType::QString || version.typeId() != QMetaType::QString
            || group.typeId() != QMetaType::QString || !Qx::isPlainFileName(name.toString() + fontExtension)) {
            qCWarning(lcFonts).noquote() << u"字体列表中的字体无法使用：" << name.toString();
            continue;
        }
        KsFontHelper::addFontName(name.toString(), version.toString(), group.toString(), grouped);
    }
    return grouped;
}

void warnOfMobileData()
{
    state().hasWarnedOfMobileData = true;
    KsAlertHelper::showAlertWithTitle(text(u"提示"_s),
        text(u"当前为非Wifi环境，字体文件较大，下载会使用移动数据流量。\n请知悉！"_s), text(u"知道了"_s));
}

void installDownloadedFont(const QString &fontName, const QString &archive, const QVariant &object)
{
    // Taken out before the checks below, so that a failed download or installation can be
    // requested again.
    state().downloads.remove(fontName);
    // Without an archive the download failed, and the request has told the user why.
    if (!Qx::isExistFile(archive)) {
        qCWarning(lcFonts).noquote() << u"下载字体文件失败：" << fontName;
        return;
    }
    // value() gives an empty text for a part that is not there, where at() would require it to
    // exist.
    const QStringList parts = object.toString().split(joiner);
    const KsFontHelper::InstallResult installed
        = KsFontHelper::installFontWithArchive(archive, fontName, parts.value(0), parts.value(1));
    (void)Qx::removeFile(archive);
    if (installed == KsFontHelper::InstallResult::UnpackFailed
        || installed == KsFontHelper::InstallResult::NotInArchive)
        QxProgress::showMarkWithDismiss(text(u"解压字体文件失败！"_s));
    else if (installed != KsFontHelper::InstallResult::Installed)
        QxProgress::showMarkWithDismiss(text(u"安装字体文件失败！"_s));
}

} // namespace

void KsFontHelper::createDefaultFonts()
{
    createDefaultTextFonts();
    createDefaultCodeFonts();
    createDefaultEnglishFonts();
}

void KsFontHelper::createDefaultTextFonts()
{
    // Stops here on later starts too, when the font is already in place; otherwise each start
    // would replace the stored catalogue with this single group.
    if (!installDefaultFont(textFont))
        return;
    const QVariantList group { QVariantMap { { textFont.fontName, defaultFontVersion } } };
    // Replaces the whole stored catalogue, so this has to run before the other default fonts add
    // their records, as the order in createDefaultFonts() ensures.
    KsConfigHelper::setFontArray({ QVariantMap { { textFont.fontGroup, group } } });
}

void KsFontHelper::createDefaultCodeFonts()
{
    (void)installDefaultFont(codeFont);
}

void KsFontHelper::createDefaultEnglishFonts()
{
    (void)installDefaultFont(englishFont);
}

void KsFontHelper::loadFonts(std::function<void()> completion)
{
    const QString path = u"font?"_s + KsWeb::query({ { u"loginID"_s, u"Label"_s } });
    KsWeb().getAsync(path, [completion = std::move(completion)](int statusCode, const QVariant &result) {
        const QVariant items = result.toMap().value(u"items"_s);
        // toMap() turns a reply that is no map into an empty one, which would pass for a reply
        // without items and clear the catalogue. The reply's own type is therefore tested as well.
        const bool isReadable = statusCode == 0 && result.typeId() == QMetaType::QVariantMap
            && (!items.isValid() || items.typeId() == QMetaType::QVariantList);
        if (!isReadable) {
            qCWarning(lcFonts).noquote() << u"获取字体列表失败！" << statusCode;
            QxProgress::showMarkWithDismiss(text(u"获取字体列表失败！"_s));
        } else {
            KsConfigHelper::setFontArray(groupedFonts(items.toList()));
        }
        // Runs after success and failure alike, once the store is up to date. It is called without
        // a test, so the caller must pass a callable function.
        completion();
    });
}

const QVariantMap &KsFontHelper::downloadFontDt()
{
    return state().downloads;
}

void KsFontHelper::downloadFontWithName(const QString &fontName, const QString &version, const QString &group)
{
    if (!state().hasWarnedOfMobileData && !QxWeb::isEnableWIFI()) {
        warnOfMobileData();
        return;
    }
    const QString archiveName = fontName + u".zip"_s;
    // The name is checked with both endings because it becomes a .zip below TempUnzip and later a
    // .ttf in Font.
    if (!Qx::isPlainFileName(fontName + fontExtension) || !Qx::isPlainFileName(archiveName)
        || state().downloads.contains(fontName)) {
        logFailure(u"the font name is no plain file name, or it is downloading already"_s, fontName);
        return;
    }
    const QString archive = tempPath(archiveName);
    // A leftover archive has to go first: installDownloadedFont() takes the file's existence as
    // the sign of success and would install the old one after a failed download.
    if (!Qx::createDire(Qx::fullDocumentPath(u"TempUnzip"_s)) || !Qx::removeFile(archive)) {
        logFailure(u"no room for the archive"_s, archive);
        QxProgress::showMarkWithDismiss(text(u"安装字体文件失败！"_s));
        return;
    }
    // Entered before the request starts, since progress only updates an existing entry. 0 of 10
    // stands for no progress until real byte counts arrive.
    state().downloads.insert(fontName, QVariantList { 0, 10 });
    const auto progress = [](qint64 received, qint64 expected, const QString &name) {
        // Without this test, a progress call arriving after the end would put the entry back and
        // block further downloads of that font.
        if (state().downloads.contains(name))
            state().downloads.insert(name, QVariantList { received, expected });
    };
    KsWeb().downloadAsync(u"font/"_s + archiveName, archive, QString(version + joiner + group), progress,
        [fontName, archive](
            const QString &, const QVariant &object) { installDownloadedFont(fontName, archive, object); });
}

void KsFontHelper::addFontName(
    const QString &fontName, const QString &fontVersion, const QString &fontGroup, QVariantList &array)
{
    const QVariantMap font { { fontName, fontVersion } };
    for (QVariant &entry : array) {
        QVariantMap group = entry.toMap();
        const auto fonts = group.find(fontGroup);
        // A group whose value is no list cannot take the font and is passed over; if no other
        // entry fits, the group is appended anew below.
        if (fonts == group.end() || fonts->typeId() != QMetaType::QVariantList)
            continue;
        // toMap() and toList() return copies, so the longer list goes back into the group and the
        // group back into the array.
        QVariantList list = fonts->toList();
        list.append(font);
        *fonts = list;
        entry = group;
        return;
    }
    // Adding Arial, version 2, to an empty catalogue gives [{英文字体: [{Arial: 2}]}]; a further font
    // of that group joins the inner list.
    array.append(QVariantMap { { fontGroup, QVariantList { font } } });
}

KsFontHelper::InstallResult KsFontHelper::installFontWithArchive(
    const QString &archive, const QString &fontName, const QString &fontVersion, const QString &fontGroup)
{
    const QString fileName = fontName + fontExtension;
    // The name comes from a server's catalogue too, and becomes a path here.
    if (!Qx::isPlainFileName(fileName)) {
        logFailure(u"the font name is no plain file name"_s, fileName);
        return InstallResult::Refused;
    }
    // The folder bears the font file's name, so Arial unpacks to TempUnzip/Arial.ttf/Arial.ttf,
    // beside the archive TempUnzip/Arial.zip and not in its way.
    const QString folder = tempPath(fileName);
    const QxUnzip::Result unpacked = QxUnzip::unzipFile(archive, folder);
    if (unpacked != QxUnzip::Result::Unpacked) {
        qCWarning(lcFonts).noquote().nospace() << u"解压字体文件失败！" << archive << u": " << int(unpacked);
        return InstallResult::UnpackFailed;
    }
    const QString source = QDir(folder).filePath(fileName);
    if (!Qx::isExistFile(source)) {
        logFailure(u"the archive holds no "_s + fileName, archive);
        (void)Qx::removeDire(folder);
        return InstallResult::NotInArchive;
    }
    // The Font folder must exist before the move. The unpacked folder is removed after it, since
    // the font is moved straight out of there.
    if (!Qx::createDire(Qx::fullDocumentPath(u"Font"_s)) || !Qx::moveFileToPath(source, installedPath(fontName))) {
        logFailure(u"the font could not be moved into place"_s, source);
        (void)Qx::removeDire(folder);
        return InstallResult::MoveFailed;
    }
    (void)Qx::removeDire(folder);
    // Recorded last, so that a step failing earlier leaves no record of a font that was not
    // installed.
    KsConfigHelper::addFontName(fontName, fontVersion, fontGroup);
    return InstallResult::Installed;
}
