#include "app/KsCommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

// Qt's own options come before QApplication has taken them out: none of them may be read as a question, as
// "-reverse" would be as -r -e -v if single-dash words were compacted letters.
TEST(CommandLine, OnlyHelpAndVersionAreAnsweredBeforeTheApplication)
{
    EXPECT_EQ(KsCommandLine::answer({ u"kesto"_s, u"-platform"_s, u"offscreen"_s, u"-reverse"_s, u"a.kslb"_s }),
        std::nullopt);
    EXPECT_EQ(KsCommandLine::answer({ u"kesto"_s, u"com.quorvex.kesto.label://x"_s }), std::nullopt);
    EXPECT_EQ(KsCommandLine::answer({ u"kesto"_s, u"--"_s, u"--help"_s }), std::nullopt);
    for (const QString &question : { u"-h"_s, u"--help"_s, u"-v"_s, u"--version"_s })
        EXPECT_NE(KsCommandLine::answer({ u"kesto"_s, u"-platform"_s, u"offscreen"_s, question }), std::nullopt)
            << question.toStdString();
}

TEST(CommandLine, EveryArgumentThatIsNoOptionIsOpened)
{
    const KsCommandLine::Parsed parsed
        = KsCommandLine::parse({ u"kesto"_s, u"com.quorvex.kesto.label://Hello%20there"_s, u"/tmp/a b.kslb"_s,
            u"file:///tmp/Book.csv"_s, u"--"_s, u"-odd.png"_s });

    EXPECT_TRUE(parsed.error.isEmpty());
    EXPECT_THAT(parsed.openArguments,
        ElementsAre(u"com.quorvex.kesto.label://Hello%20there"_s, u"/tmp/a b.kslb"_s, u"file:///tmp/Book.csv"_s,
            u"-odd.png"_s));
    EXPECT_FALSE(KsCommandLine::parse({ u"kesto"_s, u"--bogus"_s, u"a.kslb"_s }).error.isEmpty());
}
