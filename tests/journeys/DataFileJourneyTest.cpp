/*
 * Takes a data file through the app from end to end: one journey drops a spreadsheet, previews it,
 * binds it in the editor and prints its rows, the other shares a label with its picture and data
 * and opens it in a second process. The label is written to disk before the app starts, and
 * results are read back from disk, from the simulated printer's pages or from the child's exit
 * code and output. The child finds the shared file through an environment variable. Screens are
 * left and reopened along the way, so pointers to their widgets are fetched anew after each
 * return.
 */
#include "AppJourney.h"
#include "KsSimPage.h"
#include "base/foundation/AtomicWrite.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxProView.h"
#include "document/label/KsLabel.h"
#include "editor/screen/KsEditLabelViewController.h"
#include "library/screens/KsDataTableViewCell.h"
#include "printer/support/ZbarReader.h"
#include "printing/job/KsPrintLabelHelper.h"
#include "services/KsConfigHelper.h"
#include "support/KsChildProcess.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>

#define QT_GUI_LIB
#define QT_WIDGETS_LIB
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Local/Job.kslb, the label the main screen shows: a QR code of the first column of whatever data file it gets,
// and, when given, a picture beside it and a bound data file.
void writeJob(const QString &dataFile = QString(), const QString &picture = QString())
{
    // The content is a text that no data file here holds, so a scan that reads A-1 proves that the
    // cell was printed and not the stored content.
    QString page = u"<Qrcode><x>2.000</x><y>2.000</y><width>20.000</width><height>20.000</height>"
                   "<content>NONE</content><contentType>2</contentType><dataColumn>1</dataColumn></Qrcode>"_s;
    if (!picture.isEmpty())
        page += u"<Image><x>1.000</x><y>1.000</y><width>5.000</width><height>5.000</height>"
                "<content>%1</content></Image>"_s.arg(picture);
    // Without a data file both elements are left out, so the label starts unbound.
    const QString data
        = dataFile.isEmpty() ? QString() : u"<dataFile>%1</dataFile><dataSheet>1</dataSheet>"_s.arg(dataFile);
    const QString label
        = u"<?xml version=\"1.0\"?>\n<Ovrin version=\"1.2\"><labelName>Job</labelName>"
          "<labelWidth>30.000</labelWidth><labelHeight>25.000</labelHeight>%1<Page>%2</Page></Ovrin>"_s.arg(data, page);
    ASSERT_TRUE(Qx::writeToFilePath(label, u"Local/Job.kslb"_s));
    // Has to happen before launch(), which brings up the main screen with this label.
    KsConfigHelper::addNearLabelPath(u"Local/Job.kslb"_s);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // The marker tells a file that cannot be opened from one that is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QImage dotsOf(const KsSimPage &page)
{
    QImage dots(page.image.size(), QImage::Format_Grayscale8);
    // pixelIndex() needs an image with a colour table; index 1 is a printed dot and becomes black,
    // the rest white.
    for (int y = 0; y < dots.height(); ++y)
        for (int x = 0; x < dots.width(); ++x)
            dots.setPixel(x, y, page.image.pixelIndex(x, y) == 1 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return dots;
}

QString text(const QString &key)
{
    // The key is the Chinese text itself; the lookup gives its wording in the language now set.
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// A PNG of one colour, 4 x 4.
QByteArray png(QRgb colour)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // PNG loses nothing, so the colour read back later can be compared exactly.
    image.save(&buffer, "PNG");
    return bytes;
}

// Adds the steps for files, the property panel and the data list to the clicks of the base class.
class DataFileJourney : public AppJourney
{
protected:
    // Drops the user's file on the middle of the window, as a file manager does.
    void drop(const QString &path)
    {
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(path) });
        const QPointF at = QRectF(window().rect()).center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent() returns once the event is handled, so the mime data on the stack outlives
        // both events. The enter comes before the drop, as in a real drag.
        QCoreApplication::sendEvent(&window(), &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window(), &dropped);
        settle();
    }

    // The button of the property panel's data row, named by its row; found by its text.
    void clickPanelButton(const QString &title)
    {
        QPushButton *found = nullptr;
        ASSERT_TRUE(waitFor([&] {
            for (QPushButton *button : window().findChildren<QPushButton *>()) {
                // A button without an object name is passed over, since the click at the end finds
                // its target by that name.
                if (button->isVisible() && button->text() == title && !button->objectName().isEmpty())
                    found = button;
            }
            return found != nullptr;
        })) << title.toStdString();
        // The panel scrolls to the row, as a person would.
        for (QWidget *up = found->parentWidget(); up; up = up->parentWidget()) {
            // Only the nearest scroll area is moved. Without it a row below the visible part could
            // keep its middle outside the window, and click() would wait in vain.
            if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
                scroll->ensureWidgetVisible(found);
                break;
            }
        }
        settle();
        click(found->objectName());
    }

    QTreeView *dataRows()
    {
        QTreeView *rows = nullptr;
        EXPECT_TRUE(waitFor([&] {
            // An empty list counts as not ready, because callers go straight to row 0. The list
            // belongs to its screen: call this again each time the screen has been opened or
            // returned to.
            rows = find<QTreeView>(u"dataFileList"_s);
            return rows && rows->model()->rowCount() > 0;
        }));
        return rows;
    }

    KsEditLabelViewController *editor()
    {
        // Null while another screen is in front, so the waits test it before they use it.
        return qobject_cast<KsEditLabelViewController *>(window().visibleViewController());
    }

    void openEditorOnTheLabel()
    {
        click(u"labelEditor"_s);
        // The screen can be up before its label is, and the steps that follow work on the label.
        ASSERT_TRUE(waitFor([this] { return editor() && editor()->editLabel(); }));
        click(u"tool_label_p"_s);
    }
};

} // namespace

