#include "EditorPanelJourney.h"
#include "KsSimPage.h"
#include "base/ui/QxCamera.h"
#include "base/ui/QxMainWindow.h"
#include "document/elements/KsContentObject.h"
#include "document/elements/KsTable.h"
#include "document/label/KsLabel.h"
#include "document/view/KsLabelEditor.h"
#include "document/view/KsLabelView.h"
#include "editor/screen/KsCreateLabelHelper.h"
#include "editor/screen/KsEditLabelViewController.h"
#include "printer/support/ZbarReader.h"
#include "printing/job/KsPrintLabelHelper.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QScrollBar>

// QtTest declares its mouse and key events only where these say that the modules are linked.
#define QT_GUI_LIB
#define QT_WIDGETS_LIB
#include <QTest>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

// Every stored property of an element, by name: what a save must bring back. The file keeps numbers to
// the thousandth.
QVariantMap propertiesOf(const QObject &element)
{
    QVariantMap values;
    const QMetaObject *meta = element.metaObject();
    for (int index = 0; index < meta->propertyCount(); ++index) {
        const QMetaProperty property = meta->property(index);
        if (!property.isStored() || !property.isWritable() || qstrcmp(property.name(), "objectName") == 0)
            continue;
        QVariant value = property.read(&element);
        const auto narrow = [](double number) { return QString::number(number, 'f', 3); };
        if (value.typeId() == QMetaType::Double) {
            value = narrow(value.toDouble());
        } else if (value.typeId() == qMetaTypeId<KsRect>()) {
            const KsRect frame = value.value<KsRect>();
            // As text, so that a difference shows.
            value = u"%1,%2 %3x%4"_s.arg(narrow(frame.x))
                        .arg(narrow(frame.y))
                        .arg(narrow(frame.width))
                        .arg(narrow(frame.height));
        }
        values.insert(QString::fromLatin1(property.name()), value);
    }
    return values;
}

// The editor as the app opens it, driven with the mouse on its canvas and through its panel.
class EditorJourney : public EditorPanelJourney
{
protected:
    KsRectObject *selected() const { return label().selectedChildren().value(0); }
    KsLabelView *canvas() const { return editor()->labelEditor()->labelView(); }

