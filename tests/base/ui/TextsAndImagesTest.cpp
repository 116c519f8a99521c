/*
 * Searches the program's sources with regular expressions for the texts and images they ask for,
 * and compares these with the translation files and the stored images. One Uses collects the finds
 * of every scanned source, and the checking functions turn their input into lists of readable
 * complaints, which are empty when nothing is wrong. The first test applies them to the real
 * sources; the second feeds them planted mistakes, to show that they do complain.
 */
#include "base/ui/QxIcon.h"
#include "support/KsTranslationSource.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the code asks for, found in its sources: texts by (table, key) and pictures by image name. A text is
// looked up as stringForKey(<literal>, <table literal>), or through a text(<literal>) helper that the file
// defines over the tables, which by the code's convention reads the table "KsCommon"; an image name goes to QxIcon as a
// literal.
namespace {

// Has two capture groups, one for each way of writing a literal, of which one takes part in a
// match. A pattern that uses it twice therefore has groups 1 and 2 for its first literal and 3 and
// 4 for its second. An escaped quote does not end the literal.
const QString literal = uR"re((?:u"((?:[^"\\]|\\.)*)"_s|QStringLiteral\("((?:[^"\\]|\\.)*)"\)))re"_s;

// The text of the literal, its escapes undone.
QString captured(const QRegularExpressionMatch &match, int first)
{
    // first is the group of the u"..."_s form; when that is null, the literal was a QStringLiteral
    // and sits in the next group.
    QString text = match.captured(first).isNull() ? match.captured(first + 1) : match.captured(first);
    text.replace(u"\\n"_s, u"\n"_s).replace(u"\\t"_s, u"\t"_s).replace(u"\\\""_s, u"\""_s);
    return text.replace(u"\\\\"_s, u"\\"_s);
}

// A place is listed once per use, so a file can appear several times under one key. An entry comes
// into being with its first place, so its list is not empty.
struct Uses
{
    QMap<QString, QStringList> texts; // "table/key" -> where
    QMap<QString, QStringList> images;
};

void scan(const QString &source, const QString &where, Uses &uses)
{
    // Needs a literal key, so a helper's own stringForKey(key, ...) is not counted as a use.
    static const QRegularExpression lookup(u"stringForKey\\(\\s*"_s + literal + u"\\s*,\\s*"_s + literal);
    // The word boundary keeps names that merely end in "text" from matching.
    static const QRegularExpression helper(u"\\btext\\(\\s*"_s + literal + u"\\s*\\)"_s);
    // Stops after the first argument, so calls with more arguments, such as a colour, match too.
    static const QRegularExpression image(u"QxIcon::(?:icon|tintedIcon|pixmap)\\(\\s*"_s + literal);
    for (const auto &match : lookup.globalMatch(source))
        uses.texts[captured(match, 3) + u'/' + captured(match, 1)].append(where);
    // Only a file that defines such a helper over the tables reads texts through text(); elsewhere, such as
    // in the label file's readers, text() means something else.
    static const QRegularExpression helperDefinition(
        uR"re(stringForKey\(\s*key\s*,\s*(?:u"KsCommon"_s|QStringLiteral\("KsCommon"\))\s*\))re"_s);
    if (source.contains(helperDefinition)) {
        for (const auto &match : helper.globalMatch(source))
            uses.texts[u"KsCommon/"_s + captured(match, 1)].append(where);
    }
    for (const auto &match : image.globalMatch(source))
        uses.images[captured(match, 1)].append(where);
}

Uses usesInSources()
{
    Uses uses;
    QDirIterator files(
        QStringLiteral(KESTO_SOURCE_DIR), { u"*.cpp"_s, u"*.h"_s }, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            scan(QString::fromUtf8(file.readAll()), file.fileName(), uses);
    }
    return uses;
}

// The format arguments of a text, in order of appearance: Qt's %1 to %99 and the printf-like ones (%@, %d,
// %ld, %.1f ...); "%%" is a percent sign.
QStringList formatArguments(const QString &text)
{
    // "%%" is tried first and consumed as a pair, so in "%%d" the second percent sign cannot start
    // an argument.
    static const QRegularExpression argument(
        u"%(?:%|\\d{1,2}|[-+ 0#]*\\d*(?:\\.\\d+)?(?:hh|h|ll|l|q|L|z)?[@diuxXoOfFeEgGsScCp])"_s);
    QStringList found;
    for (const auto &match : argument.globalMatch(text)) {
        if (match.captured() != u"%%"_s)
            found.append(match.captured());
    }
    // Sorted, so that a translation may put its arguments in another order than the key does;
    // repeated ones stay, so their number must agree as well.
    found.sort();
    return found;
}

const QStringList languages { u"kesto_zh_Hans.ts"_s, u"kesto_zh_Hant.ts"_s, u"kesto_en.ts"_s };

QStringList missingTexts(const Uses &uses)
{
    QStringList missing;
    for (const QString &language : languages) {
        const auto texts = KsTest::translationSource(language);
        for (auto use = uses.texts.begin(); use != uses.texts.end(); ++use) {
            // value() gives an empty text for an unknown key, so an absent entry and an empty
            // translation are reported alike.
            if (texts.value(use.key()).isEmpty())
                missing.append(language + u": "_s + use.key() + u" ("_s + use->first() + u')');
        }
    }
    return missing;
}

QStringList argumentMismatches(const QMap<QString, QString> &texts)
{
    QStringList wrong;
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        // Everything after the first slash is the key, even if it contains slashes itself. The key
        // is the source text, so its arguments are the ones a translation must have.
        const QString key = text.key().section(u'/', 1);
        if (formatArguments(*text) != formatArguments(key))
            wrong.append(text.key() + u" -> "_s + *text);
    }
    return wrong;
}

QStringList missingImages(const Uses &uses)
{
    QStringList missing;
    for (auto use = uses.images.begin(); use != uses.images.end(); ++use) {
        if (!QxIcon::hasImage(use.key()))
            missing.append(use.key() + u" ("_s + use->first() + u')');
    }
    return missing;
}

} // namespace

