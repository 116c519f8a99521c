/*
 * Shows a label chosen from the recent ones with the connected printer under it, and starts new
 * labels, printing, scanning and the settings from there. The editor, the panels and the library
 * are reached through the functions in KsAppRoutes, and a way that is not filled in is logged or
 * skipped. Each appearance runs loadLabel(), which replaces m_showLabel, so callbacks that may run
 * later hold the screen and the label weakly and check them again. Printer notifications drive the
 * title and the blinking of buttonCurrentPrinter, while received data files and pictures act on
 * the label shown.
 */
#include "app/KsMainViewController.h"

#include "app/KsAppRoutes.h"
#include "app/KsSettingViewController.h"
#include "app/RecentLabels.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxWeb.h"
#include "base/spreadsheet/QxExcel.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxImageButton.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxTheme.h"
#include "document/elements/KsPictureStore.h"
#include "document/label/KsLabel.h"
#include "document/view/KsLabelEditor.h"
#include "printer/engine/PrinterNotifications.h"
#include "printer/facade/QxPrinterHelper.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcMain, "kesto.main")

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// The side of the big buttons' icons.
constexpr double iconSide = 64;
constexpr int buttonHeight = 130;

// The file a crash leaves behind for the next start.
const QString crashFile = u"MyCrash.txt"_s;

// The white title of the printer and label buttons, the tint while pressed.
QString titleButtonStyle()
{
    // refreshButton() replaces the opening text of this sheet, so the start of the first rule must
    // stay exactly as that call spells it.
    return u"QPushButton { color: white; background: transparent; border: none; padding: 4px 12px; }"
           u"QPushButton:pressed { color: %1; }"
           u"QPushButton:focus { text-decoration: underline; }"_s.arg(QxTheme::deepTint().name());
}

void logMissing(const char *what)
{
    qCInfo(lcMain) << what << "不可用";
}

} // namespace

KsMainViewController::KsMainViewController(QWidget *parent)
    : KsBaseViewController(parent)
{
    setObjectName(u"mainScreen"_s);
    // Built here, so the views exist before viewDidLoad() or a resize touches them.
    buildViews();
}

KsMainViewController::~KsMainViewController()
{
    // Dropping the pointer frees the label only when nobody else holds it; clean() runs here in
    // either case.
    if (m_showLabel)
        m_showLabel->clean();
}