// Dropped, previewed, bound in the editor, refused for deletion while bound, then printed row by row.
TEST_F(DataFileJourney, ADroppedSpreadsheetIsPreviewedBoundAndPrinted)
{
    // SetUp() chose English; the refusal further down is compared with its Chinese words, so the
    // change comes before the launch.
    QxLanguage::setLanguage(u"zh-Hans"_s);
    writeJob();
    launch();
    connectFromThePrinterScreen();

    QTemporaryDir user;
    QFile sheet(user.filePath(u"Stock.csv"_s));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write("sku,name\r\nA-1,Pen\r\nA-2,Ink\r\n");
    sheet.close();
    drop(sheet.fileName());
    // This answer leaves the label unbound, but the file is still filed in Data; the binding is
    // made in the editor below.
    pressAlertButton(text(u"以后再说"_s));
    ASSERT_TRUE(waitFor([] { return Qx::isExistFile(u"Data/Stock.csv"_s); }));

    openEditorOnTheLabel();
    clickPanelButton(text(u"选择文件"_s));
    QTreeView *rows = dataRows();
    ASSERT_TRUE(rows);
    const QRect row = rows->visualRect(rows->model()->index(0, 0));
    // The preview button is an area of the row and not a widget, so it has no name for click().
    // visualRect() is in viewport coordinates, and the event therefore goes to the viewport.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, KsDataTableViewCell::previewButtonRect(row).center());
    QTableView *cells = nullptr;
    ASSERT_TRUE(waitFor([&] {
        auto *tabs = find<QTabWidget>(u"dataPreviewTabs"_s);
        cells = tabs ? qobject_cast<QTableView *>(tabs->widget(0)) : nullptr;
        return cells != nullptr;
    })) << "the preview shows the sheet";
    // The preview shows the title row as row 0, so A-1 is at row 1, column 0, and Ink at row 2,
    // column 1.
    EXPECT_EQ(cells->model()->index(1, 0).data().toString(), u"A-1"_s);
    EXPECT_EQ(cells->model()->index(2, 1).data().toString(), u"Ink"_s);
    click(u"backButton"_s);

    // The list is fetched again after the preview closes, then driven by keyboard: the key acts on
    // the current row and needs the focus.
    rows = dataRows();
    ASSERT_TRUE(rows);
    rows->setFocus();
    rows->setCurrentIndex(rows->model()->index(0, 0));
    QTest::keyClick(rows, Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return editor() && editor()->editLabel()->dataFile() == u"Stock.csv"_s; }))
        << "choosing the row binds the file";
    // A label bound for the first time goes on to the column picker of the data-column insert; this journey
    // inserts nothing.
    ASSERT_TRUE(waitFor([this] { return find(u"pickerTitle"_s) != nullptr; }));
    EXPECT_EQ(find<QLabel>(u"pickerTitle"_s)->text(), text(u"选择数据列"_s));
    // Clicked where it comes to rest, however slowly the sheet slides in.
    QPoint last(-1, -1);
    QElapsedTimer still;
    ASSERT_TRUE(waitFor([&] {
        QWidget *cancel = find(u"pickerCancelButton"_s);
        const QPoint now = cancel ? cancel->mapTo(&window(), QPoint()) : QPoint(-1, -1);
        // Each new position restarts the clock: a button first seen at 0 ms that last moves at 100
        // ms is accepted after 250 ms. While there is no button the position stays at (-1, -1) and
        // the clock is not started, which is why the result tests the button first.
        if (now != last) {
            last = now;
            still.start();
        }
        return cancel && still.elapsed() > 150;
    }));
    click(u"pickerCancelButton"_s);
    settle();

    // The same row now carries another text, as the label has a file; finding it shows that the
    // panel knows of the binding.
    clickPanelButton(text(u"更换文件"_s));
    rows = dataRows();
    ASSERT_TRUE(rows);
    rows->setFocus();
    rows->setCurrentIndex(rows->model()->index(0, 0));
    QTest::keyClick(rows, Qt::Key_Delete);
    settle();
    // The message view may not exist yet, so it is tested before its text is read.
    EXPECT_TRUE(waitFor([] { return QxProView::shared() && QxProView::shared()->text() == u"该文件正在使用中！"_s; }))
        << "deleting a bound file is refused";
    EXPECT_TRUE(Qx::isExistFile(u"Data/Stock.csv"_s)) << "a bound file stays";
    click(u"backButton"_s);

    click(u"editSave"_s);
    ASSERT_TRUE(waitFor([] {
        // Reads the file anew on each check; the editor is left only once the binding is on disk.
        const std::unique_ptr<KsLabel> saved = KsLabel::initWithPath(u"Local/Job.kslb"_s);
        return saved && saved->dataFile() == u"Stock.csv"_s;
    }));
    click(u"editBack"_s);
    ASSERT_TRUE(waitFor([this] { return visibleScreenName() == u"rootScreen"_s; }));
    // The sheet has three lines, but the title row makes no page.
    ASSERT_TRUE(labelHasPages(2));

    click(u"buttonPrint"_s);
    ASSERT_TRUE(waitFor([] { return KsPrintLabelHelper::isShown(); }));
    settleSheet();
    // The sheet offers one page at first, so a single step asks for two.
    click(u"row0_2_stepperValuePlus"_s);
    click(u"printSheetPrintButton"_s);
    // Both conditions matter: the pages can have arrived while the job is still finishing.
    ASSERT_TRUE(
        waitFor([this] { return printer->printer().pages().size() >= 2 && !KsPrintLabelHelper::isPrinting(); }, 30000));
    QStringList scanned;
    // One entry per page: a page without a readable code gives an empty entry and one with two
    // codes a joined one, so either fails the comparison, as does a wrong order.
    for (const KsSimPage &page : printer->printer().pages())
        scanned.append(KsTest::scannedTexts(dotsOf(page)).join(u'|'));
    EXPECT_EQ(scanned, QStringList({ u"A-1"_s, u"A-2"_s }));
}

