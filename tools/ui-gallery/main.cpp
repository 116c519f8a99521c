// Takes screenshots of the screens' kit in one language, size, scale and theme, for a person to look at:
//
//     QT_QPA_PLATFORM=offscreen [QT_SCALE_FACTOR=2] kesto-ui-gallery OUT-DIR [--lang en] [--dark] [--size 400x640]
//
// Each picture is OUT-DIR/<scene>.png.
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/platform/QxImageFrameSource.h"
#include "base/ui/KsBaseDetailViewController.h"
#include "base/ui/KsBaseTableViewController.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxGroupedListView.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxImageButton.h"
#include "base/ui/QxImagePreview.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxPicker.h"
#include "base/ui/QxScanCodeViewController.h"
#include "base/ui/QxSheet.h"
#include "base/ui/QxSheetHost.h"
#include "base/ui/QxTheme.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Looks a key up in the KsCommon table. The keys in this program are the Chinese source texts
// themselves. The lookup runs at the moment of the call, so the language has to be set before a
// screen that uses it is built; main() does that first.
QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// Lets the window come to rest before a picture. Events are run, the manual clock is moved by
// msecs, then events are run again so that whatever the new time set off is laid out and painted
// too. It relies on main() having put QxClock into manual mode; nothing here really waits.
void settle(int msecs = 600)
{
    // One pass is not enough, because handling an event may post others, as when a layout change
    // leads to a repaint. Four passes give such chains room to finish.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
    QxClock::advance(msecs);
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// Collects the pictures of one run. Each call of shoot() writes one file and also keeps the
// picture in memory, and writeContactSheet() later draws the kept ones, so it has to come after
// the last shoot().
class Gallery
{
public:
    Gallery(QxMainWindow &window, QString folder)
        : window(window)
        , folder(std::move(folder))
    { }

    // Photographs the window as it stands after settle(), so every picture moves the clock on by
    // 600 ms. The caller opens the thing to show first and must not expect it to be at its very
    // start.
    void shoot(const QString &scene)
    {
        settle();
        const QPixmap shot = window.grab();
        const QString path = QDir(folder).filePath(scene + u".png"_s);
        if (!shot.save(path))
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        // Kept even when the file could not be written: the failure is reported on stderr, the run
        // goes on and the scene still appears in the contact sheet.
        shots.append({ scene, shot });
    }

    // All scenes side by side at a third of their size, to look over many at once.
    void writeContactSheet(const QString &name) const
    {
        // first() below needs at least one picture, so without any no sheet is written.
        if (shots.isEmpty())
            return;
        // Taken from the first picture for all of them, as they come from the same window. The
        // device independent size keeps the sheet equally large under QT_SCALE_FACTOR=2, where the
        // pixmaps have twice the pixels each way. A window of 820x720 gives cells of 273x240.
        const QSize cell = shots.first().second.deviceIndependentSize().toSize() / 3;
        // Wide cells get fewer columns to keep the sheet's width in bounds: 273 gives 6 columns,
        // while a window 1000 wide gives cells of 333 and so 4.
        const int columns = cell.width() > 300 ? 4 : 6;
        // Division rounded up, so that a last row that is not full still counts: 26 pictures in 6
        // columns give (26 + 5) / 6 = 5 rows.
        const int rows = int((shots.size() + columns - 1) / columns);
        // Each cell has 8 pixels more in width as a gap and 26 more in height for the scene's name
        // above it. With 6 columns and 5 rows of 273x240 this is 1686x1330.
        QImage sheet(columns * (cell.width() + 8), rows * (cell.height() + 26), QImage::Format_RGB32);
        sheet.fill(QColor(0x80, 0x80, 0x80));
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (qsizetype i = 0; i < shots.size(); ++i) {
            // Top left corner of the picture inside its cell, filled row by row. With 6 columns of
            // 273x240, index 7 is column 1, row 1, so x = 281 + 4 = 285 and y = 266 + 20 = 286;
            // the name's baseline lies 6 pixels above that.
            const QPoint at(int(i % columns) * (cell.width() + 8) + 4, int(i / columns) * (cell.height() + 26) + 20);
            painter.setPen(Qt::white);
            painter.drawText(at + QPoint(0, -6), shots[i].first);
            painter.drawPixmap(QRect(at, cell), shots[i].second);
        }
        // Ends the painting before the image is read for saving.
        painter.end();
        sheet.save(QDir(folder).filePath(name));
    }

private:
    // Not owned: the window has to outlive the gallery. In main() it is declared earlier and so
    // destroyed later.
    QxMainWindow &window;
    QString folder;
    // Scene names with their pictures, in the order they were taken, which is also their order in
    // the contact sheet.
    QList<std::pair<QString, QPixmap>> shots;
};

// A plain list with a search header, as the label library will have.
class ListScreen : public KsBaseTableViewController
{
public:
    ListScreen()
    {
        setObjectName(u"galleryList"_s);
        navigationItem()->setTitle(u"Labels"_s);
        // The action has an icon but no text, so the tooltip set below is what names it.
        auto *add = new QAction(QxIcon::tintedIcon(u"plus"_s), QString(), this);
        add->setObjectName(u"addButton"_s);
        add->setToolTip(u"Add"_s);
        navigationItem()->setRightBarButtonItem(add);
        // Parented to the screen because a Qt item view does not take ownership of the model it is
        // given.
        auto *model = new QStandardItemModel(this);
        for (int i = 1; i <= 14; ++i)
            model->appendRow(new QStandardItem(QxIcon::icon(u"openPicture"_s), u"Label %1 — 50 x 30 mm"_s.arg(i)));
        tableView()->setModel(model);
        tableView()->setIconSize(QSize(20, 20));
        enableSearchViewController(
            tableView(), text(u"搜索标签"_s), text(u"取消"_s), {}, QColor(), QxTheme::tint(), 0, false);
    }
};

// A grouped list such as settings pages are made of.
class GroupedScreen : public KsBaseTableViewController
{
public:
    GroupedScreen()
    {
        setObjectName(u"galleryGrouped"_s);
        navigationItem()->setTitle(u"Settings"_s);
        auto *done = new QAction(text(u"确定"_s), this);
        done->setObjectName(u"doneButton"_s);
        navigationItem()->setRightBarButtonItem(done);
    }
    // Virtual calls made while a base constructor runs do not reach this override, so the answer
    // counts only once the object is complete. The sections are accordingly filled in
    // viewDidLoad() and not in the constructor.
    bool enableGrouped() const override { return true; }
    void viewDidLoad() override
    {
        // The base class goes first, before groupedView() is asked for and filled.
        KsBaseTableViewController::viewDidLoad();
        QxGroupedListView *list = groupedView();
        // The returned number identifies the section in the addRow() calls that follow.
        const int printer = list->addSection(u"Printer"_s, u"Applies to the connected printer."_s);
        for (const auto &[title, value] :
            { std::pair { u"Darkness"_s, u"8"_s }, { u"Speed"_s, u"3"_s }, { u"Paper"_s, u"Gapped"_s } })
            list->addRow(printer, row(title, value));
        const int other = list->addSection(u"Other"_s);
        list->addRow(other, row(u"Beep"_s, u"On"_s));
        list->addRow(list->addSection(u"Empty"_s), row(text(u"无"_s), QString()));
    }

private:
    // Builds a row with the title at the left and the value at the right, held apart by the
    // stretch. The widget has no parent when it is returned and is handed straight to addRow();
    // the labels become its children through the layout.
    QWidget *row(const QString &title, const QString &value)
    {
        auto *widget = new QWidget;
        widget->setFixedHeight(QxTheme::rowHeight);
        auto *line = new QHBoxLayout(widget);
        line->setContentsMargins(QxTheme::margin, 0, QxTheme::margin, 0);
        line->addWidget(new QLabel(title));
        line->addStretch();
        auto *shown = new QLabel(value);
        shown->setProperty("qxRole", u"secondary"_s);
        line->addWidget(shown);
        return widget;
    }
};

// Every kind of row, as settings and property screens are built of them; two pages of them, each its own
// class, since a screen is not pushed over one of its own class.
template<bool second> class RowsScreen : public KsBaseDetailViewController
{
public:
    RowsScreen()
    {
        setObjectName(u"galleryRows"_s);
        navigationItem()->setTitle(second ? u"Buttons"_s : u"Printer"_s);
    }
    // Puts the whole content into treeFunctions, one tree for each section, and only then calls
    // reloadData(). The template argument decides at compile time which of the two pages is built.
    // The handlers do nothing, since the rows are only looked at.
    void viewDidLoad() override
    {
        KsBaseDetailViewController::viewDidLoad();
        using F = KsCellFunction;
        const auto nothing = [] {};
        if constexpr (!second) {
            // The values are picked to strain the layout: a name too long for a narrow window,
            // switches with differing flags, a segment row with five titles but four flags, and a
            // last section with no rows at all.
            treeFunctions = {
                KsFunctionTree::treeWithRoot(u"Printer"_s, u"Applies to the connected printer."_s,
                    { F::functionWithTitleValueCell(
                          u"Name"_s, u"KS-2054 Warehouse shelf printer at the back door"_s, QxIcon::icon(u"info"_s)),
                        F::functionWithTitleValueEditCell(
                            u"Search"_s, u"Bluetooth"_s, QxIcon::icon(u"search"_s), nothing),
                        F::functionWithTitleValueCell(text(u"确定"_s), u"8"_s),
                        F::functionWithTitleValueCheckCell(u"Gapped paper"_s, u"✓"_s, nothing),
                        F::functionWithTitleValueEditCell(u"Gap length"_s, u"2.0 mm"_s, nothing),
                        F::functionWithTitleValueEditScanCell(u"Content"_s, u"SKU-10042"_s, nothing, nothing) }),
                KsFunctionTree::treeWithRoot(u"Switches"_s,
                    { F::functionWithTitleSwitchCell(u"Beep"_s, true, [](bool) {}),
                        F::functionWithTitleValueSwitchCell(u"Auto power-off"_s, u"30 min"_s, false, true, [](bool) {}),
                        F::functionWithTitleValueSwitchCell(u"Motor mode"_s, u"Locked"_s, true, false, [](bool) {}),
                        F::functionWithTitleStepperCell(u"Darkness"_s, u"8"_s, 8, 1, 1, 15, [](double) {}),
                        F::functionWithTitleStepperButtonCell(
                            u"Copies"_s, 1, 1, 1, 99, text(u"确定"_s), [](double) {}, nothing) }),
                KsFunctionTree::treeWithRoot(u"Segments"_s,
                    { F::functionWithTitleSegmentCell(u"Speed"_s, { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s },
                          { true, true, true, false }, 2, [](int) {}),
                        F::functionWithSegmentCell(
                            { u"Continuous"_s, u"Holed"_s, u"Gapped"_s, u"Black mark"_s }, 2, [](int) {}) }),
                KsFunctionTree::treeWithRoot(u"Empty"_s, {}),
            };
        } else {
            const QColor red = QxTheme::destructive();
            const QColor white = Qt::white;
            // Covers one, two and three buttons in a row, with given colours as well as invalid
            // ones from QColor(), and one button whose flag is false. The last section has an
            // empty QVariant in place of a title.
            treeFunctions = {
                KsFunctionTree::treeWithRoot(u"Buttons"_s,
                    { F::functionWith1ButtonCell(text(u"确定"_s), white, QxTheme::primaryColor(), true, nothing),
                        F::functionWith2ButtonCell(
                            text(u"取消"_s), QColor(), QColor(), true, nothing, u"Delete"_s, white, red, true, nothing),
                        F::functionWith3ButtonCell(u"Test page"_s, white, QxTheme::primaryColor(), true, nothing,
                            u"Feed"_s, QColor(), QColor(), true, nothing, u"Update firmware"_s, white, red, false,
                            nothing) }),
                KsFunctionTree::treeWithRoot(u"Print offset"_s, u"Moves the print on the paper."_s,
                    { F::functionWithFrameCell(u"X 0.0 mm"_s, u"Y -1.5 mm"_s, nothing, nothing, nothing, nothing) }),
                KsFunctionTree::treeWithRoot(QVariant(), { F::functionWithTitleValueCell(u"Version"_s, u"2.4.1"_s) }),
            };
        }
        reloadData();
    }
};

// The main screen's big buttons.
class ButtonsScreen : public KsBaseViewController
{
public:
    // The colours are read from palette() once, here, so the light or dark palette must already be
    // applied to the application when this screen is created.
    ButtonsScreen()
    {
        setObjectName(u"galleryButtons"_s);
        navigationItem()->setTitle(u"Kesto"_s);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(24, 24, 24, 24);
        const std::pair<QString, QString> buttons[] = { { u"plus"_s, u"New label"_s },
            { u"openPicture"_s, u"Print label"_s }, { u"search"_s, u"Templates"_s } };
        for (const auto &[image, title] : buttons) {
            auto *button = new QxImageButton;
            // Makes a name for each button out of its icon's, such as plusButton or searchButton.
            button->setObjectName(image + u"Button"_s);
            button->setImage(QxIcon::icon(image));
            button->setTitle(title);
            button->setTintColor(QxTheme::tintTextColor(palette()));
            button->setTintHightColor(QxTheme::deepTint());
            button->setBackgroundColor(QxTheme::cardColor(palette()));
            button->setImageMargin(18);
            button->setTitleBottom(10);
            button->setMinimumSize(110, 130);
            row->addWidget(button);
        }
    }
};

// Draws the picture used both for the preview and as the camera's image. It draws text, so the
// application object has to exist before it is called.
QImage samplePicture()
{
    QImage picture(600, 400, QImage::Format_ARGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 600, 400);
    gradient.setColorAt(0, QxTheme::tint());
    gradient.setColorAt(1, QxTheme::deepTint());
    // A new QImage holds uninitialised pixels, so the gradient is laid over the full area before
    // the text.
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(Qt::white);
    painter.setFont(QFont(u"Sans"_s, 40, QFont::Bold));
    painter.drawText(picture.rect(), Qt::AlignCenter, u"50 x 30 mm"_s);
    return picture;
}

} // namespace

