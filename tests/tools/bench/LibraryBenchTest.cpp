#include "BenchPrinting.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The workload ends well only when the library lists every label it wrote and the list has painted rows; a
// count that is no positive number is refused with its reason. Asked to, it scrolls the list and times it.
TEST(LibraryBench, TheLabelsScreenPaintsTheLabelsWritten)
{
    const BenchTest::BenchRun run = BenchTest::runBench({ u"labels"_s, u"--count"_s, u"30"_s, u"--scroll"_s, u"5"_s });
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.output, "30 labels\n");
    EXPECT_TRUE(run.errors.contains(u"labels screen, push to the painted list: "_s)) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(u"library scan of 30 labels: "_s)) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(u"labels list scrolled a third of its height a frame"_s))
        << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(u"ms worst (5)\n"_s)) << run.errors.toStdString();

    const BenchTest::BenchRun refused = BenchTest::runBench({ u"labels"_s, u"--count"_s, u"none"_s });
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(
        refused.errors.contains(u"kesto-bench: labels takes [--count N] [--scroll N], each a positive number\n"_s))
        << refused.errors.toStdString();
}