void KsMainViewController::buildViews()
{
    viewTop = new QWidget(this);
    viewTop->setObjectName(u"viewTop"_s);
    viewTop->setAutoFillBackground(true);
    QPalette top = viewTop->palette();
    top.setColor(QPalette::Window, QxTheme::tint());
    viewTop->setPalette(top);

    buttonCurrentLabel = new QPushButton(viewTop);
    buttonCurrentLabel->setObjectName(u"buttonCurrentLabel"_s);
    buttonCurrentPrinter = new QPushButton(viewTop);
    buttonCurrentPrinter->setObjectName(u"buttonCurrentPrinter"_s);
    for (QPushButton *button : { buttonCurrentLabel, buttonCurrentPrinter }) {
        button->setStyleSheet(titleButtonStyle());
        button->setCursor(Qt::PointingHandCursor);
        // An ignored width hint keeps a long label or printer name from widening the window.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setIconSize(QSize(QxTheme::iconSize, QxTheme::iconSize));
    }
    QFont labelFont = QxTheme::boldFont(2);
    buttonCurrentLabel->setFont(labelFont);
    connect(buttonCurrentLabel, &QPushButton::clicked, this, [this] {
        // Without labels in the library, or without a way to ask, the click leads to a new label
        // instead of the library.
        const auto &has = KsAppRoutes::shared().hasLibraryLabels;
        if (has && has())
            openLabelViewController();
        else
            showCreateLabel();
    });
    connect(buttonCurrentPrinter, &QPushButton::clicked, this, &KsMainViewController::openPrinterViewController);

    labelEditor = new KsLabelEditor(viewTop);
    labelEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *topLayout = new QVBoxLayout(viewTop);
    topLayout->setContentsMargins(QxTheme::spacing, QxTheme::spacing, QxTheme::spacing, QxTheme::spacing);
    topLayout->setSpacing(QxTheme::spacing);
    topLayout->addWidget(buttonCurrentLabel);
    topLayout->addWidget(labelEditor, 1);
    topLayout->addWidget(buttonCurrentPrinter);

    viewBottom = new QWidget(this);
    viewBottom->setObjectName(u"viewBottom"_s);
    viewBottom->setAutoFillBackground(true);
    QPalette bottom = viewBottom->palette();
    bottom.setColor(QPalette::Window, QxTheme::deepTint());
    viewBottom->setPalette(bottom);
    auto *bottomLayout = new QHBoxLayout(viewBottom);
    bottomLayout->setContentsMargins(QxTheme::margin, QxTheme::margin, QxTheme::margin, QxTheme::margin);
    bottomLayout->setSpacing(QxTheme::margin);
    struct Big
    {
        // A reference to the member pointer, so the loop below fills buttonNewLabel, buttonPrint
        // and buttonTemplate themselves.
        QxImageButton *&button;
        const char *name;
        const char16_t *title;
        const char16_t *image;
    };
    const Big bigs[] = {
        { buttonNewLabel, "buttonNewLabel", u"新建标签", u"main_New" },
        { buttonPrint, "buttonPrint", u"打印标签", u"main_Print" },
        { buttonTemplate, "buttonTemplate", u"标签模板", u"main_File" },
    };
    for (const Big &big : bigs) {
        big.button = new QxImageButton(viewBottom);
        big.button->setObjectName(QLatin1StringView(big.name));
        const QString title = text(QString::fromUtf16(big.title));
        big.button->setTitle(title);
        big.button->setAccessibleName(title);
        big.button->setImage(QxIcon::icon(QString::fromUtf16(big.image), Qt::white));
        big.button->setTintColor(Qt::white);
        big.button->setTintHightColor(QxTheme::tint());
        big.button->setTextAlignment(Qt::AlignHCenter);
        QFont font = big.button->titleFont();
        font.setPixelSize(17);
        big.button->setTitleFont(font);
        big.button->setFocusPolicy(Qt::StrongFocus);
        big.button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // eventFilter() sees each button's resize through this and fits the icons again.
        big.button->installEventFilter(this);
        // An icon over its caption in the middle of the panel, however tall the panel is.
        big.button->setMinimumHeight(buttonHeight);
        big.button->setMaximumHeight(buttonHeight);
        bottomLayout->addWidget(big.button, 1, Qt::AlignVCenter);
    }
    buttonNewLabel->didTap([this] { showCreateLabel(); });
    buttonPrint->didTap([this] { printLabel(); });
    buttonTemplate->didTap([this] { openLabelViewController(); });
    // The keys press the screen's own buttons.
    auto *print = new QShortcut(QKeySequence::Print, this);
    // The key acts only while the focus is in this screen or its children, so other screens may
    // use the same key.
    print->setContext(Qt::WidgetWithChildrenShortcut);
    connect(print, &QShortcut::activated, buttonPrint, &QAbstractButton::click);
    auto *create = new QShortcut(QKeySequence::New, this);
    create->setContext(Qt::WidgetWithChildrenShortcut);
    connect(create, &QShortcut::activated, buttonNewLabel, &QAbstractButton::click);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(viewTop, 1);
    layout->addWidget(viewBottom);
}

void KsMainViewController::viewDidLoad()
{
    KsBaseViewController::viewDidLoad();
    // The first notification starts the blinking of the printer button, and either of the other
    // two ends it.
    addNotificationCenter(
        kDidStartConnectPrinterNotification, &KsMainViewController::handleDidStartConnectPrinterNotification);
    addNotificationCenter(
        kDidConnectedPrinterNotification, &KsMainViewController::handleDidConnectedPrinterNotification);
    addNotificationCenter(
        kDidDisconnectedPrinterNotification, &KsMainViewController::handleDidDisconnectedPrinterNotification);

    auto *scanAction = new QAction(QxIcon::tintedIcon(u"main_Scan"_s), text(u"扫描"_s), this);
    scanAction->setObjectName(u"scan"_s);
    connect(scanAction, &QAction::triggered, this, &KsMainViewController::scan);
    navigationItem()->setLeftBarButtonItem(scanAction);
    auto *settingAction = new QAction(QxIcon::tintedIcon(u"main_Setting"_s), text(u"设置"_s), this);
    settingAction->setObjectName(u"setting"_s);
    connect(settingAction, &QAction::triggered, this, &KsMainViewController::setting);
    navigationItem()->setRightBarButtonItem(settingAction);

    labelEditor->setEditMode(LabelEditMode::TapPreview);
    labelEditor->didEditedNoneHandler([this] { showCreateLabel(); });
    placeBottom();
    uploadCrashReport();
    navigationItem()->setTitle(QxLanguage::stringForKey(u"CFBundleDisplayName"_s, u"InfoPlist"_s));
}

