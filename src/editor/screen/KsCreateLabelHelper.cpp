#include "editor/screen/KsCreateLabelHelper.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxOverlay.h"
#include "base/ui/QxTheme.h"
#include "base/ui/QxTween.h"
#include "document/label/KsLabel.h"
#include "editor/screen/KsCreateLabelDetailViewController.h"
#include "editor/screen/KsEditorRoutes.h"
#include "services/KsBaseHelper.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int dimmedAlpha = 102;

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

struct Handlers
{
    KsCreateLabelHelper::LabelHandler shown;
    std::function<void()> dismissed;
    KsCreateLabelHelper::LabelHandler created;
};

Handlers &handlers()
{
    static Handlers shared;
    return shared;
}

// The sheet: a dimmed layer over the window (beneath the alerts that its rows open) with the page above the
// two buttons along its bottom edge, as high as a keyboard but at most half the window. A click on the dimmed
// part, or Esc, closes it. It slides up from below the window while the window dims, and back down when it
// closes; once closing it takes no more input and deletes itself at the end of the slide.
class CreateLabelSheet : public QxOverlay
{
public:
    explicit CreateLabelSheet(QWidget *window)
        : QxOverlay(Level::Presentation, window)
        , slide(new QxTween(this))
    {
        setObjectName(u"createLabelSheet"_s);
        setFocusPolicy(Qt::StrongFocus);
        panel = new QWidget(this);
        panel->setObjectName(u"createLabelPanel"_s);
        panel->setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        page = new KsCreateLabelDetailViewController(panel);
        page->loadViewIfNeeded();
        layout->addWidget(page, 1);
        auto *buttons = new QHBoxLayout;
        buttons->setSpacing(0);
        auto *back = button(u"createLabelBack"_s, text(u"取消"_s), u"print_Back"_s);
        create = button(u"createLabelCreate"_s, text(u"新建"_s), u"create_New"_s);
        buttons->addWidget(back);
        buttons->addWidget(create);
        layout->addLayout(buttons);
        QObject::connect(back, &QPushButton::clicked, this, [] { KsCreateLabelHelper::dismiss(); });
        QObject::connect(create, &QPushButton::clicked, this, [] {
            const std::shared_ptr<KsLabel> label = KsCreateLabelHelper::pendingLabel();
            KsCreateLabelHelper::dismiss();
            if (label && handlers().created)
                handlers().created(label);
        });
        place();
    }

    KsCreateLabelDetailViewController *page;

    void slideIn()
    {
        focusBefore = QApplication::focusWidget();
        slide->start(KsCreateLabelHelper::slideMsecs, [this](double progress) {
            shown = progress;
            place();
            update();
        });
    }

    void slideOut()
    {
        closing = true;
        setAttribute(Qt::WA_TransparentForMouseEvents);
        if (focusBefore)
            focusBefore->setFocus(Qt::OtherFocusReason);
        else if (QWidget *focused = QApplication::focusWidget(); focused && (focused == this || isAncestorOf(focused)))
            focused->clearFocus();
        const double from = shown;
        slide->start(
            KsCreateLabelHelper::slideMsecs,
            [this, from](double progress) {
                shown = from * (1 - progress);
                place();
                update();
            },
            [this] {
                hide();
                deleteLater();
            });
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QxOverlay::resizeEvent(event);
        place();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, int(dimmedAlpha * shown)));
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (!closing && !panel->geometry().contains(event->position().toPoint()))
            KsCreateLabelHelper::dismiss();
    }
    bool focusNextPrevChild(bool next) override { return cycleFocusWithin(next); }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (closing)
            event->ignore();
        else if (event->key() == Qt::Key_Escape)
            KsCreateLabelHelper::dismiss();
        else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            pressFocusedOrCreate();
        else
            QxOverlay::keyPressEvent(event);
    }

