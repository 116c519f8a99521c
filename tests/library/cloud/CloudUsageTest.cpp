/*
 * Checks what the cloud learns about a label's use, and how labels travel between accounts. The
 * first tests count printed pages, where a mark in the settings holds a template's total and its
 * unreported pages, and compare the reports the simulator received. The later ones upload a label,
 * first through the question to the user and then directly, and sync it into another account to
 * compare files and printed dots. Counting and reporting need turns of the event loop, so tests
 * wait for marks, reports or notifications before they compare. Presenters, handlers and width
 * providers set by a test are removed at its end.
 */
#include "CloudFixture.h"
#include "base/foundation/AppNotifications.h"
#include "base/foundation/QxNotificationCenter.h"
#include "document/label/KsLabel.h"
#include "library/services/KsLabelHelper.h"
#include "printer/drawing/PtBitmapHelper.h"
#include "services/KsAlertHelper.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QJsonObject>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace LibraryFiles;
using ::testing::Contains;

namespace {

class CloudUsage : public CloudFixture
{
protected:
    // Gives an empty map for a template that has not been counted, so its figures read as 0.
    static QVariantMap markOf(const QString &templateId)
    {
        for (const QVariant &entry : KsConfigHelper::printLabelMarkArray()) {
            if (entry.toMap().value(u"templateId"_s).toString() == templateId)
                return entry.toMap();
        }
        return {};
    }

    // Waits until the template's counted pages reach total and nothing is left to report.
    bool waitForMarks(const QString &templateId, qint64 total)
    {
        // Both figures are needed: the total shows that the pages were counted, and an unreported
        // count of zero shows that the last of them has been dealt with.
        return waitFor([&] {
            const QVariantMap mark = markOf(templateId);
            return mark.value(u"totalCount"_s).toLongLong() == total && mark.value(u"unmarkCount"_s).toLongLong() == 0;
        });
    }

