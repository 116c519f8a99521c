/*
 * Plays the two ways of scanning in the whole editor screen: inserting a new element from a
 * scanned code, and writing a code into the selected elements. The test camera supplies prepared
 * frames, the scanner closes once it has read one, and the editor then asks for the kind of
 * element or writes the text directly. Each test starts with a new label in an editor pushed onto
 * a root controller.
 */
#include "base/foundation/QxUndo.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxCamera.h"
#include "base/ui/QxMainWindow.h"
#include "document/elements/KsBarcode.h"
#include "document/elements/KsQRCode.h"
#include "document/elements/KsText.h"
#include "document/label/KsLabel.h"
#include "editor/screen/KsEditLabelViewController.h"
#include "editor/screen/KsEditorRoutes.h"
#include "support/ui/KsScanTest.h"

#include <QDir>
#include <QFileDialog>
#include <QTest>
#include <QToolButton>
#include <QtTest/qtest_widgets.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ZXing::BarcodeFormat;

namespace {

class ScanEntries : public KsScanTest
{
protected:
    void SetUp() override
    {
        KsScanTest::SetUp();
        // The routes are shared by the whole process, so they are reset before the editor is built
        // and again after each test, which keeps one test's routes out of the next.
        KsEditorRoutes::shared() = {};
        root = new KsBaseViewController;
        driver.window().setRootViewController(root);
        driver.settle();
        editor = new KsEditLabelViewController;
        root->pushViewController(editor);
        driver.settle();
        editor->createLabelWithName(u"扫码"_s, 50, 30, 2, 0);
        driver.settle();
    }
    void TearDown() override
    {
        KsScanTest::TearDown();
        KsEditorRoutes::shared() = {};
    }

    // Only valid while the editor lives and after SetUp has created its label.
    KsLabel &label() const { return *editor->editLabel(); }

    KsBaseViewController *root = nullptr;
    // Becomes null by itself if the editor is deleted, since this class doesn't own it.
    QPointer<KsEditLabelViewController> editor;
};

} // namespace

TEST_F(ScanEntries, ACodeScannedFromTheInsertPanelBecomesTheElementChosenInTheSheet)
{
    struct Case
    {
        BarcodeFormat format;
        QString text;
        QString choice;
        const char *kind;
    };
    // The last case is a QR code inserted as text: the choice in the sheet decides the element's
    // class, not the format of the scanned code.
    const Case cases[] = {
        { BarcodeFormat::QRCode, u"https://example.com/标签?id=42"_s, u"作为二维码插入"_s, "KsQRCode" },
        { BarcodeFormat::EAN13, u"6901234567892"_s, u"作为一维码插入"_s, "KsBarcode" },
        { BarcodeFormat::QRCode, u"Kesto 文本"_s, u"作为文本插入"_s, "KsText" },
    };
    for (const Case &code : cases) {
        camera.showFrames({ KsTestCamera::codeFrame(code.format, code.text) });
        // The elements of earlier cases stay on the label, so each case counts from here and looks
        // at the last element.
        const qsizetype before = label().createdElements().size();
        driver.click(u"insert_Scan"_s);
        driver.settle();
        ASSERT_TRUE(scannerShown());
        ASSERT_TRUE(untilScannerCloses()) << code.text.toStdString();
        // The sheet comes up only after a delay once the scanner has closed, so that time has to
        // pass before the alert is checked.
        driver.advance(KsEditLabelViewController::scanSheetDelayMsecs);
        ASSERT_TRUE(driver.alert().shown);
        EXPECT_EQ(driver.alert().title, u"解析到的内容"_s);
        EXPECT_EQ(driver.alert().message, code.text);
        driver.pressAlertButton(code.choice);
        driver.settle();
        ASSERT_EQ(label().createdElements().size(), before + 1);
        auto *element = qobject_cast<KsContentObject *>(label().createdElements().last());
        ASSERT_TRUE(element);
        // Compares the exact class name, as a cast would also accept a subclass.
        EXPECT_STREQ(element->metaObject()->className(), code.kind);
        EXPECT_EQ(element->content(), code.text);
    }
}