void KsMainViewController::viewWillAppear()
{
    // Read before the base clears it once the screen has appeared.
    reopenPrintPanel = shouldShowPrintLabelView();
    KsBaseViewController::viewWillAppear();
    const KsAppRoutes &routes = KsAppRoutes::shared();
    if (routes.createLabelHandlers) {
        // Three ways for the new-label sheet: preview a label it offers, go back to the label
        // shown before, and open the new label in the editor. They are handed to another part that
        // may keep them longer than the screen lives, so each checks self first.
        QPointer<KsMainViewController> self(this);
        routes.createLabelHandlers(
            [self](const std::shared_ptr<KsLabel> &label) {
                if (self)
                    self->labelEditor->setLabel(label, previewMargin);
            },
            [self] {
                if (self)
                    self->labelEditor->setLabel(self->m_showLabel, previewMargin);
            },
            [self](const std::shared_ptr<KsLabel> &label) {
                const auto &edit = KsAppRoutes::shared().editNewLabel;
                if (self && edit)
                    edit(self, label);
            });
    }
    if (routes.beginHandleRecivedURL)
        routes.beginHandleRecivedURL();
    // Runs on each appearance, so a label changed, removed or newly made on another screen is
    // picked up.
    loadLabel();
}

void KsMainViewController::viewWillDisappear()
{
    KsBaseViewController::viewWillDisappear();
    // Covering the screen does not destroy it, so the timer has to be stopped here.
    stopRefreshPrinter();
    const KsAppRoutes &routes = KsAppRoutes::shared();
    if (routes.dismissCreateLabel)
        routes.dismissCreateLabel();
    if (routes.dismissPrintLabel)
        routes.dismissPrintLabel();
}

void KsMainViewController::languageDidChanged()
{
    KsBaseViewController::languageDidChanged();
    if (const auto &release = KsAppRoutes::shared().releaseEditor)
        release();
}

void KsMainViewController::loadLabel()
{
    buttonCurrentLabel->setText(text(u"新建或选择标签"_s));
    buttonCurrentLabel->setAccessibleName(buttonCurrentLabel->text());
    resetPrinterButtonState();

    const KsAppRoutes &routes = KsAppRoutes::shared();
    const QString user = KsConfigHelper::userId();
    // Recent labels are chosen for the user id, or for the factory id when no user id is set.
    const QString account = !user.isEmpty() ? user : KsConfigHelper::factoryId();
    const Ks::RecentLabelChoice choice
        = Ks::chooseRecentLabel(KsConfigHelper::nearLabelPathArray(), account, Qx::isExistFile);
    for (const QString &path : choice.removed)
        KsConfigHelper::removeNearLabelPath(path);

    if (m_showLabel)
        m_showLabel->clean();
    std::unique_ptr<KsLabel> opened = choice.chosen.isEmpty() ? nullptr : KsLabel::initWithPath(choice.chosen);
    m_showLabel = std::shared_ptr<KsLabel>(std::move(opened));
    // Null both when no recent label was chosen and when the chosen one could not be opened; the
    // preview is emptied in either case.
    if (!m_showLabel) {
        labelEditor->setLabel(nullptr, previewMargin);
        return;
    }
    buttonCurrentLabel->setText(m_showLabel->labelName());
    buttonCurrentLabel->setAccessibleName(m_showLabel->labelName());
    const QString path = m_showLabel->labelPath();
    QPointer<KsMainViewController> self(this);
    // Captures the path and not the label, so the handler adds no owner to the label it is set on.
    m_showLabel->didBeginEditingHandler([self, path] {
        if (self)
            self->openEditor(path);
    });
    labelEditor->setLabel(m_showLabel, previewMargin);
    if (routes.needEditLabel && routes.needEditLabel()) {
        // The editor is about to take over, so neither the read of the data file nor the print
        // panel is started.
        openEditor(path);
        return;
    }
    // Taken once: a later loadLabel(), as after a received label, must not open the panel again.
    const bool reopen = std::exchange(reopenPrintPanel, false);
    std::weak_ptr<KsLabel> shown = m_showLabel;
    // Reading the workbook may end after another label was loaded; the panel opens only if the
    // label that started the read is still the one shown.
    m_showLabel->loadExcel([self, shown, reopen] {
        const auto label = shown.lock();
        const auto &print = KsAppRoutes::shared().showPrintLabel;
        if (self && label && label == self->m_showLabel && reopen && print)
            print(self, label, true);
    });
}