    // (pages, labelWidth, totalLength) of each report.
    QList<QList<qint64>> reportFigures()
    {
        QList<QList<qint64>> figures;
        // Covers the reports since the simulator started, so callers cut off the earlier ones with
        // mid() or look at the last.
        for (const QJsonObject &report : sim.templates().reports()) {
            figures.append({ report.value(u"pages"_s).toInteger(), report.value(u"labelWidth"_s).toInteger(),
                report.value(u"totalLength"_s).toInteger() });
        }
        return figures;
    }
};

struct PaperCase
{
    double width;
    double height;
    // With 0 the gap length is left out of the reported length: the second case has a gap of 2 and
    // still expects 9 * 40 = 360.
    uint gapType;
    double gapLength;
    int orientation;
    // The side across the print, cut to whole units: 40.7 gives 40, and a 40 by 30 label turned by
    // 90 gives 30.
    qint64 reportedWidth;
    qint64 reportedLength; // over the nine pages before the twelfth
};

// Worked by hand: across is the width unless the print is turned a quarter; nine labels and eight gaps.
const PaperCase paperCases[] = {
    { 40, 30, 1, 2, 0, 40, 9 * (30 + 2) - 2 }, { 40, 30, 0, 2, 90, 30, 9LL * 40 },
    { 40.7, 30.6, 1, 2.5, 180, 40, 295 }, // 9 * 33.1 - 2.5 = 295.4, cut towards zero
};

TEST_F(CloudUsage, TwelvePrintedPagesAreReportedAfterPagesOneTwoAndTwelve)
{
    signInBen();
    for (const PaperCase &paper : paperCases) {
        SCOPED_TRACE(paper.orientation);
        KsLabel label(u"cloud"_s, paper.width, paper.height, paper.gapType, paper.orientation);
        // The constructor takes the kind of gap only; its length is set separately.
        label.setGapLength(paper.gapLength);
        const qsizetype before = sim.templates().reports().size();

        KsLabelHelper::markPrintedPages(label, 12);

        // The count runs under the label's own file name. Were it shared between the cases, the
        // second would go past 12 and this wait would fail.
        ASSERT_TRUE(waitForMarks(label.fileName(), 12));
        const QList<QList<qint64>> figures = reportFigures().mid(before);
        // Pages 1 and 2 are reported singly with no size, as no unreported page precedes them. The
        // third report covers the ten pages 3 to 12, but its length only the nine before the
        // twelfth: 9 * 32 - 2 = 286 in the first case.
        const QList<QList<qint64>> expected { { 1, 0, 0 }, { 1, 0, 0 },
            { 10, paper.reportedWidth, paper.reportedLength } };
        EXPECT_EQ(figures, expected);
        const QJsonObject last = sim.templates().reports().last();
        EXPECT_EQ(last.value(u"templateID"_s).toString(), label.fileName());
        EXPECT_EQ(last.value(u"userID"_s).toString(), benId);
        EXPECT_EQ(last.value(u"factoryID"_s).toString(), companyId);
        // The client id has no value known to the test, so it only has to be there.
        EXPECT_FALSE(last.value(u"clientID"_s).toString().isEmpty());
    }
}

// A report the server does not take still clears the count, so the next page is the second one reported.
TEST_F(CloudUsage, AFailedReportStillClearsTheCountAndOpeningReportsOnePage)
{
    signInBen();
    KsLabel label(u"cloud"_s, 40, 30, 1, 0);
    sim.setFault(u"PUT"_s, u"print"_s, KsCloudSim::Fault::HtmlError);
    KsLabelHelper::markPrintLabel(label);
    // Passes although the server refused the report, because the unreported count goes to zero
    // either way.
    ASSERT_TRUE(waitForMarks(label.fileName(), 1));
    KsLabelHelper::markPrintLabel(label);
    ASSERT_TRUE(waitForMarks(label.fileName(), 2));
    EXPECT_EQ(requestsTo(u"PUT"_s, u"print"_s).size(), 2);

    // Opening a label sends a report of one page but is not counted as printing, so the total
    // checked at the end is still 2.
    KsLabelHelper::markDownloadLabel(label);
    ASSERT_TRUE(waitFor([&] { return requestsTo(u"PUT"_s, u"print"_s).size() == 3; }));
    const QList<QList<qint64>> figures = reportFigures();
    EXPECT_EQ(figures.last(), (QList<qint64> { 1, 0, 0 }));
    EXPECT_TRUE(waitForMarks(label.fileName(), 2));
}

// A reprinted picture has no template: nothing is counted, and each page is reported on its own with an empty
// id, the account's ids and no size.
TEST_F(CloudUsage, PagesPrintedWithoutALabelAreEachReportedWithAnEmptyTemplate)
{
    signInBen();
    const qsizetype before = sim.templates().reports().size();
    const qsizetype marks = KsConfigHelper::printLabelMarkArray().size();

    KsLabelHelper::markPrintedPages(nullptr, 3);

    // Waits for the reports themselves, since pages without a label leave no mark to wait for.
    ASSERT_TRUE(waitFor([&] { return sim.templates().reports().size() == before + 3; }));
    const QList<QJsonObject> reports = sim.templates().reports().mid(before);
    for (const QJsonObject &report : reports) {
        EXPECT_EQ(report.value(u"templateID"_s).toString(), u""_s);
        EXPECT_EQ(report.value(u"userID"_s).toString(), benId);
        EXPECT_EQ(report.value(u"factoryID"_s).toString(), companyId);
    }
    // Three separate reports of one page, not one report of three.
    EXPECT_EQ(reportFigures().mid(before), (QList<QList<qint64>>(3, { 1, 0, 0 })));
    EXPECT_EQ(KsConfigHelper::printLabelMarkArray().size(), marks);
}

// With no server set a long job is still counted page by page, and nothing leaves the machine.
TEST_F(CloudUsage, WithoutAServerALongJobIsCountedAndNothingIsSent)
{
    signInBen();
    // The sign-in has already made requests, so the test compares with this size and not with
    // zero.
    const qsizetype asked = sim.requests().size();
    withoutServer();
    KsLabel label(u"cloud"_s, 40, 30, 1, 0);
    KsLabelHelper::markPrintedPages(label, 500);
    // Every tenth page tries a report, each one turn of the event loop later: turn it without pauses.
    QDeadlineTimer deadline(10'000);
    // The deadline ends the loop if counting stalls, and the comparison after it then shows how
    // far it came.
    while (markOf(label.fileName()).value(u"totalCount"_s).toLongLong() < 500 && !deadline.hasExpired())
        QCoreApplication::processEvents();
    EXPECT_EQ(markOf(label.fileName()).value(u"totalCount"_s).toLongLong(), 500);
    EXPECT_EQ(sim.requests().size(), asked);
}

QString labelWithTwoPictures()
{
    // Starts from a label with a background, one picture and a data table, so the upload has
    // several kinds of files to carry along.
    QString text = label(u"Src"_s, u"Src.bg.png"_s, u"Src.1.png"_s, u"prices.csv"_s);
    const QString second = u"        <Image>\r\n"
                           "            <x>20.000</x>\r\n"
                           "            <y>5.000</y>\r\n"
                           "            <width>15.000</width>\r\n"
                           "            <height>12.000</height>\r\n"
                           "            <content>Src.2.png</content>\r\n"
                           "        </Image>\r\n"_s;
    return text.insert(text.indexOf(u"    </Page>"_s), second);
}

QImage checkerboard()
{
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        // Squares of four pixels: at (4, 0) the sum is 1 and the pixel black, at (4, 4) it is 2
        // and the pixel white. Half of the picture is dark.
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, (x / 4 + y / 4) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    return image;
}

qsizetype darkPixels(const QImage &image)
{
    qsizetype dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        // The comparison adds 1 for a pixel whose grey value is below 128 and 0 for any other.
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    }
    return dark;
}

// The upload asks first: a user sends to himself, a company to the users it picks; nothing without a login.
TEST_F(CloudUsage, AnUploadAsksWhomAndSendsToTheChosenUsers)
{
    write(u"Local/Up.kslb"_s, labelText(u"Up"_s));
    const KsLabelHelper::Label label(KsLabel::initWithPath(u"Local/Up.kslb"_s).release());
    ASSERT_TRUE(label);
    QList<QxAlert> alerts;
    KsAlertHelper::setPresenter([&](QxBaseViewController *, const QxAlert &alert) { alerts.append(alert); });
    int uploadedNotes = 0;
    QObject context;
    QxNotificationCenter::defaultCenter().observe(
        QString(kDidUploadedLabelNotification), &context, [&](const QVariant &) { ++uploadedNotes; });

    // This form, without user ids, is the one that asks. Without a login it stops at the message
    // and does not even raise the question.
    KsLabelHelper::uploadLabel(label);
    EXPECT_THAT(presenter.shown, Contains(u"toast: 尚未登录云目录，请先登录！"_s));
    EXPECT_TRUE(alerts.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(sim.requests().isEmpty());

    const struct
    {
        const char *who;
        std::function<void()> signInAs;
        QString whom;
        QStringList picked; // offered by the users screen; empty: none is shown
    } cases[] = {
        { "a user", [this] { signInBen(); }, u"自己"_s, {} },
        { "the company", [this] { signInCompany(); }, u"指定用户"_s, { adaId, benId } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.who);
        c.signInAs();
        alerts.clear();
        presenter.shown.clear();
        const qsizetype uploads = requestsTo(u"POST"_s, u"template"_s).size();
        int screens = 0;
        // Takes the place of the users screen and answers at once, so the question is already
        // there when uploadLabel() returns.
        KsLabelHelper::setSelectUsersHandler([&](const std::function<void(const QStringList &)> &chosen) {
            ++screens;
            chosen(c.picked);
        });
        const int notesBefore = uploadedNotes;

        KsLabelHelper::uploadLabel(label);
        // Stops the test if there is no question, as the lines below index into the list.
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_EQ(screens, c.picked.isEmpty() ? 0 : 1);
        EXPECT_EQ(alerts[0].title, u"上传标签"_s);
        EXPECT_EQ(alerts[0].message, u"是否将选择的标签上传给"_s + c.whom + u"?"_s);
        ASSERT_EQ(alerts[0].actions.size(), 2);
        EXPECT_EQ(alerts[0].actions[0].title, u"取消"_s);
        // Picking users and showing the question send nothing; the request goes out only after the
        // second action is run.
        EXPECT_EQ(requestsTo(u"POST"_s, u"template"_s).size(), uploads);
        alerts[0].actions[1].handler({});

        // The counter runs across both cases, so the wait is for one more than before this upload.
        ASSERT_TRUE(waitFor([&] { return uploadedNotes == notesBefore + 1; }));
        const QList<KsCloudRequest> posts = requestsTo(u"POST"_s, u"template"_s);
        ASSERT_EQ(posts.size(), uploads + 1);
        // A user's upload carries his own id, the company's the picked ids joined by a comma, here
        // ada's and ben's.
        const QString expectedIds = c.picked.isEmpty() ? KsConfigHelper::userId() : c.picked.join(u',');
        EXPECT_FALSE(expectedIds.isEmpty());
        EXPECT_EQ(posts.last().json.toObject().value(u"userIDs"_s).toString(), expectedIds);
        EXPECT_EQ(posts.last().json.toObject().value(u"templateName"_s).toString(), u"Up.kslb"_s);
        EXPECT_THAT(presenter.shown, Contains(u"state: 正在上传标签模板……"_s));
        EXPECT_EQ(presenter.shown.last(), u"toast: 上传标签模板成功！"_s);
    }
    // The handler and the presenter refer to locals of this test and must be gone before it
    // returns.
    KsLabelHelper::setSelectUsersHandler({});
    KsAlertHelper::setPresenter({});
}

// Uploaded by one account, synced into another's cloud folder: the same files and the same printed dots.
TEST_F(CloudUsage, AnUploadedLabelSyncedIntoAnotherAccountPrintsTheSameDots)
{
    const QByteArray csv = "name;price\nApple;1.20\n";
    write(u"Data/prices.csv"_s, csv);
    write(u"Local/Src.bg.png"_s, png(qRgb(200, 40, 40), 40));
    write(u"Local/Src.1.png"_s, png(qRgb(0, 0, 0), 6));
    QByteArray board;
    {
        // The buffer writes straight into board; the inner scope closes it before the bytes are
        // used.
        QBuffer buffer(&board);
        buffer.open(QIODevice::WriteOnly);
        checkerboard().save(&buffer, "PNG");
    }
    write(u"Local/Src.2.png"_s, board);
    write(u"Local/Src.kslb"_s, labelWithTwoPictures());
    const KsLabelHelper::Label source(KsLabel::initWithPath(u"Local/Src.kslb"_s).release());
    ASSERT_TRUE(source);

    signIn(u"ada"_s, u"ada-pw"_s, u"Acme"_s);
    bool uploaded = false;
    KsLabelHelper::uploadLabel(source, { benId }, [&] { uploaded = true; });
    ASSERT_TRUE(waitFor([&] { return uploaded; }));
    EXPECT_THAT(presenter.shown, ::testing::Contains(u"toast: 上传标签模板成功！"_s));
    // The template id is the label's file name without its extension, and the template is meant
    // for ben alone.
    EXPECT_EQ(sim.templates().templateWithId(u"Src"_s).userIds, QStringList { benId });

    // Ben is the account the label was sent to, so his sync has to bring it into the cloud folder.
    signInBen();
    bool synced = false;
    KsLabelHelper::loadCloudLabels([&] { synced = true; });
    ASSERT_TRUE(waitFor([&] { return synced; }));
    const std::unique_ptr<KsLabel> copy = KsLabel::initWithPath(cloudFolder() + u"/Src.kslb"_s);
    ASSERT_TRUE(copy);

    // The synced table is stored under a name that starts with the label's, next to the prices.csv
    // written above. Reading this name checks the downloaded copy and not the source.
    EXPECT_EQ(read(u"Data/Src*****prices.csv"_s), csv);
    // Gives both labels the same print width of 384 without a printer, so their dots can be
    // compared.
    PtBitmapHelper::setPrinterWidthProvider([] { return 384; });
    const QImage printed = source->printedImage();
    // Two blank images would be equal too; this makes sure that there is something to compare.
    EXPECT_GT(darkPixels(printed), 0);
    EXPECT_EQ(copy->printedImage(), printed);
    EXPECT_EQ(copy->previewImage(), source->previewImage());
    PtBitmapHelper::setPrinterWidthProvider({});
}

} // namespace