// Shared as a label file and saved as a copy, the label opens in another profile, a process of its own with its
// own home, with its picture and its data file.
TEST_F(DataFileJourney, ALabelSharedAsAFileOpensInAFreshProfile)
{
    QxLanguage::setLanguage(u"zh-Hans"_s);
    ASSERT_TRUE(Qx::writeToFilePath(u"sku\r\nB-1\r\n"_s, u"Data/Stock.csv"_s));
    // The picture is written before writeJob() puts anything into Local, so the folder is made
    // here.
    ASSERT_TRUE(Qx::createDire(u"Local"_s));
    ASSERT_TRUE(Qx::writeFileAtomically(Qx::fullDocumentPath(u"Local/Job.1.png"_s), png(qRgb(255, 0, 0))));
    writeJob(u"Stock.csv"_s, u"Job.1.png"_s);
    launch();
    click(u"labelEditor"_s);
    ASSERT_TRUE(waitFor([this] { return editor() && editor()->editLabel(); }));

    click(u"shared"_s);
    pressAlertButton(u"作为“标签”分享"_s);
    pressAlertButton(u"另存副本"_s);
    QFileDialog *dialog = nullptr;
    ASSERT_TRUE(waitFor([&] {
        dialog = window().findChild<QFileDialog *>(u"saveCopyDialog"_s);
        return dialog && dialog->isVisible();
    }));
    QTemporaryDir user;
    const QString copy = user.filePath(u"Job.kslb"_s);
    dialog->selectFile(copy);
    // The file dialog is a window of its own, out of reach for click(). Calling the slot by name
    // accepts it with the file selected above.
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_TRUE(waitFor([&] { return QFile::exists(copy); }));
    // This app ends before the second one starts.
    quit();

    // The child's home; it has to live until the child has ended, as the folder is removed with
    // this object.
    QTemporaryDir fresh;
    // Set before the child starts, which inherits it. The path is absolute, so it holds in the
    // child's own working folder.
    qputenv("KESTO_JOURNEY_SHARED", copy.toUtf8());
    const KsTest::ChildRun second = KsTest::runProgram(u"kesto_journeys"_s,
        { u"--gtest_filter=DataFileJourney.DISABLED_TheSharedLabelOpensHere"_s, u"--gtest_also_run_disabled_tests"_s },
        fresh.path());
    EXPECT_EQ(second.exitCode, 0) << second.output.right(3000).toStdString();
    // A filter that matches no test also exits with 0, so the count of passed tests is checked as
    // well.
    EXPECT_TRUE(second.output.contains("[  PASSED  ] 1 test")) << second.output.right(3000).toStdString();
}

