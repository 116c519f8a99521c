/*
 * Builds the panel and a row of three buttons into a container at the bottom of the window, and
 * turns clicks and keys into three signals. The view decides nothing about printing: whoever made
 * it connects cancelPressed, morePressed and printPressed. The container's frame depends on the
 * window's size and on the panel's row count, so place() runs at the end of construction, when the
 * panel reports changed rows and when More is shown or hidden.
 */
#include "printing/job/KsPrintSheetView.h"

#include "base/foundation/QxLanguage.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxTheme.h"
#include "printing/job/KsPrintLabelDetailViewController.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One button of the bottom row: its object name, the key of its translated title and its icon's
// name. An entry's index becomes its index in buttons, on which the class's accessors and the
// connects in the constructor rely, so a new order here needs the same change there.
struct ButtonRow
{
    const char16_t *name;
    const char16_t *title;
    const char16_t *image;
};

// In the order they stand, left to right.
const ButtonRow buttonRows[] = {
    { u"printSheetCancelButton", u"取消", u"print_Back" },
    { u"printSheetMoreButton", u"更多", u"print_More" },
    { u"printSheetPrintButton", u"打印", u"print_Print" },
};

constexpr int buttonHeight = 48;
constexpr int maxSheetWidth = 560;

} // namespace

KsPrintSheetView::KsPrintSheetView(QWidget *window)
    : KsDimmedOverlay(Level::Sheet, 102, window)
    , container(new QWidget(this))
    , detail(new KsPrintLabelDetailViewController(container))
{
    setObjectName(u"printSheet"_s);
    setAccessibleName(QxLanguage::stringForKey(u"打印"_s, u"KsCommon"_s));
    setFocusPolicy(Qt::StrongFocus);
    container->setObjectName(u"printSheetContainer"_s);
    container->setAutoFillBackground(true);
    container->setBackgroundRole(QPalette::Window);
    detail->loadViewIfNeeded();

    auto *row = new QHBoxLayout;
    row->setSpacing(1);
    row->setContentsMargins(0, 0, 0, 0);
    for (int index = 0; index < 3; ++index) {
        const ButtonRow &entry = buttonRows[index];
        const QString title = QxLanguage::stringForKey(QString::fromUtf16(entry.title), u"KsCommon"_s);
        // The container must be the parent: Enter clicks a focused button itself only if it is a
        // descendant of the container.
        auto *button = new QPushButton(QxIcon::icon(QString::fromUtf16(entry.image), Qt::white), title, container);
        button->setObjectName(QString::fromUtf16(entry.name));
        button->setAccessibleName(title);
        button->setMinimumHeight(buttonHeight);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setStyleSheet(u"QPushButton { background: %1; color: white; border: none; padding: 0 16px; }"
                              u"QPushButton:pressed { background: %2; }"
                              u"QPushButton:focus { border: 3px solid %2; }"_s.arg(
                                  QxTheme::primaryColor().name(), QxTheme::deepTint().name()));
        buttons[index] = button;
        row->addWidget(button);
    }
    connect(buttons[0], &QPushButton::clicked, this, &KsPrintSheetView::cancelPressed);
    connect(buttons[1], &QPushButton::clicked, this, &KsPrintSheetView::morePressed);
    connect(buttons[2], &QPushButton::clicked, this, &KsPrintSheetView::printPressed);
    // A panel that gains or loses rows changes the height the sheet needs, so the frame is worked
    // out again.
    connect(detail, &KsPrintLabelDetailViewController::rowsChanged, this, &KsPrintSheetView::place);

    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(detail, 1);
    layout->addLayout(row);
    place();
}

void KsPrintSheetView::resetFrame(bool showsMore)
{
    // A hidden button takes no room in the layout, so Cancel and Print, which both expand, then
    // share the whole row.
    buttons[1]->setVisible(showsMore);
    place();
}

QRect KsPrintSheetView::sheetGeometry() const
{
    return container->geometry();
}

void KsPrintSheetView::place()
{
    // As high as a keyboard, and never so low that the panel's rows must scroll.
    const int rows = detail->rowCount() * KsPrintLabelDetailViewController::rowHeight + buttonHeight + 48;
    // The largest of the three heights wins, but never more than the window has. With a window 700
    // high and rows at 300, the share of 0.4 gives 280, so the sheet is 300 high and starts at y
    // 400; a window only 200 high is filled from top to bottom.
    const int height = std::min(std::max({ int(this->height() * 0.4), 251, rows }), this->height());
    const int width = std::min(this->width(), maxSheetWidth);
    container->setGeometry((this->width() - width) / 2, this->height() - height, width, height);
}

void KsPrintSheetView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // A press that the container's widgets ignore arrives here too, in this view's coordinates, so
    // the position has to be tested: inside the container it is swallowed, outside it cancels.
    if (!container->geometry().contains(event->position().toPoint()))
        Q_EMIT cancelPressed();
}

void KsPrintSheetView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        Q_EMIT cancelPressed();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        // A focused button of the sheet is pressed itself; otherwise Enter prints.
        if (auto *focused = qobject_cast<QPushButton *>(focusWidget()); focused && container->isAncestorOf(focused))
            focused->click();
        else
            printButton()->click();
        break;
    default:
        KsDimmedOverlay::keyPressEvent(event);
    }
}

bool KsPrintSheetView::focusNextPrevChild(bool next)
{
    return cycleFocusWithin(next);
}