    // Where a point of the label, in millimetres, is in the window.
    QPoint onWindow(QPointF millimetres) const
    {
        KsLabelView *view = canvas();
        const QPointF shown = millimetres * view->scale()
            - QPointF(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
        return view->viewport()->mapTo(&window(), shown.toPoint());
    }
    // A point to take the element by: just left of its frame, within the reach of a press. Its handles on the
    // middles of the right and bottom edges cover the middle of a thin element and nearly all of a short
    // one, and inside a table a press takes a cell.
    QPointF gripOf(const KsRect &frame) const { return { frame.x - 0.6, frame.y + std::min(frame.height / 2, 1.5) }; }

    // Button down at one point of the label, moved there in steps, and up: a drag with the mouse.
    void drag(QPointF from, QPointF to)
    {
        QWindow *handle = window().windowHandle();
        const QPoint start = onWindow(from);
        const QPoint end = onWindow(to);
        // The property panel slides away in its own time.
        EXPECT_TRUE(waitFor([&] { return window().childAt(start) == canvas()->viewport(); }))
            << "the canvas is under the pointer, not " << window().childAt(start)->objectName().toStdString();
        QTest::mouseMove(handle, start);
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(handle, start + (end - start) * step / 8);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, end);
        settle();
    }
    // Drags the element's right handle that far to the right.
    void widen(const KsRectObject &element, double millimetres)
    {
        const KsRect placed = element.rect();
        const QPointF handle(placed.x + placed.width, placed.y + placed.height / 2);
        drag(handle, handle + QPointF(millimetres, 0));
        EXPECT_GT(element.rect().width, placed.width + millimetres * 0.6);
    }
    void clickOnLabel(QPointF at)
    {
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier, onWindow(at));
        settle();
    }

    void typeIntoAlert(const QString &typed)
    {
        click(u"alertField0"_s);
        auto *field = find<QLineEdit>(u"alertField0"_s);
        ASSERT_TRUE(field);
        field->clear();
        QTest::keyClicks(field, typed);
        pressAlertButton(text(u"确定"_s));
        settle();
    }

    // From the main screen: a new label of that size in the editor.
    // The sheet slides in; its rows are clicked where they come to rest, however slowly the slide runs.
    void waitForTheSheetToRest()
    {
        QPoint last(-1, -1);
        QElapsedTimer still;
        ASSERT_TRUE(waitFor([&] {
            auto *create = window().findChild<QWidget *>(u"createLabelCreate"_s);
            if (!create || !create->isVisible())
                return false;
            const QPoint now = create->mapTo(&window(), QPoint());
            if (now != last) {
                last = now;
                still.start();
            }
            return still.isValid() && still.elapsed() > 150;
        }));
    }

    void newLabel(const QString &width, const QString &height)
    {
        click(u"buttonNewLabel"_s);
        ASSERT_TRUE(waitFor([] { return KsCreateLabelHelper::isShown(); }));
        waitForTheSheetToRest();
        click(u"row0_1"_s);
        typeIntoAlert(width);
        click(u"row0_2"_s);
        typeIntoAlert(height);
        click(u"createLabelCreate"_s);
        ASSERT_TRUE(waitFor([this] { return editor() && editor()->editLabel(); }));
        ASSERT_TRUE(waitFor([this] { return canvas()->scale() > 0 && canvas()->isVisible(); }));
    }

    void insertPhoto()
    {
        // In the test's own scratch folder, outside the app's documents, as a photo of the user's would be.
        const QString photo = QDir(KsTest::appHome()).filePath(u"photo.png"_s);
        QImage image(240, 240, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 40; y < 200; ++y)
            for (int x = 40; x < 200; ++x)
                image.setPixel(x, y, (x / 40 + y / 40) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        ASSERT_TRUE(image.save(photo));
        const qsizetype before = label().createdElements().size();
        click(u"insert_Image"_s);
        ASSERT_TRUE(waitFor([] { return QxCamera::currentDialog() != nullptr; }));
        auto *name = QxCamera::currentDialog()->findChild<QLineEdit *>(u"fileNameEdit"_s);
        ASSERT_TRUE(name);
        QTest::keyClicks(name, photo);
        QTest::keyClick(name, Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return label().createdElements().size() == before + 1; }));
        // The offscreen platform has no window manager to give the focus back once the dialog is gone.
        window().activateWindow();
        QApplication::setActiveWindow(&window());
        settle();
    }
};

// One step of the design for a kind: its insert entry, where it goes, how it turns, and its panel edit.
struct Design
{
    QString insert;
    QPointF topLeft;
    int turns;
    QString panelRow;
    QString control;
    // Typed key by key into the text box first, when not empty.
    QString typed;
};

} // namespace