private:
    // Enter presses the button that has the focus, else New: a button out of a dialog ignores Enter itself.
    void pressFocusedOrCreate()
    {
        auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (focused && isAncestorOf(focused) && focused->isEnabled())
            focused->click();
        else
            create->click();
    }

    void place()
    {
        const double keyboard = std::max(251.0, height() * 0.4);
        // Five rows and the buttons always fit, even where the keyboard would be lower.
        const int sheetHeight = std::min(height(), std::max(int(std::min(keyboard, height() / 2.0)), 6 * 48 + 56));
        const int sheetWidth = std::min(width(), 560);
        const int lift = height() > 810 ? 34 : 0;
        const int rest = height() - sheetHeight - lift;
        const int y = height() - int((height() - rest) * shown);
        panel->setGeometry((width() - sheetWidth) / 2, y, sheetWidth, sheetHeight);
    }

    QPushButton *button(const QString &name, const QString &title, const QString &icon)
    {
        auto *push = new QPushButton(QxIcon::icon(icon, Qt::white), title, panel);
        push->setObjectName(name);
        push->setMinimumHeight(48);
        // White on the app's colour, the highlight colour while held down, as the print sheet's buttons; the focus
        // ring in the deep tint, which shows on the button and on the sheet around it.
        push->setStyleSheet(u"QPushButton { background: %1; color: white; border: none; padding: 0 16px; }"
                            u"QPushButton:pressed { background: %2; }"
                            u"QPushButton:focus { border: 3px solid %3; }"_s.arg(KsBaseHelper::myBaseColor().name(),
                                KsBaseHelper::myHightColor().name(), QxTheme::deepTint().name()));
        return push;
    }

    QWidget *panel;
    QPushButton *create = nullptr;
    QxTween *slide;
    double shown = 0;
    bool closing = false;
    QPointer<QWidget> focusBefore;
};

QPointer<CreateLabelSheet> &openSheet()
{
    static QPointer<CreateLabelSheet> sheet;
    return sheet;
}

// A sheet open when the language changes is taken off the screen: the next one is built with the new texts.
void observeLanguage()
{
    static const bool observing = [] {
        QxNotificationCenter::defaultCenter().observe(
            QString(kChangedLanguageNotification), qApp, [](const QVariant &) {
                if (QPointer<CreateLabelSheet> sheet = std::exchange(openSheet(), nullptr)) {
                    sheet->hide();
                    sheet->deleteLater();
                }
            });
        return true;
    }();
    Q_UNUSED(observing);
}

} // namespace

void KsCreateLabelHelper::show()
{
    observeLanguage();
    if (const auto &dismissPrint = KsEditorRoutes::shared().dismissPrintLabel)
        dismissPrint();
    if (openSheet()) {
        openSheet()->hide();
        openSheet()->deleteLater();
    }
    QWidget *window = QxMainWindow::currentWindow();
    if (!window)
        return;
    auto *sheet = new CreateLabelSheet(window);
    openSheet() = sheet;
    sheet->setGeometry(window->rect());
    sheet->page->loadData();
    sheet->show();
    sheet->bringToFront();
    sheet->slideIn();
    sheet->setFocus(Qt::OtherFocusReason);
    if (handlers().shown)
        handlers().shown(sheet->page->label());
}

void KsCreateLabelHelper::dismiss()
{
    if (QPointer<CreateLabelSheet> sheet = std::exchange(openSheet(), nullptr))
        sheet->slideOut();
    if (handlers().dismissed)
        handlers().dismissed();
}

bool KsCreateLabelHelper::isShown()
{
    return bool(openSheet());
}

void KsCreateLabelHelper::didShowLabelHandler(LabelHandler shown, std::function<void()> dismissed, LabelHandler created)
{
    handlers() = { std::move(shown), std::move(dismissed), std::move(created) };
}

std::shared_ptr<KsLabel> KsCreateLabelHelper::pendingLabel()
{
    return openSheet() ? openSheet()->page->label() : nullptr;
}
