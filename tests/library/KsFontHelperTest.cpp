/*
 * Checks how the app's bundled fonts get onto disk and how single archives are installed,
 * comparing results byte for byte with the system packages' files. SetUp clears earlier state and
 * creates the Font and TempUnzip folders, which must exist before a test calls the helper.
 * Installation then has three visible effects that the tests read back: a file in Font, a record
 * in the font dictionary and, for the default fonts, a catalogue. One test goes further and asks
 * Qt which face it really draws with.
 */
#include "library/services/KsFontHelper.h"

#include "LibraryFiles.h"
#include "base/foundation/DataFile.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/FontFormat.h"
#include "services/KsConfigHelper.h"
#include "support/KsTest.h"

#include <QDir>
#include <QFile>
#include <QRawFont>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString version = u"6A122477-2D8B-41C8-92F5-216C89260000"_s;

// A default font and the file of the system's font package that it was made from.
struct Face
{
    QString fontName;
    QString packageFile;
};

// The order matters: tests below take Arial's package file as faces[2].
const Face faces[] = {
    { u"黑体"_s, u"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"_s },
    { u"条形码"_s, u"/usr/share/fonts/opentype/ocr-b/OCRB.otf"_s },
    { u"Arial"_s, u"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"_s },
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file, so a caller that
    // compares two files should first make sure that one of them has content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The configuration store and Qt's font registrations last for the process, which ctest gives each test.
class DefaultFonts : public ::testing::Test
{
protected:
    static QString fontFolder() { return Qx::fullDocumentPath(u"Font"_s); }
    static QString installed(const QString &fontName) { return fontFolder() + u'/' + fontName + u".ttf"_s; }

    // What start-up does before it installs the fonts.
    void SetUp() override
    {
        LibraryFiles::forgetFontsAndLogos();
        // A failed ASSERT in SetUp keeps the test body from running, so no test works without
        // these folders.
        ASSERT_TRUE(Qx::createDire(fontFolder()));
        ASSERT_TRUE(Qx::createDire(Qx::fullDocumentPath(u"TempUnzip"_s)));
    }
};

TEST_F(DefaultFonts, AreInstalledFromTheFontPackagesAndRecorded)
{
    KsFontHelper::createDefaultFonts();

    for (const Face &face : faces) {
        SCOPED_TRACE(face.fontName.toStdString());
        const QByteArray file = contents(installed(face.fontName));
        // Without this check, a missing installed file and a missing package file would compare as
        // equal.
        ASSERT_FALSE(file.isEmpty());
        // The arrays are compared inside EXPECT_TRUE so that a mismatch does not print two whole
        // font files.
        EXPECT_TRUE(file == contents(face.packageFile));
    }
    const QVariantMap expected {
        { u"黑体"_s, QString(version + u"*****通用字体"_s) },
        { u"条形码"_s, QString(version + u"*****通用字体"_s) },
        { u"Arial"_s, QString(version + u"*****英文字体"_s) },
    };
    EXPECT_EQ(KsConfigHelper::fontDictionary(), expected);
    // The three fonts are all recorded as installed, but the catalogue made here lists just 黑体.
    const QVariantList catalogue {
        QVariantMap { { u"通用字体"_s, QVariantList { QVariantMap { { u"黑体"_s, version } } } } },
    };
    EXPECT_EQ(KsConfigHelper::fontArray(), catalogue);
    EXPECT_TRUE(QDir(Qx::fullDocumentPath(u"TempUnzip"_s)).isEmpty());
    EXPECT_TRUE(QDir(fontFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// Qt draws with a similar font when the one asked for is missing, without a word. The face that labels get
// for each name must be the very face in the installed file.
TEST_F(DefaultFonts, LabelsDrawWithTheInstalledFaces)
{
    KsFontHelper::createDefaultFonts();

    for (const Face &face : faces) {
        SCOPED_TRACE(face.fontName.toStdString());
        bool found = false;
        const QFont font = Qx::initWithFontFileName(face.fontName, u"ttf"_s, fontFolder(), 24, &found);
        EXPECT_TRUE(found);
        const QRawFont drawn = QRawFont::fromFont(font);
        // The size matches the 24 asked for above, so both raw fonts are loaded alike.
        const QRawFont file(installed(face.fontName), 24);
        ASSERT_TRUE(drawn.isValid());
        ASSERT_TRUE(file.isValid());
        EXPECT_EQ(drawn.familyName(), file.familyName());
        // A family name can be shared by several faces, so the raw name and character map tables
        // are compared as well.
        EXPECT_EQ(drawn.fontTable("name"), file.fontTable("name"));
        EXPECT_EQ(drawn.fontTable("cmap"), file.fontTable("cmap"));
    }
}

TEST_F(DefaultFonts, OnlyMissingFontsAreInstalledAgain)
{
    KsFontHelper::createDefaultFonts();
    // This catalogue differs from the default one, so the second run would be caught if it wrote
    // the default over it.
    const QVariantList fetched { QVariantMap {
        { u"英文字体"_s, QVariantList { QVariantMap { { u"Arial"_s, u"2"_s } } } } } };
    KsConfigHelper::setFontArray(fetched);
    QFile textFont(installed(u"黑体"_s));
    ASSERT_TRUE(textFont.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // These four bytes are no font. They must survive, which shows that a file's presence decides
    // and its content is not examined.
    textFont.write("kept");
    // Closing flushes the text to disk before the helper and contents() look at the file.
    textFont.close();
    ASSERT_TRUE(QFile::remove(installed(u"Arial"_s)));

    KsFontHelper::createDefaultFonts();

    EXPECT_EQ(contents(installed(u"黑体"_s)), "kept");
    EXPECT_TRUE(contents(installed(u"Arial"_s)) == contents(faces[2].packageFile));
    EXPECT_EQ(KsConfigHelper::fontArray(), fetched);
}

TEST_F(DefaultFonts, AFontThatCannotBeInstalledIsNotRecorded)
{
    const QString archive = Qx::fullDocumentPath(u"TempUnzip/font.zip"_s);
    struct Case
    {
        const char *what;
        QByteArray archive;
        QString fontName;
    };
    const Case cases[] = {
        { "not an archive", "PK\x03\x04 broken", u"Arial"_s },
        { "another font's archive", contents(u":/fonts/ocrb.zip"_s), u"Arial"_s },
        { "a name that climbs out of Font", contents(u":/fonts/Arial.zip"_s), u"../Arial"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Qx::writeToFilePath(c.archive, archive));
        // Any result other than Installed will do; the kind of failure is not pinned down here.
        EXPECT_NE(KsFontHelper::installFontWithArchive(archive, c.fontName, u"1"_s, u"G"_s),
            KsFontHelper::InstallResult::Installed);
        // For ../Arial this path leads out of Font to Arial.ttf in the document folder, so the
        // check also covers a file that climbed.
        EXPECT_FALSE(QFile::exists(installed(c.fontName)));
        EXPECT_FALSE(QFile::exists(Qx::fullDocumentPath(u"TempUnzip/Arial.ttf"_s)));
    }
    // Checked after the loop, so a record left by any of the three cases fails the test.
    EXPECT_TRUE(KsConfigHelper::fontDictionary().isEmpty());
}

TEST_F(DefaultFonts, AnArchiveReplacesAnOlderFileOfItsFont)
{
    // The old file is already in the way, so installing has to overwrite it rather than stop at an
    // existing name.
    ASSERT_TRUE(Qx::writeToFilePath(QByteArray("old"), installed(u"Arial"_s)));
    const QString archive = Qx::fullDocumentPath(u"TempUnzip/Arial.zip"_s);
    ASSERT_TRUE(Qx::writeToFilePath(contents(u":/fonts/Arial.zip"_s), archive));

    ASSERT_EQ(KsFontHelper::installFontWithArchive(archive, u"Arial"_s, u"3"_s, u""_s),
        KsFontHelper::InstallResult::Installed);

    EXPECT_TRUE(contents(installed(u"Arial"_s)) == contents(faces[2].packageFile));
    EXPECT_EQ(KsConfigHelper::fontDictionary(), QVariantMap({ { u"Arial"_s, u"3*****"_s } }));
}

} // namespace