// The second half of the journey above, in a fresh home: the shared file is opened from the command line.
TEST_F(DataFileJourney, DISABLED_TheSharedLabelOpensHere)
{
    const QString shared = qEnvironmentVariable("KESTO_JOURNEY_SHARED");
    ASSERT_FALSE(shared.isEmpty());
    // Checked before launch(), so that a label found afterwards can only have come from the shared
    // file or the start itself.
    ASSERT_TRUE(QDir(Qx::fullDocumentPath(u"Local"_s)).isEmpty()) << "a fresh profile";
    launch({ shared });
    std::unique_ptr<KsLabel> label;
    ASSERT_TRUE(waitFor([&] {
        settle();
        // The name under which the label is filed is not assumed; each label file is opened and
        // recognised by the name stored inside it.
        for (const QString &name : QDir(Qx::fullDocumentPath(u"Local"_s)).entryList({ u"*.kslb"_s }, QDir::Files)) {
            label = KsLabel::initWithPath(u"Local/"_s + name);
            if (label && label->labelName() == u"Job"_s)
                return true;
        }
        return false;
    })) << "the label is filed in Local";
    ASSERT_FALSE(label->dataFile().isEmpty());
    // The data file may have been filed under another name, so the label's own reference is
    // followed and the bytes compared.
    EXPECT_EQ(bytesOf(Qx::fullDocumentPath(u"Data/"_s + label->dataFile())), QByteArray("sku\r\nB-1\r\n"));
    QStringList red;
    for (const QString &name : QDir(Qx::fullDocumentPath(u"Local"_s)).entryList({ u"*.png"_s }, QDir::Files)) {
        const QImage image(Qx::fullDocumentPath(u"Local/"_s + name));
        // The picture is recognised by its colour, whatever its name. Exactly one is expected, so
        // both a lost picture and a second copy fail.
        if (!image.isNull() && image.pixel(0, 0) == qRgb(255, 0, 0))
            red.append(name);
    }
    EXPECT_EQ(red.size(), 1) << "the picture came with the label";
}