TEST_F(ScanEntries, WithoutACameraTheInsertSaysSoAndShowsNoScanner)
{
    camera.unplug();
    driver.click(u"insert_Scan"_s);
    driver.settle();
    EXPECT_FALSE(scannerShown());
    ASSERT_TRUE(driver.alert().shown);
    EXPECT_EQ(driver.alert().message, u"请在本电脑上连接相机，并允许本程序使用它"_s);
}

TEST_F(ScanEntries, TheContentRowsScanWritesTheTextToEverySelectedElementAsOneStep)
{
    auto *first = qobject_cast<KsContentObject *>(label().createChild(KsClassType::Text, u"甲"_s));
    auto *second = qobject_cast<KsContentObject *>(label().createChild(KsClassType::Text, u"乙"_s));
    ASSERT_TRUE(first && second);
    // Selects both elements explicitly, so the test doesn't depend on what creating them left
    // selected.
    label().deselectAllChildren();
    label().selectChild(first);
    label().selectChild(second);
    driver.settle();
    driver.click(u"tool_object_p"_s);
    driver.advance(600);
    QToolButton *scan = nullptr;
    // The row part of the name depends on the panel's layout, so the button is found by its
    // suffix, and hidden buttons of that name are passed over.
    for (auto *button : editor->findChildren<QToolButton *>()) {
        if (button->objectName().endsWith(u"_buttonScan"_s) && button->isVisible())
            scan = button;
    }
    ASSERT_TRUE(scan);

    camera.showFrames({ KsTestCamera::codeFrame(BarcodeFormat::Code128, u"SKU-0042"_s) });
    QTest::mouseClick(scan, Qt::LeftButton);
    driver.settle();
    ASSERT_TRUE(untilScannerCloses());
    driver.settle();
    EXPECT_EQ(first->content(), u"SKU-0042"_s);
    EXPECT_EQ(second->content(), u"SKU-0042"_s);
    // One undo has to restore both texts, though they differed before the scan.
    QxUndo::undo();
    driver.settle();
    EXPECT_EQ(first->content(), u"甲"_s);
    EXPECT_EQ(second->content(), u"乙"_s);

    // A photo without a QR code empties the contents, and the scanner stays open for another try.
    QImage empty(320, 240, QImage::Format_RGB32);
    empty.fill(Qt::white);
    // A blank frame holds no code, so the scanner stays open and the picture button can be
    // reached.
    camera.showFrames({ empty });
    QTest::mouseClick(scan, Qt::LeftButton);
    driver.settle();
    ASSERT_TRUE(scannerShown());
    // The editor beneath takes no keys meanwhile.
    driver.press(Qt::Key_Delete);
    driver.settle();
    // Had the key reached the editor, the two selected elements would have been deleted.
    EXPECT_EQ(label().selectedChildren().size(), 2);
    const QString photo = QDir::temp().filePath(u"no-code.png"_s);
    ASSERT_TRUE(empty.save(photo));
    driver.click(u"buttonPicture"_s);
    driver.settle();
    QFileDialog *dialog = QxCamera::currentDialog();
    ASSERT_TRUE(dialog);
    // Emitting the signal stands in for the user's choice of a file; the dialog is then closed by
    // hand because nothing was really accepted in it.
    Q_EMIT dialog->fileSelected(photo);
    dialog->close();
    // The photo may be examined after the dialog has gone, hence the wait. The undo above brought
    // the old texts back, so an empty content can only come from the photo.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->content().isEmpty(); }, 5000));
    EXPECT_EQ(second->content(), QString());
    EXPECT_TRUE(scannerShown());
    driver.press(Qt::Key_Escape);
    driver.settle();
    EXPECT_FALSE(scannerShown());
}