TEST(TextsAndImages, EveryTextTheCodeUsesIsTranslatedWithItsArgumentsAndEveryImageExists)
{
    const Uses uses = usesInSources();
    // These known uses must be found first: a scan that matched nothing would leave the lists
    // below empty and the test would pass.
    ASSERT_TRUE(uses.texts.contains(u"KsCommon/无"_s)) << "the scan finds the texts of the placeholder row";
    ASSERT_TRUE(uses.texts.contains(u"KsCommon/减少"_s)) << "and those read through a text() helper";
    ASSERT_TRUE(uses.texts.contains(u"KsCommon/已经将字体文件复制到本地Font目录下"_s)) << "in either literal form";
    ASSERT_TRUE(uses.images.contains(u"insert_Scan"_s));
    ASSERT_TRUE(uses.images.contains(u"QxCommon.bundle/error-white.png"_s)) << "and the HUD's marks";
    EXPECT_THAT(missingTexts(uses), IsEmpty());
    // Covers every text of each translation file, including those that the scan did not find in
    // use.
    for (const QString &language : languages)
        EXPECT_THAT(argumentMismatches(KsTest::translationSource(language)), IsEmpty()) << language.toStdString();
    EXPECT_THAT(missingImages(uses), IsEmpty());
}

TEST(TextsAndImages, TheChecksFindAMissingTranslationWrongArgumentsAndAMissingImage)
{
    Uses uses;
    // The first line of the sample defines the helper; without it the call of text() below would
    // not count.
    scan(uR"sample(QString text(const QString &key) { return QxLanguage::stringForKey(key, u"KsCommon"_s); }
        text(u"没有这个文字"_s);
        QxLanguage::stringForKey(u"无"_s, u"KsCommon"_s);
        QxLanguage::stringForKey(QStringLiteral("CFBundleDisplayName"), QStringLiteral("InfoPlist"));
        QxIcon::icon(u"select"_s); QxIcon::tintedIcon(QStringLiteral("noSuchImage"), color);)sample"_s,
        u"sample.cpp"_s, uses);
    EXPECT_THAT(uses.texts.keys(),
        ElementsAre(u"InfoPlist/CFBundleDisplayName"_s, u"KsCommon/无"_s, u"KsCommon/没有这个文字"_s));
    EXPECT_EQ(missingTexts(uses).size(), 3) << "the unknown key, in each of the three languages";
    EXPECT_THAT(missingImages(uses), ElementsAre(u"noSuchImage (sample.cpp)"_s));

    // The expected order is by character code: "." before digits, digits before "@", and "@"
    // before "l".
    EXPECT_THAT(formatArguments(u"第%1页，共%2页 %@ 100%% %.1fmm %ld"_s),
        ElementsAre(u"%.1f"_s, u"%1"_s, u"%2"_s, u"%@"_s, u"%ld"_s));
    const QMap<QString, QString> texts {
        { u"KsCommon/第%1页，共%2页"_s, u"Page %1 of %2"_s },
        { u"KsCommon/共%1页"_s, u"%1 pages, %2"_s },
        { u"KsCommon/%@已连接"_s, u"connected"_s },
    };
    // The first text passes with %1 and %2 on both sides; the second adds a %2 and the third loses
    // its %@.
    EXPECT_THAT(argumentMismatches(texts),
        ElementsAre(u"KsCommon/%@已连接 -> connected"_s, u"KsCommon/共%1页 -> %1 pages, %2"_s));
}
