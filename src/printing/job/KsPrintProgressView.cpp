/*
 * Lays a dark box with a status text and a Cancel button over the window and accepts the mouse
 * presses and keys that reach it. Its user sends the text in through setText and hears of Cancel
 * through cancelPressed, which a click and Esc both raise; the view itself neither stops a job nor
 * closes.
 */
#include "printing/job/KsPrintProgressView.h"

#include "base/foundation/QxLanguage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int boxHeight = 160;
constexpr int maxBoxWidth = 360;

} // namespace

KsPrintProgressView::KsPrintProgressView(QWidget *window)
    : KsDimmedOverlay(Level::Hud, 51, window)
    , box(new QWidget(this))
    , status(new QLabel(box))
    , cancel(new QPushButton(QxLanguage::stringForKey(u"取消"_s, u"KsCommon"_s), box))
{
    setObjectName(u"printProgress"_s);
    setAccessibleName(QxLanguage::stringForKey(u"打印"_s, u"KsCommon"_s));
    setFocusPolicy(Qt::StrongFocus);
    box->setObjectName(u"printProgressBox"_s);
    box->setStyleSheet(u"#printProgressBox { background: black; border-radius: 10px; }"
                       u"QLabel { color: white; font-size: 17px; }"
                       u"QPushButton { color: white; background: transparent; border: none; font-size: 17px; }"
                       u"QPushButton:focus { text-decoration: underline; }"_s);
    status->setObjectName(u"printProgressText"_s);
    status->setAlignment(Qt::AlignCenter);
    status->setWordWrap(true);
    cancel->setObjectName(u"printProgressCancelButton"_s);
    cancel->setAccessibleName(cancel->text());
    cancel->setMinimumHeight(48);
    connect(cancel, &QPushButton::clicked, this, &KsPrintProgressView::cancelPressed);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 16, 8, 8);
    layout->addWidget(status, 1);
    layout->addWidget(cancel);
    place();
}

void KsPrintProgressView::setText(const QString &text)
{
    status->setText(text);
    status->setAccessibleName(text);
}

QString KsPrintProgressView::text() const
{
    return status->text();
}

void KsPrintProgressView::place()
{
    // Two thirds of the window's width up to the cap, then centred: a window 450 wide gives a box
    // of 300 at x 75, while 600 would give 400 and is cut to 360 at x 120.
    const int width = std::min(this->width() * 2 / 3, maxBoxWidth);
    box->setGeometry((this->width() - width) / 2, (this->height() - boxHeight) / 2, width, boxHeight);
}

void KsPrintProgressView::mousePressEvent(QMouseEvent *event)
{
    // The job's window takes no clicks but the Cancel button's.
    event->accept();
}

void KsPrintProgressView::keyPressEvent(QKeyEvent *event)
{
    // Accepted before the key is looked at, so that no key goes on to a parent widget. Esc clicks
    // the button instead of emitting, so that both ways out share one path.
    event->accept();
    if (event->key() == Qt::Key_Escape)
        cancel->click();
}
