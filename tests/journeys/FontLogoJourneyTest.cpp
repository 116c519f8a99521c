#include "EditorPanelJourney.h"
#include "KsCloudSim.h"
#include "KsCloudSimAssets.h"
#include "KsSimPage.h"
#include "app/KsMainViewController.h"
#include "base/foundation/AtomicWrite.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxMainWindow.h"
#include "document/elements/KsText.h"
#include "document/label/KsLabel.h"
#include "editor/screen/KsEditLabelViewController.h"
#include "library/screens/KsFontTableViewCell.h"
#include "library/screens/KsLogoViewController.h"
#include "printing/job/KsPrintLabelHelper.h"
#include "services/KsConfigHelper.h"
#include "support/KsCloudTest.h"

#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

#define QT_GUI_LIB
#define QT_WIDGETS_LIB
#include <QTest>
#include <QtTest/qtest_widgets.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The dots of a page within a frame of the label, in millimetres.
QRect dotsWithin(const KsSimPage &page, const KsRect &frame)
{
    const double dotsPerMm = 203 / 25.4;
    return QRectF(frame.x * dotsPerMm, frame.y * dotsPerMm, frame.width * dotsPerMm, frame.height * dotsPerMm)
        .toRect()
        .intersected(page.image.rect());
}

// The share of burnt dots within a frame of the label.
double inkWithin(const KsSimPage &page, const KsRect &frame)
{
    const QRect area = dotsWithin(page, frame);
    int burnt = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            burnt += page.image.pixelIndex(x, y) == 1 ? 1 : 0;
    return area.isEmpty() ? 0.0 : double(burnt) / double(area.width() * area.height());
}

// Local/Job.kslb, the label the main screen shows, as wide as the simulated head: a QR code in its middle alone, which
// a tap on the preview opens.
void writeEmptyLabel()
{
    const QString label = u"<?xml version=\"1.0\"?>\n<Ovrin version=\"1.2\"><labelName>Job</labelName>"
                          "<labelWidth>30.000</labelWidth><labelHeight>25.000</labelHeight><Page><Qrcode><x>20.000</"
                          "x><y>6.000</y><width>8.000</width>"
                          "<height>20.000</height><content>K</content></Qrcode></Page></Ovrin>"_s;
    ASSERT_TRUE(Qx::writeToFilePath(label, u"Local/Job.kslb"_s));
    KsConfigHelper::addNearLabelPath(u"Local/Job.kslb"_s);
}

// The whole app against the printer simulator and the cloud simulator, both on the loopback, the cloud one
// as the app's server.
class FontLogoJourney : public EditorPanelJourney
{
protected:
    void SetUp() override
    {
        AppJourney::SetUp();
        QxLanguage::setLanguage(u"zh-Hans"_s);
        QString error;
        ASSERT_TRUE(sim.start(0, &error)) << error.toStdString();
        const QString authority = QDir(KsTest::appHome()).filePath(u"cloud-ca.pem"_s);
        ASSERT_TRUE(Qx::writeFileAtomically(authority, sim.caCertificatePem()));
        cloudSettings = (u"[network]\nloopbackOnly=true\n[cloud]\nrootUrl=%1\ncrashUrl=%2\ncaCertificate=%3\n"_s.arg(
            sim.rootUrl(), sim.crashUrl(), authority));
        writeEmptyLabel();
    }

    void openEditor()
    {
        auto *main = qobject_cast<KsMainViewController *>(window().visibleViewController());
        ASSERT_TRUE(main);
        ASSERT_TRUE(waitFor([main] { return main->showLabel() != nullptr; })) << "the main screen shows the label";
        // The printer screen slides away in its own time.
        QTest::qWait(800);
        settle();
        click(u"labelEditor"_s);
        ASSERT_TRUE(waitFor([this] { return editor() && editor()->editLabel(); })) << visibleScreenName().toStdString();
    }

