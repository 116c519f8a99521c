/*
 * Checks how the language of the interface is decided: a chosen code comes first, otherwise the
 * list of languages the system prefers. QxLanguage keeps one state for the whole process, so the
 * fixture resets the choice, the list and the defaults file around each of its tests. A child
 * process shows that a stored choice is taken up at the start. The last test compares the
 * translation sources with each other and does not use QxLanguage.
 */
#include "base/foundation/QxLanguage.h"

#include "base/foundation/QxNotificationCenter.h"
#include "support/KsChildProcess.h"
#include "support/KsTest.h"
#include "support/KsTranslationSource.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString defaultsPath()
{
    return QDir(KsTest::appHome()).filePath(u"defaults.ini"_s);
}

// Reads the file itself, so it shows what has really been written out. A missing file gives an
// empty text, which the tests take to mean that nothing was stored.
QString defaultsText()
{
    QFile file(defaultsPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each test starts with the shared language following the system and no user defaults written.
class Language : public ::testing::Test
{
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset()
    {
        // Going back from a chosen language to none writes an empty appLanguage to the defaults,
        // so the file has to be removed after this call.
        QxLanguage::setLanguage(QString());
        QxLanguage::setPreferredLanguages({});
        QFile::remove(defaultsPath());
    }
};

// One list of preferred languages with the answers expected for it. At most one of the three flags
// is true; all are false when no language in the list has a translation.
struct SystemCase
{
    // In order of preference, the first being the most wanted.
    QStringList preferred;
    bool simplified;
    bool traditional;
    bool english;
    QString none; // the text of the key "无"
};

} // namespace

TEST_F(Language, FollowsTheSystemsLanguageWhileNoneIsChosen)
{
    const SystemCase cases[] = {
        { { u"zh-Hans-CN"_s }, true, false, false, u"无"_s },
        // Desktops leave the script out.
        { { u"zh-CN"_s, u"zh-Hans-CN"_s, u"zh"_s }, true, false, false, u"无"_s },
        { { u"zh-Hant-TW"_s }, false, true, false, u"無"_s },
        { { u"zh-HK"_s, u"zh-Hant-HK"_s }, false, true, false, u"無"_s },
        { { u"en-GB"_s }, false, false, true, u"None"_s },
        // Texts come from the first language that has a translation, and the tests follow them, so that the
        // printer's messages are never in another language than the interface.
        { { u"fr-FR"_s, u"en-US"_s }, false, false, true, u"None"_s },
        { { u"fr-FR"_s, u"zh-CN"_s }, true, false, false, u"无"_s },
        // With none that has one (the C locale too), the English texts.
        { { u"fr-FR"_s }, false, false, false, u"None"_s },
        { { u"C"_s }, false, false, false, u"None"_s },
    };
    for (const SystemCase &system : cases) {
        QxLanguage::setPreferredLanguages(system.preferred);
        // Names the list in a failure message, as the checks below are the same for each case.
        SCOPED_TRACE(system.preferred.join(u' ').toStdString());
        EXPECT_EQ(QxLanguage::isCNSLanguage(), system.simplified);
        EXPECT_EQ(QxLanguage::isCNTLanguage(), system.traditional);
        EXPECT_EQ(QxLanguage::isENGLanguage(), system.english);
        EXPECT_EQ(QxLanguage::isChineseLanguage(), system.simplified || system.traditional);
        EXPECT_EQ(QxLanguage::stringForKey(u"无"_s, u"KsCommon"_s), system.none);
    }
    // Following the system loads no bundle and stores nothing, whatever the list was.
    EXPECT_EQ(QxLanguage::shared().bundle(), nullptr);
    EXPECT_EQ(defaultsText(), QString());
}

TEST_F(Language, AChangePostsOnceAndIsKeptInTheUserDefaults)
{
    // Fixes the language that applies whenever none is chosen, so that the text after the last
    // change is known to be "None".
    QxLanguage::setPreferredLanguages({ u"en-GB"_s });
    int posted = 0;
    QObject observer;
    QxNotificationCenter::defaultCenter().observe(
        kChangedLanguageNotification, &observer, [&](const QVariant &) { ++posted; });

    // None is chosen already, so this is no change: nothing is posted and no file is written.
    QxLanguage::setLanguage(QString());
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(defaultsText(), QString());

    QxLanguage::setLanguage(u"en"_s);
    // The same code again is no change either, hence one post for two calls.
    QxLanguage::setLanguage(u"en"_s);
    EXPECT_EQ(posted, 1);
    QxLanguage::setLanguage(u"zh-Hant"_s);
    EXPECT_EQ(posted, 2);
    EXPECT_TRUE(defaultsText().contains(u"appLanguage=zh-Hant"_s)) << defaultsText().toStdString();
    EXPECT_EQ(QxLanguage::shared().language(), u"zh-Hant"_s);
    // A chosen code that has a translation brings a bundle, unlike a language that comes from the
    // system's list.
    EXPECT_NE(QxLanguage::shared().bundle(), nullptr);
    EXPECT_TRUE(QxLanguage::isCNTLanguage());
    EXPECT_FALSE(QxLanguage::isENGLanguage());
    // The chosen language wins over the preferred English.
    EXPECT_EQ(QxLanguage::stringForKey(u"搜索标签"_s, u"KsCommon"_s), u"搜尋標籤"_s);
    EXPECT_EQ(QxLanguage::stringForKey(u"CFBundleDisplayName"_s, u"InfoPlist"_s), u"Kesto"_s);
    // A key that the table lacks, or a table that lacks the key.
    EXPECT_EQ(QxLanguage::stringForKey(u"没有这个文字"_s, u"KsCommon"_s), u"没有这个文字"_s);
    EXPECT_EQ(QxLanguage::stringForKey(u"无"_s, u"InfoPlist"_s), u"无"_s);

    // Taking the choice back is a change like any other: it posts, drops the bundle and returns to
    // the system's texts. The key stays in the defaults with an empty value.
    QxLanguage::setLanguage(QString());
    EXPECT_EQ(posted, 3);
    EXPECT_EQ(QxLanguage::shared().bundle(), nullptr);
    EXPECT_EQ(QxLanguage::stringForKey(u"无"_s, u"KsCommon"_s), u"None"_s);
    EXPECT_TRUE(defaultsText().contains(u"appLanguage="_s)) << defaultsText().toStdString();
    EXPECT_FALSE(defaultsText().contains(u"zh-Hant"_s));
}

TEST_F(Language, ACodeWithoutTranslationTakesTheSystemsTextsAndPassesNoTest)
{
    QxLanguage::setPreferredLanguages({ u"en-GB"_s });
    // The code is kept as chosen although it has no translation. The language tests go by that
    // code and not by the texts in use: isENGLanguage is false while the text shown is the English
    // "None". With fr-FR in the system's list the search goes on to the next language instead.
    QxLanguage::setLanguage(u"fr"_s);
    EXPECT_EQ(QxLanguage::shared().language(), u"fr"_s);
    EXPECT_EQ(QxLanguage::shared().bundle(), nullptr);
    EXPECT_EQ(QxLanguage::stringForKey(u"无"_s, u"KsCommon"_s), u"None"_s);
    EXPECT_FALSE(QxLanguage::isCNSLanguage() || QxLanguage::isCNTLanguage() || QxLanguage::isENGLanguage());
    EXPECT_FALSE(QxLanguage::isChineseLanguage());
}

TEST(LanguageAtStart, TheStoredChoiceIsInForce)
{
    // A home of its own for the child, so that the defaults of this process are not touched.
    QTemporaryDir home;
    QFile defaults(QDir(home.path()).filePath(u"defaults.ini"_s));
    ASSERT_TRUE(defaults.open(QIODevice::WriteOnly));
    defaults.write("[General]\nappLanguage=zh-Hant\n");
    // Closed before the child starts, as bytes still in the buffer would not be in the file it
    // reads.
    defaults.close();

    // The shared language of this process is already set up, so only a new process can show what
    // happens at the start. The child prints the code and then a text in that language.
    const KsTest::ChildRun run = KsTest::runChild({ u"language"_s }, home.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(run.output), u"zh-Hant\n無"_s);
}

TEST(Translations, EveryLanguageHasEveryText)
{
    const auto simplified = KsTest::translationSource(u"kesto_zh_Hans.ts"_s);
    // Makes sure that the table was really read: empty tables would agree with each other and pass
    // the comparison below.
    ASSERT_TRUE(simplified.contains(u"KsCommon/知道了"_s));
    ASSERT_TRUE(simplified.contains(u"InfoPlist/CFBundleDisplayName"_s));
    for (const QString &other : { u"kesto_zh_Hant.ts"_s, u"kesto_en.ts"_s }) {
        const auto texts = KsTest::translationSource(other);
        // Fails in both directions, for a key that is missing and for one too many.
        EXPECT_EQ(texts.keys(), simplified.keys()) << other.toStdString();
        for (auto text = texts.begin(); text != texts.end(); ++text)
            EXPECT_FALSE(text->isEmpty()) << other.toStdString() << " " << text.key().toStdString();
    }
    for (auto text = simplified.begin(); text != simplified.end(); ++text) {
        // A key that is a name (such as "MyError09") stands for a text; any other key is its own text.
        static const QRegularExpression name(u"^KsCommon/[A-Za-z][A-Za-z0-9_]*$"_s);
        // KsCommon/知道了 does not match the pattern, so its text has to be 知道了. KsCommon/MyError09
        // matches, and its text is free. Keys of other tables, such as
        // InfoPlist/CFBundleDisplayName, are left out by the prefix.
        if (text.key().startsWith("KsCommon/"_L1) && !name.match(text.key()).hasMatch()) {
            EXPECT_EQ(u"KsCommon/"_s + *text, text.key()) << "Simplified texts are their own keys";
        }
    }
}
