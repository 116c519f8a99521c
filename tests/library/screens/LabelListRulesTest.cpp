#include "library/screens/LabelListRules.h"

#include "base/foundation/QxLanguage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Ks;

namespace {

struct SearchCase
{
    const char *search;
    const char *name;
    double width;
    double height;
    bool found;
};

// Worked out by hand: every word must match, by name (any case) or by the size cut to a whole number.
const SearchCase searchCases[] = {
    { "40 30", "Tag", 40, 30.5, true },
    { "40 30", "Tag", 40, 29.9, false },
    { "30 40", "Tag", 40, 30.5, true },
    { "abc", "ABC label", 50, 30, true },
    { "abc 50", "ABC label", 50, 30, true },
    { "abc 60", "ABC label", 50, 30, false },
    { "xyz", "ABC label", 50, 30, false },
    // Two spaces give an empty word, which only a size that cuts to 0 matches.
    { "abc  50", "ABC label", 50, 30, false },
    { "abc  50", "ABC label", 50, 0.4, true },
    // A word that is no number reads 0.
    { "xyz", "ABC label", 0.9, 30, true },
};

} // namespace

TEST(LabelListRules, SearchMatchesEveryWordByNameOrWholeSize)
{
    for (const SearchCase &c : searchCases) {
        EXPECT_EQ(
            labelMatchesSearch(QString::fromUtf8(c.search).split(u' '), QString::fromUtf8(c.name), c.width, c.height),
            c.found)
            << c.search << " / " << c.name << " " << c.width << " x " << c.height;
    }
}

TEST(LabelListRules, RowTextTrimsTheNameAndWritesSizesShort)
{
    QxLanguage::setLanguage(u"zh-Hans"_s);
    EXPECT_EQ(labelRowText(u"  Tag\n"_s, 40, 30.5), u"Tag  (40 x 30.5)"_s);
    EXPECT_EQ(labelRowText(u"Box"_s, 50.004, 30.25), u"Box  (50 x 30.25)"_s);
    EXPECT_EQ(signedRowText(u"Tag  (40 x 30.5)"_s, LabelFolder::Local), u"(本地)  Tag  (40 x 30.5)"_s);
    EXPECT_EQ(signedRowText(u"Tag  (40 x 30.5)"_s, LabelFolder::AccountCloud), u"(云)  Tag  (40 x 30.5)"_s);
    EXPECT_EQ(signedRowText(u"Tag  (40 x 30.5)"_s, LabelFolder::Other), u"Tag  (40 x 30.5)"_s);
    QxLanguage::setLanguage(QString());
}

TEST(LabelListRules, RowButtonsByModeFolderNetworkAndLogin)
{
    struct Case
    {
        RowButtonFacts facts;
        RowButtons shown;
    };
    using M = LabelListMode;
    using F = LabelFolder;
    const Case cases[] = {
        // Outside the library no button shows at all.
        { { M::Chooser, true, F::Local, true, true }, {} },
        { { M::Picker, true, F::AccountCloud, true, true }, {} },
        // Without actions (user list shown) only the more button.
        { { M::Library, false, F::Local, true, true }, { .more = true } },
        { { M::Library, true, F::Local, false, false }, { .remove = true, .more = true } },
        { { M::Library, true, F::Local, true, false }, { .shared = true, .remove = true, .more = true } },
        { { M::Library, true, F::Local, true, true }, { .upload = true, .remove = true, .more = true } },
        { { M::Library, true, F::AccountCloud, false, true }, { .more = true } },
        { { M::Library, true, F::AccountCloud, true, false }, { .shared = true, .more = true } },
        { { M::Library, true, F::AccountCloud, true, true }, { .upload = true, .remove = true, .more = true } },
        { { M::Library, true, F::Other, true, true }, { .more = true } },
    };
    for (const Case &c : cases) {
        const RowButtons shown = rowButtons(c.facts);
        EXPECT_EQ(shown, c.shown) << int(c.facts.mode) << " " << c.facts.showAction << " " << int(c.facts.folder) << " "
                                  << c.facts.networkUp << " " << c.facts.canUpload;
    }
}

TEST(LabelListRules, RowHeightSteps)
{
    // (h - 128) divided by 2, 2.5, 3 and 3.5 at the window heights 500, 600 and 700.
    EXPECT_EQ(labelCellHeight(640), 170);
    EXPECT_EQ(labelCellHeight(720), 169);
    EXPECT_EQ(labelCellHeight(1000), 249);
    EXPECT_EQ(labelCellHeight(560), 172);
    EXPECT_EQ(labelCellHeight(400), 136);
}