    // Prints one copy from the editor and closes the sheet; the page printed.
    KsSimPage printOne()
    {
        const qsizetype before = printer->printer().pages().size();
        click(u"tool_print"_s);
        EXPECT_TRUE(waitFor([] { return KsPrintLabelHelper::isShown(); }));
        settleSheet();
        click(u"printSheetPrintButton"_s);
        EXPECT_TRUE(waitFor(
            [&] { return printer->printer().pages().size() > before && !KsPrintLabelHelper::isPrinting(); }, 30000));
        if (KsPrintLabelHelper::isShown())
            click(u"printSheetCancelButton"_s);
        EXPECT_TRUE(waitFor([] { return !KsPrintLabelHelper::isShown(); }));
        settle();
        EXPECT_TRUE(printer->printer().protocolErrors().isEmpty());
        return printer->printer().pages().value(before);
    }

    // The app becomes the simulator's client once it is up, as after a user sets the server.
    void pointAtCloud() { KsCloudTest::writeSettings(cloudSettings); }

    KsCloudSim sim;
    QString cloudSettings;
};

} // namespace

// The font is downloaded in the font list the editor opens, chosen for the text, and printed: the dots are
// not those of the text in the font it had before, and the label keeps the chosen font. The face has Latin
// letters only, so the text is Latin: for letters a face lacks, Qt draws those of another font without a
// word, here those of the default font itself, and the page could not tell the fonts apart.
TEST_F(FontLogoJourney, AFontIsDownloadedWithProgressChosenInTheEditorAndPrinted)
{
    const QByteArray face = bytesOf(u"/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf"_s);
    if (face.isEmpty())
        GTEST_SKIP() << "no Liberation Mono on this machine";
    sim.assets().addFont({ u"英文字体"_s, u"Mono"_s, u"1"_s }, KsCloudSimAssets::storedZip({ { "Mono.ttf", face } }));
    launch();
    connectFromThePrinterScreen();
    pointAtCloud();
    openEditor();

    click(u"insert_Text"_s);
    auto *element = qobject_cast<KsText *>(label().selectedChildren().value(0));
    ASSERT_TRUE(element);
    const QString defaultFont = element->fontName();
    ASSERT_NE(defaultFont, u"Mono"_s);
    openPanel();
    clickRow(u"当前内容"_s);
    ASSERT_TRUE(editor()->textViewEdit()->hasFocus());
    typeKeys(u"Kesto 2026"_s);
    click(u"editDone"_s);
    ASSERT_EQ(element->content(), u"Kesto 2026"_s);
    closePanel();
    const KsSimPage before = printOne();

    openPanel();
    clickRow(u"字体名称"_s);
    KsFontTableViewCell *row = nullptr;
    ASSERT_TRUE(waitFor([&] { return (row = find<KsFontTableViewCell>(u"font_Mono"_s)) != nullptr; }))
        << "the font list shows the server's catalogue";
    EXPECT_EQ(row->labelProgress->text(), text(u"不可用"_s));
    // The row shows the download running at once, before the event loop turns: the loopback serves the
    // font within a few turns. The timer keeps the row in step until the font is there.
    auto *download = find<QPushButton>(u"font_Mono_buttonDownload"_s);
    ASSERT_TRUE(download);
    QTest::mouseClick(download, Qt::LeftButton);
    EXPECT_TRUE(row->progressView->isVisible());
    EXPECT_FALSE(row->buttonDownload->isVisible());
    EXPECT_TRUE(waitFor([&] {
        row = find<KsFontTableViewCell>(u"font_Mono"_s);
        return row && row->labelProgress->text() == text(u"可以使用"_s) && !row->progressView->isVisible();
    })) << "the font is installed and the row says so";
    EXPECT_EQ(bytesOf(Qx::fullDocumentPath(u"Font/Mono.ttf"_s)), face);

    click(u"font_Mono"_s);
    ASSERT_TRUE(waitFor([this] { return editor() != nullptr; })) << "the choice closes the list";
    EXPECT_EQ(element->fontName(), u"Mono"_s);
    closePanel();

    const KsSimPage after = printOne();
    const KsRect frame = element->rect();
    EXPECT_GT(inkWithin(before, frame), 0.01) << "the text in " << defaultFont.toStdString() << " is printed";
    EXPECT_GT(inkWithin(after, frame), 0.01) << "the text in Mono is printed";
    EXPECT_NE(dotsOf(before).copy(dotsWithin(before, frame)), dotsOf(after).copy(dotsWithin(after, frame)))
        << "the chosen font draws other dots";

    click(u"editSave"_s);
    ASSERT_TRUE(waitFor([] {
        const std::unique_ptr<KsLabel> saved = KsLabel::initWithPath(u"Local/Job.kslb"_s);
        auto *text = saved ? qobject_cast<KsText *>(saved->createdElements().value(1)) : nullptr;
        return text && text->fontName() == u"Mono"_s;
    })) << "the stored text has the chosen font";
}