void KsMainViewController::openEditor(const QString &labelPath)
{
    if (const auto &edit = KsAppRoutes::shared().editLabelWithPath)
        edit(this, labelPath);
    else
        logMissing("编辑界面");
}

void KsMainViewController::showCreateLabel()
{
    if (const auto &show = KsAppRoutes::shared().showCreateLabel)
        show();
    else
        logMissing("新建标签");
}

void KsMainViewController::openLabelViewController()
{
    const auto &make = KsAppRoutes::shared().makeScreen;
    QxBaseViewController *screen = make ? make(u"KsLabelViewController"_s) : nullptr;
    if (!screen) {
        logMissing("标签模板");
        return;
    }
    screen->setMode(1);
    pushViewController(screen);
}

void KsMainViewController::openPrinterViewController()
{
    const auto &make = KsAppRoutes::shared().makeScreen;
    if (QxBaseViewController *screen = make ? make(u"KsPrinterViewController"_s) : nullptr)
        pushViewController(screen);
    else
        logMissing("打印机界面");
}

void KsMainViewController::printLabel()
{
    // The printer is checked before the label: with neither, the printer screen opens; with a
    // printer but no label, nothing happens.
    if (!QxPrinterHelper::currentConnectingPrinter()) {
        openPrinterViewController();
        return;
    }
    if (!m_showLabel)
        return;
    if (const auto &print = KsAppRoutes::shared().showPrintLabel)
        print(this, m_showLabel, true);
    else
        logMissing("打印面板");
}

void KsMainViewController::scan()
{
    const auto &show = KsAppRoutes::shared().showScanner;
    if (!show) {
        logMissing("扫描");
        return;
    }
    show(this, [](const QString &code) {
        if (!code.isEmpty())
            QxProgress::showMarkWithDismiss(code);
    });
}

void KsMainViewController::setting()
{
    pushViewController(new KsSettingViewController);
}

void KsMainViewController::setPrinterTitle(const QString &title)
{
    buttonCurrentPrinter->setText(title);
    buttonCurrentPrinter->setAccessibleName(title);
}

// Brings the button back to its resting state from the helper's current printer, undoing the
// colour and the blinkOn mark of refreshButton(). Wi-Fi is asked before Bluetooth, and without a
// printer the icon is removed.
void KsMainViewController::resetPrinterButtonState()
{
    const auto printer = QxPrinterHelper::currentConnectingPrinter();
    setPrinterTitle(printer ? printer->name() : text(u"未连接打印机"_s));
    buttonCurrentPrinter->setStyleSheet(titleButtonStyle());
    if (QxPrinterHelper::currentConnectingWiFiPrinter())
        buttonCurrentPrinter->setIcon(QxIcon::icon(u"main_WiFi"_s, Qt::white));
    else if (QxPrinterHelper::currentConnectingBLEPrinter())
        buttonCurrentPrinter->setIcon(QxIcon::icon(u"main_Ble"_s, Qt::white));
    else
        buttonCurrentPrinter->setIcon(QIcon());
    buttonCurrentPrinter->setProperty("blinkOn", false);
}

void KsMainViewController::startRefreshPrinter()
{
    // Also set when the timer already runs, so the next tick shows the deep tint; the early return
    // keeps it at one timer.
    refreshKey = 1;
    if (refreshTimer)
        return;
    refreshTimer = new QxTimer(this);
    refreshTimer->setInterval(blinkMsecs);
    connect(refreshTimer, &QxTimer::timeout, this, &KsMainViewController::refreshButton);
    refreshTimer->start();
}

