/*
 * Checks how a name becomes a font: an empty one gives the system font, others match an installed
 * family or a font file in the given folder, and a failure falls back to the system font with
 * found set to false. File lookups use a renamed copy of Liberation Sans that the tests write into
 * the folder. Registered fonts stay with the process, so two of the tests need the renamed family
 * to be unknown when they start.
 */
#include "base/foundation/FontFormat.h"

#include "base/foundation/FilePath.h"
#include "support/KsTest.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringEncoder>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString liberationSans = u"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"_s;

// The installed Liberation Sans with its family renamed to "Kestoprint Sans", a font that no system font can
// stand in for. Both names have ten letters, so only the bytes of the name table change.
QByteArray renamedFont()
{
    QFile file(liberationSans);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray font = file.readAll();
    // The font header holds the table count as a big-endian number in bytes 4 and 5. Records of 16
    // bytes follow from byte 12, so the third one starts at 44.
    const int tables = qFromBigEndian<quint16>(font.constData() + 4);
    for (qsizetype i = 0; i < tables; ++i) {
        const char *record = font.constData() + 12 + 16 * i;
        if (QByteArray(record, 4) != "name")
            continue;
        // The offset counts from the start of the file, so it can index font directly.
        const qsizetype offset = qFromBigEndian<quint32>(record + 8);
        const qsizetype length = qFromBigEndian<quint32>(record + 12);
        QByteArray names = font.mid(offset, length);
        names.replace("Liberation", "Kestoprint");
        const auto utf16
            = [](const QString &text) -> QByteArray { return QStringEncoder(QStringEncoder::Utf16BE)(text); };
        // The table can hold the same name in one-byte and in UTF-16 form, so both are replaced; a
        // form left over could bring the old family back.
        names.replace(utf16(u"Liberation"_s), utf16(u"Kestoprint"_s));
        // A changed length would shift the data behind this table and make other recorded offsets
        // wrong.
        if (names.size() != length)
            return {};
        font.replace(offset, length, names);
    }
    return font;
}

QString fontFolder()
{
    QString folder = Qx::documentPath() + u"/Font"_s;
    QDir().mkpath(folder);
    return folder;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QFont systemFont(double size)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(size);
    return font;
}

} // namespace

TEST(FontLookup, AnEmptyNameGivesTheSystemFontAndCountsAsFound)
{
    bool found = false;
    const QFont font = Qx::initWithFontFileName(QString(), u"ttf"_s, fontFolder(), 9.5, &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(font, systemFont(9.5));
}

TEST(FontLookup, FindsInstalledFamiliesButNotTheirSubstitutes)
{
    struct Case
    {
        QString name;
        bool found;
    };
    // fontconfig draws Liberation Sans for "Arial" and some font for any name at all.
    const Case cases[] = {
        { u"Liberation Sans"_s, true },
        { u"liberation sans"_s, true },
        { u"Arial"_s, false },
        { u"NoSuchFont"_s, false },
        { u"../../NoSuchFont"_s, false },
    };
    for (const Case &c : cases) {
        // Starts as the wrong answer, so the call has to set it.
        bool found = !c.found;
        const QFont font = Qx::initWithFontFileName(c.name, u"ttf"_s, fontFolder(), 12, &found);
        EXPECT_EQ(found, c.found) << c.name.toStdString();
        // QFontInfo tells the family really used, whereas QFont would only repeat the requested
        // one.
        if (c.found)
            EXPECT_EQ(QFontInfo(font).family(), u"Liberation Sans"_s);
        else
            EXPECT_EQ(font, systemFont(12)) << c.name.toStdString();
    }
}

TEST(FontLookup, RegistersAFontFileAndAnswersLaterLookupsFromTheCache)
{
    // If the family were already registered, the lookup could succeed without reading the file.
    ASSERT_FALSE(QFontDatabase::hasFamily(u"Kestoprint Sans"_s));
    const QString path = fontFolder() + u"/Kesto Print.ttf"_s;
    writeFile(path, renamedFont());

    bool found = false;
    const QFont font = Qx::initWithFontFileName(u"Kesto Print"_s, u"ttf"_s, fontFolder(), 14.5, &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(QFontInfo(font).family(), u"Kestoprint Sans"_s);
    EXPECT_EQ(font.pointSizeF(), 14.5);
    // The key is the file's name without its extension, the value the family named inside the
    // file; the two need not agree.
    EXPECT_EQ(Qx::fontDictionary().value(u"Kesto Print"_s), u"Kestoprint Sans"_s);

    // With the file gone, the second lookup can only be answered from what the first one left
    // behind.
    ASSERT_TRUE(QFile::remove(path));
    found = false;
    EXPECT_EQ(QFontInfo(Qx::initWithFontFileName(u"Kesto Print"_s, u"ttf"_s, fontFolder(), 8, &found)).family(),
        u"Kestoprint Sans"_s);
    EXPECT_TRUE(found);
}

TEST(FontLookup, AFileThatHoldsNoFontIsNotRemembered)
{
    const QString path = fontFolder() + u"/Broken.ttf"_s;
    writeFile(path, "this is not a font\n");
    // A snapshot is compared instead of an empty dictionary, since earlier lookups in the same
    // process may have added names.
    const auto before = Qx::fontDictionary();

    EXPECT_EQ(Qx::fontNameWithPath(path), QString());
    EXPECT_EQ(Qx::fontNameWithPath(fontFolder() + u"/Missing.ttf"_s), QString());
    EXPECT_EQ(Qx::fontDictionary(), before);

    bool found = true;
    EXPECT_EQ(Qx::initWithFontFileName(u"Broken"_s, u"ttf"_s, fontFolder(), 12, &found), systemFont(12));
    EXPECT_FALSE(found);
}

// Answers are remembered for speed, but a registration may change them.
TEST(FontLookup, AFamilyMissingAtFirstIsFoundOnceAFileBringsIt)
{
    bool found = true;
    // This miss may be remembered, so registering the file below has to discard it, or the second
    // lookup would still fail.
    EXPECT_EQ(Qx::initWithFontFileName(u"Kestoprint Sans"_s, u"ttf"_s, fontFolder(), 12, &found), systemFont(12));
    EXPECT_FALSE(found);

    const QString path = fontFolder() + u"/Kesto Print.ttf"_s;
    writeFile(path, renamedFont());
    // The call registers the file as well as returning its family, which is what makes the next
    // lookup succeed by family name.
    ASSERT_EQ(Qx::fontNameWithPath(path), u"Kestoprint Sans"_s);

    const QFont font = Qx::initWithFontFileName(u"Kestoprint Sans"_s, u"ttf"_s, fontFolder(), 12, &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(QFontInfo(font).family(), u"Kestoprint Sans"_s);
}
