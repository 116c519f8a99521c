#include "BenchPrinting.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The figure before the words in the run's summary line, or -1.
int figure(const QString &text, const QString &words)
{
    const QRegularExpressionMatch found
        = QRegularExpression(u"(\\d+) "_s + QRegularExpression::escape(words)).match(text);
    return found.hasMatch() ? found.captured(1).toInt() : -1;
}

} // namespace

// The short form of scripts/fault-job: 100 rows to a printer that splits every reply and, every dozen pages or
// so, goes busy, runs out of paper or drops the link. With this seed the job stops five times, three times
// with the printer still there and twice with the link gone, and goes on each time. Every page's QR code is
// read back: no row is skipped and only the page in flight at a stop comes twice.
TEST(FaultJobBench, AJobResumedAfterEveryFaultSkipsNoRowAndRepeatsOnlyThePageInFlight)
{
    const BenchTest::BenchRun run
        = BenchTest::runBench({ u"faultjob"_s, u"--count"_s, u"100"_s, u"--seed"_s, u"3"_s, u"--spacing"_s, u"12"_s });
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString output = QString::fromUtf8(run.output);
    EXPECT_EQ(figure(output, u"rows skipped"_s), 0) << output.toStdString();
    EXPECT_EQ(figure(output, u"other repeats"_s), 0) << output.toStdString();
    EXPECT_EQ(figure(output, u"unread"_s), 0) << output.toStdString();
    const int stops = figure(run.errors, u"stops"_s);
    EXPECT_GE(figure(run.errors, u"with the printer connected"_s), 1) << run.errors.toStdString();
    EXPECT_GE(figure(run.errors, u"with the link gone"_s), 1) << run.errors.toStdString();
    EXPECT_LE(figure(output, u"repeats at the"_s), stops);
    EXPECT_EQ(figure(output, u"pages"_s), 100 + figure(output, u"repeats at the"_s));
}