void KsMainViewController::refreshButton()
{
    // The sign of refreshKey is the phase. From 1, the first tick stores -1, paints the deep tint
    // and sets blinkOn; the second sees -1, stores 1, paints white and clears it.
    const bool wasNegative = refreshKey < 0;
    refreshKey = -refreshKey;
    const QColor colour = wasNegative ? QColor(Qt::white) : QxTheme::deepTint();
    // Only the first rule begins with this text, so the pressed and focus rules keep their look.
    buttonCurrentPrinter->setStyleSheet(
        titleButtonStyle().replace(u"QPushButton { color: white;"_s, u"QPushButton { color: %1;"_s.arg(colour.name())));
    buttonCurrentPrinter->setProperty("blinkOn", !wasNegative);
}

void KsMainViewController::stopRefreshPrinter()
{
    // exchange() clears the member before the delete, so isBlinking() and the next start see no
    // timer; deleting null does nothing when none ran.
    delete std::exchange(refreshTimer, nullptr);
    resetPrinterButtonState();
}

bool KsMainViewController::isBlinking() const
{
    return refreshTimer && refreshTimer->isActive();
}

void KsMainViewController::handleDidStartConnectPrinterNotification(const QVariant &object)
{
    const QString name = object.toString();
    setPrinterTitle(name.isEmpty() ? text(u"未知打印机"_s) : name);
    startRefreshPrinter();
}

void KsMainViewController::handleDidConnectedPrinterNotification(const QVariant &object)
{
    // Must come before setPrinterTitle(), because it writes the title from the helper's printer
    // and would replace the name taken from the notification.
    stopRefreshPrinter();
    const QString name = object.value<QxPrinter>().name();
    setPrinterTitle(name.isEmpty() ? text(u"未知打印机"_s) : name);
    const QString model = Ks::printerModelWithName(name);
    const KsAppRoutes &routes = KsAppRoutes::shared();
    const bool online = QxWeb::isEnableWIFI() || QxWeb::isEnableGPRS();
    // The labels of a model are loaded only online, and only while the model is not yet among the
    // favourites.
    if (online && !KsConfigHelper::favorPrinterModelArray().contains(model) && routes.loadLabelsWithPrinterModel)
        routes.loadLabelsWithPrinterModel(model);
}

void KsMainViewController::handleDidDisconnectedPrinterNotification(const QVariant &)
{
    stopRefreshPrinter();
}

void KsMainViewController::handleDidRevicedExcelNotification(const QVariant &object)
{
    const QString fileName = object.toString();
    const auto &show = KsAppRoutes::shared().showReviceDataFile;
    if (!show) {
        KsBaseViewController::handleDidRevicedExcelNotification(object);
        return;
    }
    QPointer<KsMainViewController> self(this);
    // The second argument tells the panel whether there is a label to bind to. Nothing is bound
    // until the panel calls back.
    show(this, bool(m_showLabel), [self, fileName] {
        if (self)
            self->bindDataFile(fileName);
    });
}

// Reads before it binds: a temporary QxExcel loads the workbook first, and only a successful read
// reaches label->bindDataFile(). A missing label, a file name without a path or a failed read
// shows the error and leaves the binding as it was.
void KsMainViewController::bindDataFile(const QString &fileName)
{
    const auto path = KsDatabaseLabel::dataFilePath(fileName);
    if (!m_showLabel || !path) {
        QxProgress::showError(text(u"数据文件无法读取，标签保持原来的绑定"_s));
        return;
    }
    QxProgress::showLoad(10);
    // Held weakly, so the read does not keep a replaced label alive; if it is gone by the end, the
    // error is shown and nothing is bound.
    std::weak_ptr<KsLabel> shown = m_showLabel;
    // The same store key as the label's own read, so the workbook is read once.
    auto *probe = new QxExcel(this);
    probe->loadExcelFromPath(
        *path, u"EXCEL"_s + Qx::fileNameWithExtension(*path), [probe, shown, fileName](bool loaded) {
            // The callback belongs to the probe's own read, so the probe goes only after control
            // has returned to the event loop.
            probe->deleteLater();
            const auto label = shown.lock();
            if (!label || !loaded) {
                qCWarning(lcMain).noquote() << u"数据文件无法读取："_s << fileName;
                QxProgress::showError(text(u"数据文件无法读取，标签保持原来的绑定"_s));
                return;
            }
            label->bindDataFile(fileName, [](bool saved) {
                if (saved)
                    QxProgress::showSuccess(text(u"已绑定当前标签！"_s));
            });
        });
}

