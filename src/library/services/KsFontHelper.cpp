#include "library/services/KsFontHelper.h"

#include "base/foundation/DataFile.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/PlainFileName.h"
#include "base/foundation/QxUnzip.h"
#include "services/KsConfigHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFonts, "kesto.fonts")

using namespace Qt::StringLiterals;

namespace {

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
    if (Qx::isExistFile(installedPath(font.fontName)))
        return false;
    QFile resource(font.resource);
    if (!resource.open(QIODevice::ReadOnly)) {
        logFailure(u"the archive is not among the resources"_s, font.resource);
        return false;
    }
    const QString archive = tempPath(QFileInfo(font.resource).fileName());
    if (!Qx::writeToFilePath(resource.readAll(), archive))
        return false;
    const bool installed
        = KsFontHelper::installFontWithArchive(archive, font.fontName, defaultFontVersion, font.fontGroup);
    (void)Qx::removeFile(archive);
    return installed;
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
    if (!installDefaultFont(textFont))
        return;
    const QVariantList group { QVariantMap { { textFont.fontName, defaultFontVersion } } };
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

bool KsFontHelper::installFontWithArchive(
    const QString &archive, const QString &fontName, const QString &fontVersion, const QString &fontGroup)
{
    const QString fileName = fontName + fontExtension;
    // The name comes from a server's catalogue too, and becomes a path here.
    if (!Qx::isPlainFileName(fileName)) {
        logFailure(u"the font name is no plain file name"_s, fileName);
        return false;
    }
    const QString folder = tempPath(fileName);
    const QxUnzip::Result unpacked = QxUnzip::unzipFile(archive, folder);
    if (unpacked != QxUnzip::Result::Unpacked) {
        qCWarning(lcFonts).noquote().nospace() << u"解压字体文件失败！" << archive << u": " << int(unpacked);
        return false;
    }
    const QString source = QDir(folder).filePath(fileName);
    if (!Qx::isExistFile(source)) {
        logFailure(u"the archive holds no "_s + fileName, archive);
        (void)Qx::removeDire(folder);
        return false;
    }
    if (!Qx::createDire(Qx::fullDocumentPath(u"Font"_s)) || !Qx::moveFileToPath(source, installedPath(fontName))) {
        logFailure(u"the font could not be moved into place"_s, source);
        return false;
    }
    (void)Qx::removeDire(folder);
    KsConfigHelper::addFontName(fontName, fontVersion, fontGroup);
    return true;
}