// Sets up language, theme and clock, then walks one window through the scenes in a fixed order.
// Most scenes build on the state left by the one before, such as the stack of pushed screens, so
// moving or removing one can change the pictures after it.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // QApplication has already taken out the options meant for Qt itself; mid(1) drops the
    // program's name.
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: kesto-ui-gallery OUT-DIR [--lang CODE] [--dark] [--size WxH]\n");
        return 1;
    }
    const QString folder = args.takeFirst();
    QDir().mkpath(folder);
    QString language = u"zh-Hans"_s;
    bool dark = false;
    QSize size(820, 720);
    // An option's value is taken off the list together with it. Unknown options, and --lang or
    // --size standing last without a value, match no branch and are passed over.
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (option == u"--lang"_s && !args.isEmpty())
            language = args.takeFirst();
        else if (option == u"--dark"_s)
            dark = true;
        else if (option == u"--size"_s && !args.isEmpty()) {
            // "400x640" becomes 400 and 640. value() yields an empty string for a part that is not
            // there, and that turns into 0, so "400" gives 400x0.
            const QStringList parts = args.takeFirst().split(u'x');
            size = QSize(parts.value(0).toInt(), parts.value(1).toInt());
        }
    }
    // Language and theme come before the first widget, since screens read their texts and some
    // colours while they are being built. The dark palette follows apply() so that it is the one
    // that stays.
    QxLanguage::setLanguage(language);
    QxTheme::apply(app);
    if (dark)
        QxTheme::applyPalette(app, QxTheme::darkPalette());
    // From here on the program moves the time itself, through settle() and advance(), so
    // animations and timeouts that follow this clock are caught at the same point in each run.
    QxClock::setManual(QDateTime::currentDateTime());

    QxMainWindow window;
    window.resize(size);
    auto *root = new KsBaseViewController;
    root->setObjectName(u"rootScreen"_s);
    root->navigationItem()->setTitle(QxLanguage::stringForKey(u"CFBundleDisplayName"_s, u"InfoPlist"_s));
    auto *column = new QVBoxLayout(root);
    auto *hello = new QLabel(u"Kesto"_s);
    hello->setAlignment(Qt::AlignCenter);
    column->addWidget(hello);
    window.setRootViewController(root);
    window.show();
    Gallery gallery(window, folder);
    gallery.shoot(u"01-window"_s);

    root->pushViewController(new ListScreen);
    gallery.shoot(u"02-list-search"_s);

    // Must be fetched while the list screen is on top, as the cast is not checked. The pointer is
    // used for the alerts and sheets and for the pushes up to the first rows page.
    auto *list = static_cast<QxBaseViewController *>(window.visibleViewController());
    QxProgress::showSuccess(text(u"提示"_s) + u" OK"_s);
    gallery.shoot(u"03-hud-success"_s);
    QxProgress::showError(text(u"连接服务器失败，请稍后再试！"_s));
    gallery.shoot(u"04-hud-error"_s);
    QxProgress::showState(u"Connecting to the printer…"_s);
    gallery.shoot(u"05-hud-state"_s);
    QxProgress::showLoad(10);
    gallery.shoot(u"06-hud-load"_s);
    // Four copies of the message make a text long enough to show how the display wraps and grows.
    QxProgress::showError(QString(u"The printer did not answer in time. Check that it is switched on, "
                                  "that its paper cover is closed and that it is near this computer. "_s)
                              .repeated(4));
    gallery.shoot(u"07-hud-long"_s);
    QxProgress::dismiss();
    QxProgress::showMark(text(u"已经将字体文件复制到本地Font目录下"_s));
    gallery.shoot(u"08-toast"_s);
    // Eight seconds pass without a picture, to let the toast run out before the alerts. The events
    // this causes are handled by the settle() inside the next shoot().
    QxClock::advance(8000);

    list->showAlertViewWithTitle(text(u"提示"_s), text(u"已经将Excel文件复制到本地Data目录下"_s), text(u"知道了"_s));
    gallery.shoot(u"09-alert-1"_s);
    list->showAlertViewWithTitle(
        text(u"提示"_s), u"Delete the label \"Shelf 12\"?"_s, text(u"取消"_s), {}, text(u"确定"_s), {});
    gallery.shoot(u"10-alert-2"_s);
    list->showAlertViewWithTitle(text(u"提示"_s), u"The label has changed. Save it before closing?"_s, text(u"取消"_s),
        {}, u"Save"_s, {}, u"Don't Save"_s, {});
    gallery.shoot(u"11-alert-3"_s);
    list->showAlertViewWithTitle(u"Rename"_s, u"A new name for the label"_s, u"Shelf 12"_s, u"Name"_s,
        QxKeyboardType::Default, text(u"取消"_s), text(u"确定"_s), {});
    gallery.shoot(u"12-alert-text"_s);
    list->showAlertViewWithTitle(u"Sign in"_s, QString(), u"user@example.com"_s, u"Account"_s,
        QxKeyboardType::EmailAddress, u"secret"_s, u"Password"_s, QxKeyboardType::Password, text(u"取消"_s),
        text(u"确定"_s), {});
    gallery.shoot(u"13-alert-two-fields"_s);
    list->showActionSheetWithTitle(QString(), QString(), text(u"取消"_s), u"Camera"_s, {},
        u"A picture file from a folder of this computer or from a removable drive"_s, {});
    gallery.shoot(u"14-sheet-2"_s);
    list->showActionSheetWithTitle(u"Share"_s, u"How should the label be shared?"_s, text(u"取消"_s), u"Save a copy"_s,
        {}, u"Open with…"_s, {}, u"Export as picture"_s, {}, u"Print"_s, {});
    gallery.shoot(u"15-sheet-4"_s);
    // The alerts and sheets since scene 09 were opened one after another without closing any here;
    // this cancels the one that is current now, if there is one, before the preview opens.
    if (QxSheet *sheet = window.sheetHost()->currentSheet())
        sheet->cancel();

    Qx::showOnWindow(samplePicture());
    gallery.shoot(u"16-preview"_s);
    // Leaves the preview as a user would, by a tap; the extra settle() gives it time to go before
    // the next screen is pushed.
    Qx::handleTapGesture();
    settle();

    list->pushViewController(new GroupedScreen);
    gallery.shoot(u"17-grouped"_s);

    list->pushViewController(new RowsScreen<false>);
    gallery.shoot(u"18-rows"_s);
    // The search also finds the lists of screens lower in the stack, such as the grouped one, so
    // only a visible list is scrolled. The position is far beyond the content's height in order to
    // land at its end.
    const auto grouped = window.findChildren<QxGroupedListView *>();
    for (QxGroupedListView *rows : grouped) {
        if (rows->isVisible())
            rows->setScrollPosition(100000);
    }
    gallery.shoot(u"19-rows-end"_s);
    // Asks the window for the top screen again, because list now lies beneath the pushed ones.
    window.visibleViewController()->pushViewController(new RowsScreen<true>);
    gallery.shoot(u"20-rows-buttons"_s);
    window.visibleViewController()->pushViewController(new ButtonsScreen);
    gallery.shoot(u"21-image-buttons"_s);

    QxPicker::showWithItems({ u"Arial"_s, u"DejaVu Sans"_s, u"Liberation Serif"_s, u"Noto Sans CJK SC"_s,
                                u"WenQuanYi Micro Hei"_s, u"OCR-B"_s, u"Courier"_s, u"Helvetica"_s },
        3, u"Font"_s, [](int) {});
    gallery.shoot(u"22-picker"_s);
    QxPicker::showWithItems1({ u"Name"_s, u"Date"_s, u"Size"_s }, 1, { u"Ascending"_s, u"Descending"_s }, 1,
        text(u"确定"_s), [](int, int) {});
    gallery.shoot(u"23-picker-two"_s);
    QxPicker::showDatePickerWithMode(QxPicker::DateMode::DateAndTime, QDateTime(), [](const QDateTime &) {});
    gallery.shoot(u"24-picker-date"_s);
    QxPicker::dismiss();

    // The code scanner over a camera that shows the sample picture, then without a camera.
    QxFrameSource::setFactory([] { return std::make_unique<QxImageFrameSource>(QList<QImage> { samplePicture() }); });
    auto *scanner = new QxScanCodeViewController;
    window.visibleViewController()->presentViewController(scanner);
    gallery.shoot(u"25-scanner"_s);
    scanner->dismiss();
    // A factory that returns null stands for a computer without a camera. It is set before the
    // second scanner is created.
    QxFrameSource::setFactory([]() -> std::unique_ptr<QxFrameSource> { return nullptr; });
    scanner = new QxScanCodeViewController;
    window.visibleViewController()->presentViewController(scanner);
    gallery.shoot(u"26-scanner-no-camera"_s);
    scanner->dismiss();
    QxFrameSource::setFactory({});
    gallery.writeContactSheet(u"all.png"_s);
    return 0;
}