void KsMainViewController::handleDidRevicedImageNotification(const QVariant &object)
{
    const QVariantList parts = object.toList();
    const auto &show = KsAppRoutes::shared().showReviceImage;
    // The list holds the image, its file extension and its size, in that order; a shorter one is
    // dropped.
    if (parts.size() < 3 || !show)
        return;
    const QImage image = parts[0].value<QImage>();
    const QString extension = parts[1].toString();
    const double fileSize = parts[2].toDouble();
    QPointer<KsMainViewController> self(this);
    // Two ways to use the picture: the first makes it the background of the label shown, the
    // second opens that label in the editor with it. Both look at m_showLabel again when chosen,
    // since it may have changed while the panel was open.
    show(
        this, bool(m_showLabel),
        [self, image, extension, fileSize] {
            if (!self || !self->m_showLabel)
                return;
            QxProgress::showLoad(10);
            std::weak_ptr<KsLabel> shown = self->m_showLabel;
            // The picture is stored first and the label saved last; an empty name from a failed
            // store ends the work before the label is touched.
            KsPictureStore::saveWithLabel(image, *self->m_showLabel, extension, fileSize, [shown](const QString &name) {
                const auto label = shown.lock();
                if (!label || name.isEmpty()) {
                    QxProgress::showError(text(u"图片保存失败！"_s));
                    return;
                }
                label->setBackground(name);
                if (!label->saveInfoByExistingFile()) {
                    QxProgress::showError(text(u"标签保存失败！"_s));
                    return;
                }
                QxProgress::dismiss();
            });
        },
        [self, image, extension, fileSize] {
            const auto &edit = KsAppRoutes::shared().editLabelWithImage;
            if (self && self->m_showLabel && edit)
                edit(self, self->m_showLabel->labelPath(), image, extension, fileSize);
        });
}

void KsMainViewController::handleDidRevicedLabelNotification(const QVariant &object)
{
    KsBaseViewController::handleDidRevicedLabelNotification(object);
    // The received label may now be the recent one, so the choice is made again.
    loadLabel();
}

void KsMainViewController::uploadCrashReport()
{
    QFile crash(Qx::fullDocumentPath(crashFile));
    const auto &upload = KsAppRoutes::shared().uploadCrash;
    // Without a server, or a way to send to it, the report waits for a start that has one.
    if (!crash.exists() || !upload || KsBaseHelper::myHttpHostCrash().isEmpty())
        return;
    // The text is read into memory before the file is removed, since the upload comes after the
    // removal.
    QString report;
    if (crash.open(QIODevice::ReadOnly))
        report = QString::fromUtf8(crash.readAll());
    crash.close();
    // Handed over once: a failed upload is not tried again.
    if (!Qx::removeFile(crashFile))
        qCWarning(lcMain) << "崩溃记录无法删除";
    upload(report);
}

void KsMainViewController::placeBottom()
{
    // The height of a bottom panel, at most half the window.
    const double panel = std::max(251.0, height() * 0.4);
    // At a height of 600, 40 percent is 240, so 251 applies; at 900 it is 360; at 400 the half,
    // 200, wins over 251.
    viewBottom->setFixedHeight(int(std::min(panel, height() / 2.0)));
}

void KsMainViewController::fitIcons()
{
    // The icons keep a readable size however large the buttons grow.
    for (QxImageButton *button : { buttonNewLabel, buttonPrint, buttonTemplate }) {
        // A button 200 by 130 gives a side of 100 and a margin of 18, which leaves 64 for the
        // icon; at a width of 70 the margin would be 3 and is held at 4.
        const double side = std::min<double>(button->width(), button->height() - 30);
        button->setImageMargin(std::max(4.0, (side - iconSide) / 2));
    }
}

bool KsMainViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Only the icons: a new panel height from inside the panel's own layout pass would leave the buttons that
    // it had not yet placed at the old height.
    if (event->type() == QEvent::Resize && qobject_cast<QxImageButton *>(watched))
        fitIcons();
    // The resize is only observed; whether it goes on to the button is the base class's answer.
    return KsBaseViewController::eventFilter(watched, event);
}

void KsMainViewController::resizeEvent(QResizeEvent *event)
{
    KsBaseViewController::resizeEvent(event);
    placeBottom();
}
