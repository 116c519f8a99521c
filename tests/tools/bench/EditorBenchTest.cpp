#include "BenchPrinting.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString fixture = QStringLiteral(KESTO_FIXTURES_DIR) + u"/labels/fifty-elements.kslb"_s;

} // namespace

// The workloads refuse when their mouse does not reach the editor: a drag that moves nothing, a panel click
// that misses its stepper or leaves the label as it was. So a run that ends well has dragged the element and
// changed the label with every timed click in the panel.
TEST(EditorBench, TheDragMovesTheElementInEveryFrameAndThePanelTakesBothEdits)
{
    ASSERT_TRUE(BenchTest::writeDocument(u"Local/fifty.kslb"_s, BenchTest::fileBytes(fixture)));

    const BenchTest::BenchRun drag = BenchTest::runBench({ u"drag"_s, u"Local/fifty.kslb"_s, u"--frames"_s, u"40"_s });
    EXPECT_EQ(drag.exitCode, 0) << drag.errors.toStdString();
    EXPECT_TRUE(
        drag.errors.contains(u"label of 50 elements, the element moved in 40 and unpainted in 0 of the frames"_s))
        << drag.errors.toStdString();

    const BenchTest::BenchRun panel = BenchTest::runBench({ u"panel"_s, u"Local/fifty.kslb"_s, u"--edits"_s, u"10"_s });
    EXPECT_EQ(panel.exitCode, 0) << panel.errors.toStdString();
    EXPECT_TRUE(
        panel.errors.contains(QRegularExpression(u"the darkness of a label of 50 elements: .* worst \\(10\\)"_s)))
        << panel.errors.toStdString();
    EXPECT_TRUE(panel.errors.contains(QRegularExpression(u"the font size of a text on it: .* worst \\(10\\)"_s)))
        << panel.errors.toStdString();

    EXPECT_NE(BenchTest::runBench({ u"drag"_s, u"Local/none.kslb"_s }).exitCode, 0);
}
