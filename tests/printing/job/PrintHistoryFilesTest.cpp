/*
 * Checks how a print is kept in the history: the file name made from a label and a time, the day
 * folder, and the two pictures written there. The name itself carries the settings of a reprint as
 * ten separated fields, so text taken from the label must not add a field or a path.
 */
#include "printing/job/PrintHistoryFiles.h"

#include "JobLabels.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/PlainFileName.h"
#include "support/KsTest.h"

#include <QDir>
#include <QImageReader>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Month, day, hour, minute and second all have one digit, so the expected names also show the zero
// padding.
const QDateTime printed(QDate(2026, 3, 1), QTime(9, 5, 7));

std::unique_ptr<KsLabel> labelNamed(const QString &fileName, const QString &labelName)
{
    // openLabel already writes a size of 30 by 25 ahead of these properties; the later elements
    // win, as 40.000 and 30.000 in the expected name show.
    auto label = JobLabels::openLabel(u"Local/Job.kslb"_s, {}, JobLabels::qrcode(u"x"_s, 0),
        u"<labelWidth>40.000</labelWidth><labelHeight>30.000</labelHeight><gapType>2</gapType>"
        "<gapLength>3.000</gapLength><printOrientation>90</printOrientation><printDarkness>0</printDarkness>"
        "<printSpeed>0</printSpeed>"_s);
    // Set on the opened label, so awkward names never become part of the path the label is written
    // to.
    label->setFileName(fileName);
    label->setLabelName(labelName);
    label->setPrintDarkness(0);
    label->setPrintSpeed(0);
    return label;
}

} // namespace

TEST(PrintHistoryFiles, NamesTheFileByTheTenFieldsOfAReprint)
{
    const auto label = labelNamed(u"Job"_s, u"Shelf A"_s);
    EXPECT_EQ(Ks::printHistoryFileName(*label, printed),
        u"2026-03-01 09:05:07*****Job*****90*****40.000*****30.000*****2*****3.000*****0*****0*****Shelf A.jpg"_s);
    EXPECT_EQ(Ks::printHistoryDay(printed), u"2026-03-01"_s);
}

TEST(PrintHistoryFiles, NamesFromTheLabelCannotLeaveTheFolderOrAddFields)
{
    // The cases cover path separators, a field separator inside a name, and names too long in
    // bytes: 300 of these characters take 900 bytes in UTF-8.
    const struct
    {
        QString fileName;
        QString labelName;
    } cases[] = {
        { u"../../x"_s, u"a/b\\c"_s },
        { u"Job"_s, u"price*****99"_s },
        { QString(300, u'名'), QString(300, u'标') },
        { u"Job"_s, QString(400, u'x') },
    };
    for (const auto &test : cases) {
        const auto label = labelNamed(test.fileName, test.labelName);
        const QString name = Ks::printHistoryFileName(*label, printed);
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(Qx::isPlainFileName(name));
        // Counted in UTF-8 bytes, because common Linux file systems limit a name to 255 bytes, not
        // characters.
        EXPECT_LE(name.toUtf8().size(), 255);
        // Takes off ".jpg" before splitting. Left as it is, "price*****99" would make eleven
        // fields.
        EXPECT_EQ(QString(name).chopped(4).split(Ks::historyFieldSeparator).size(), 10);
        EXPECT_TRUE(name.endsWith(u".jpg"_s));
    }
}

TEST(PrintHistoryFiles, WritesBothPicturesAsJpegIntoTheDayFolders)
{
    QImage page(240, 160, QImage::Format_RGB32);
    page.fill(Qt::white);
    for (int x = 0; x < 240; x += 16)
        page.setPixel(x, 80, qRgb(0, 0, 0));
    ASSERT_TRUE(Ks::writePrintHistory(page, page, u"2026-03-01"_s, u"a.jpg"_s));
    for (const QString &folder : { u"HistoryPrint"_s, u"HistoryPerview"_s }) {
        QImageReader reader(Qx::fullDocumentPath(folder + u"/2026-03-01/a.jpg"_s));
        EXPECT_EQ(reader.format(), "jpeg");
        // Only the size is compared, since JPEG does not keep exact pixels.
        EXPECT_EQ(reader.read().size(), page.size());
    }
    // A missing picture writes nothing for its folder.
    ASSERT_TRUE(Ks::writePrintHistory({}, page, u"2026-03-02"_s, u"b.jpg"_s));
    // The null picture is skipped without failing the call, and the other one is still written.
    EXPECT_FALSE(QFile::exists(Qx::fullDocumentPath(u"HistoryPrint/2026-03-02/b.jpg"_s)));
    EXPECT_TRUE(QFile::exists(Qx::fullDocumentPath(u"HistoryPerview/2026-03-02/b.jpg"_s)));
}