// The logo is chosen in the library that the editor's insert entry opens, synced from the server, and
// printed: its frame is black on the page, as the picture is. The print button is pressed at once, while the
// tool bar follows the new selection.
TEST_F(FontLogoJourney, ALogoIsChosenInTheLibraryFromTheEditorAndPrinted)
{
    sim.assets().setLogoVersion(u"2026"_s);
    sim.assets().addLogo({ u"Shapes/Squares"_s, u"logo/square.png"_s, u"1"_s, 0 },
        KsCloudSimAssets::greyPng(64, 64, QByteArray(qsizetype(64) * 64, '\0')));
    launch();
    connectFromThePrinterScreen();
    pointAtCloud();
    openEditor();

    click(u"insert_Logo"_s);
    KsLogoViewController *library = nullptr;
    ASSERT_TRUE(waitFor([&] {
        library = qobject_cast<KsLogoViewController *>(window().visibleViewController());
        if (!library)
            return false;
        for (const QVariant &entry : KsConfigHelper::logoArray()) {
            if (entry.toMap().firstKey().startsWith(u"Shapes/Squares*****"_s))
                return true;
        }
        return false;
    })) << "the library syncs the server's logos";

    // The subgroup is chosen in the tree, opened first where it is closed.
    QTreeView *tree = library->tableViewGroup();
    QModelIndex subgroup;
    ASSERT_TRUE(waitFor([&] {
        const QModelIndexList found = tree->model()->match(
            tree->model()->index(0, 0), Qt::DisplayRole, u"Squares"_s, 1, Qt::MatchContains | Qt::MatchRecursive);
        subgroup = found.value(0);
        return subgroup.isValid();
    }));
    tree->expand(subgroup.parent());
    settle();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(subgroup).center());
    settle();
    QListView *logos = library->tableViewLogo();
    ASSERT_EQ(logos->model()->rowCount(), 1);
    QTest::mouseClick(logos->viewport(), Qt::LeftButton, {}, logos->visualRect(logos->model()->index(0, 0)).center());
    ASSERT_TRUE(waitFor([this] { return editor() && label().createdElements().size() == 2; }))
        << "the choice puts the logo on the label";
    auto *logo = qobject_cast<KsRectObject *>(label().createdElements().value(1));
    ASSERT_TRUE(logo);
    EXPECT_TRUE(logo->hasClassType(KsClassType::Logo));

    const KsSimPage page = printOne();
    KsRect inside = logo->rect();
    // Clear of the edges, where the picture's rim may be thinned.
    inside.x += inside.width / 4;
    inside.y += inside.height / 4;
    inside.width /= 2;
    inside.height /= 2;
    EXPECT_GT(inkWithin(page, inside), 0.9) << "the black logo shows where it stands";
    const KsRect right { logo->rect().x + logo->rect().width + 1, 0, 2, 25 };
    if (right.x + right.width < 30 && right.x > 22) {
        EXPECT_LT(inkWithin(page, right), 0.01) << "and nothing beside it";
    }
}