TEST_F(EditorJourney, EveryKindIsDesignedWithTheMouseSavedReopenedAndPrinted)
{
    launch();
    connectFromThePrinterScreen();
    // As wide as the simulated printer's head.
    newLabel(u"48"_s, u"95"_s);
    ASSERT_EQ(label().labelWidth(), 48);
    ASSERT_EQ(label().labelHeight(), 95);

    // Each goes below the corner where the next one is inserted, and the codes stay apart, unturned but for a
    // half turn of the barcode, so that they scan from the page; the QR code is a serial number.
    const Design designs[] = {
        { u"insert_Text"_s, { 3, 14 }, 2, u"文字水平对齐"_s, u"segmentValue2"_s, {} },
        { u"insert_Time"_s, { 3, 20 }, 2, u"文字水平对齐"_s, u"segmentValue2"_s, {} },
        { u"insert_Number"_s, { 3, 26 }, 2, u"字体大小"_s, u"stepperValuePlus"_s, {} },
        { u"insert_Rectangle"_s, { 3, 32 }, 2, u"矩形形状"_s, u"segmentValue1"_s, {} },
        { u"insert_Line"_s, { 26, 34 }, 2, u"线条样式"_s, u"segmentValue1"_s, {} },
        { u"insert_Image"_s, { 34, 40 }, 1, u"颜色模式"_s, u"segmentValue1"_s, {} },
        { u"insert_Barcode"_s, { 3, 64 }, 2, u"文字位置"_s, u"segmentValue1"_s, u"KS2026"_s },
        { u"insert_QRCode"_s, { 3, 77 }, 0, u"数据类型"_s, u"segmentValue1"_s, u"001"_s },
    };
    for (const Design &design : designs) {
        SCOPED_TRACE(design.insert.toStdString());
        if (design.insert == u"insert_Image"_s)
            insertPhoto();
        else
            click(design.insert);
        KsRectObject *element = selected();
        ASSERT_TRUE(element);
        if (!design.typed.isEmpty()) {
            openPanel();
            clickRow(u"当前内容"_s, {});
            ASSERT_TRUE(editor()->textViewEdit()->hasFocus());
            typeKeys(design.typed);
            click(u"editDone"_s);
            EXPECT_EQ(qobject_cast<KsContentObject *>(element)->content(), design.typed);
            closePanel();
        }

        // Wider by its right handle, then one step larger from the tool bar.
        widen(*element, 5);
        const QVariantMap wider = propertiesOf(*element);
        click(u"tool_add"_s);
        EXPECT_NE(propertiesOf(*element), wider) << "the tool bar made it no larger";

        // Then dragged to its place.
        const KsRect start = element->rect();
        const QPointF travel = design.topLeft - QPointF(start.x, start.y);
        drag(gripOf(start), gripOf(start) + travel);
        EXPECT_NEAR(element->rect().x, design.topLeft.x(), 0.5);
        EXPECT_NEAR(element->rect().y, design.topLeft.y(), 0.5);

        for (int turn = 0; turn < design.turns; ++turn)
            click(u"tool_rotate"_s);
        EXPECT_EQ(element->orientation(), design.turns * 90);

        openPanel();
        const QVariantMap before = propertiesOf(*element);
        clickRow(design.panelRow, design.control);
        EXPECT_NE(propertiesOf(*element), before) << "the panel changed nothing";
        closePanel();
        // Nothing else selected, so the next insert is on its own.
        clickOnLabel({ 47, 94 });
    }
    auto *code = qobject_cast<KsContentObject *>(label().createdElements().value(7));
    ASSERT_TRUE(code);
    EXPECT_EQ(code->contentType(), KsContentObject::contentSerial);

    // The table: four rows high, two cells merged, each through the panel and the canvas.
    click(u"insert_Table"_s);
    auto *table = qobject_cast<KsTable *>(selected());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rect().width, 26);
    EXPECT_EQ(table->rect().height, 11.5);
    drag(gripOf(table->rect()), gripOf(table->rect()) + QPointF(3, 39) - QPointF(table->rect().x, table->rect().y));
    EXPECT_NEAR(table->rect().x, 3, 0.5);
    EXPECT_NEAR(table->rect().y, 39, 0.5);
    openPanel();
    clickRow(u"行数"_s, u"stepperValuePlus"_s);
    clickRow(u"行数"_s, u"stepperValuePlus"_s);
    EXPECT_EQ(table->rows(), 4);
    EXPECT_DOUBLE_EQ(table->rect().height, 22.5);
    closePanel();
    click(u"tool_multiple"_s);
    for (const auto &[row, col] : { std::pair { 1, 1 }, std::pair { 2, 2 } })
        clickOnLabel({ table->rect().x + (col - 0.5) * table->rect().width / table->cols(),
            table->rect().y + (row - 0.5) * table->rect().height / table->rows() });
    ASSERT_EQ(label().selectedChildren().size(), 2);
    openPanel();
    click(sectionRow(u"单元格"_s, 1) + u"_button1"_s);
    EXPECT_EQ(table->group(), u"1,1,2,2"_s);
    // The merged cell chooses its table; the table is made wider and turned.
    click(sectionRow(u"单元格"_s, 0) + u"_button1"_s);
    ASSERT_EQ(selected(), table);
    closePanel();
    click(u"tool_single"_s);
    widen(*table, 4);
    click(u"tool_rotate"_s);
    click(u"tool_rotate"_s);
    EXPECT_EQ(table->orientation(), 180);
    clickOnLabel({ 47, 94 });

    // Saved, back, and opened again from the main screen by a click on its label.
    QList<QVariantMap> designed;
    for (KsPrintedObject *element : label().createdElements())
        designed.append(propertiesOf(*element));
    const QString path = label().labelPath();
    click(u"editSave"_s);
    ASSERT_TRUE(waitFor([this] { return !label().needSave(); }));
    click(u"editBack"_s);
    ASSERT_TRUE(waitFor([this] { return visibleScreenName() == u"rootScreen"_s; }));
    const std::unique_ptr<KsLabel> reopened = KsLabel::initWithPath(path);
    ASSERT_TRUE(reopened);
    ASSERT_EQ(reopened->createdElements().size(), designed.size());
    for (qsizetype index = 0; index < designed.size(); ++index) {
        const QVariantMap stored = propertiesOf(*reopened->createdElements().at(index));
        for (auto value = designed[index].cbegin(); value != designed[index].cend(); ++value)
            EXPECT_EQ(stored.value(value.key()), value.value())
                << "element " << index << ", " << value.key().toStdString();
    }
    auto *storedTable = qobject_cast<KsTable *>(reopened->createdElements().value(8));
    ASSERT_TRUE(storedTable);
    EXPECT_EQ(storedTable->group(), u"1,1,2,2"_s);

    click(u"labelView"_s);
    ASSERT_TRUE(waitFor([this] { return editor() && editor()->editLabel(); }));
    EXPECT_EQ(label().labelPath(), path);

    // Two pages on the simulated printer: the barcode as typed, the serial code 001 and then 002.
    click(u"tool_print"_s);
    ASSERT_TRUE(waitFor([] { return KsPrintLabelHelper::isShown(); }));
    settleSheet();
    click(u"row0_2_stepperValuePlus"_s);
    click(u"printSheetPrintButton"_s);
    ASSERT_TRUE(
        waitFor([this] { return printer->printer().pages().size() >= 2 && !KsPrintLabelHelper::isPrinting(); }, 30000));
    const QString barcode = u"KS2026"_s;
    QList<QStringList> scanned;
    for (const KsSimPage &page : printer->printer().pages()) {
        QStringList codes = KsTest::scannedTexts(dotsOf(page));
        codes.sort();
        scanned.append(codes);
    }
    QStringList first { u"001"_s, barcode };
    QStringList second { u"002"_s, barcode };
    first.sort();
    second.sort();
    EXPECT_THAT(scanned, ::testing::ElementsAre(first, second));
    EXPECT_TRUE(printer->printer().protocolErrors().isEmpty());
    // The serial text steps too, and only it: its dots differ from page to page, the date's do not.
    ASSERT_EQ(printer->printer().pages().size(), 2);
    const auto dotsWithin = [this](int page, int element) {
        const KsRect frame = qobject_cast<KsRectObject *>(label().createdElements().value(element))->rect();
        const double dotsPerMm = 203 / 25.4;
        return dotsOf(printer->printer().pages()[page])
            .copy(QRectF(frame.x * dotsPerMm, frame.y * dotsPerMm, frame.width * dotsPerMm, frame.height * dotsPerMm)
                      .toRect());
    };
    EXPECT_NE(dotsWithin(0, 2), dotsWithin(1, 2));
    EXPECT_EQ(dotsWithin(0, 1), dotsWithin(1, 1));
    if (qEnvironmentVariableIsSet("KESTO_SHOTS")) {
        for (qsizetype page = 0; page < printer->printer().pages().size(); ++page)
            dotsOf(printer->printer().pages()[page])
                .save(qEnvironmentVariable("KESTO_SHOTS") + u"/editor-page-%1.png"_s.arg(page + 1));
    }
}
