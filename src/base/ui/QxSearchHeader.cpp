/*
 * Builds the search bar and tracks whether a search is running. A search begins when the field
 * gains the focus, which the event filter turns into willPresent(), and lasts until endSearch() is
 * called, even if the focus moves elsewhere meanwhile. Esc and the cancel button only emit
 * cancelClicked(), so it is up to the receiver to call endSearch(). The views and inset given to
 * setOtherViews() also feed headerHeight(), from which the widget's fixed height is set.
 */
#include "base/ui/QxSearchHeader.h"

#include "base/ui/QxIcon.h"
#include "base/ui/QxTheme.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QxSearchHeader::QxSearchHeader(QWidget *parent)
    : QWidget(parent)
    , field(new QLineEdit(this))
    , cancel(new QPushButton(this))
    , extras(new QVBoxLayout)
{
    setObjectName(u"searchHeader"_s);
    setAccessibleName(u"searchHeader"_s);
    field->setObjectName(u"searchField"_s);
    field->setClearButtonEnabled(true);
    field->setFixedHeight(QxTheme::controlHeight + 2);
    field->addAction(QxIcon::icon(u"search"_s, QxTheme::secondaryTextColor(palette())), QLineEdit::LeadingPosition);
    field->installEventFilter(this);
    cancel->setObjectName(u"searchCancelButton"_s);
    cancel->setProperty("qxRole", u"plain"_s);
    cancel->setCursor(Qt::PointingHandCursor);
    cancel->hide();
    connect(field, &QLineEdit::textChanged, this, &QxSearchHeader::textChanged);
    connect(cancel, &QPushButton::clicked, this, &QxSearchHeader::cancelClicked);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(QxTheme::margin - 4, 0, QxTheme::margin - 4, 0);
    bar->setSpacing(QxTheme::spacing);
    bar->addWidget(field, 1);
    bar->addWidget(cancel);
    auto *barHolder = new QWidget(this);
    // headerHeight() counts the bar as exactly barHeight, so the holder must not grow or shrink
    // with its contents.
    barHolder->setFixedHeight(barHeight);
    barHolder->setLayout(bar);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(barHolder);
    column->addLayout(extras);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QLineEdit *QxSearchHeader::searchField() const
{
    return field;
}

QPushButton *QxSearchHeader::cancelButton() const
{
    return cancel;
}

void QxSearchHeader::setBackgroundColor(const QColor &color)
{
    background = color;
    update();
}

void QxSearchHeader::setOtherViews(const QList<QWidget *> &views, double padding)
{
    for (QWidget *old : std::as_const(others))
        extras->removeWidget(old);
    others.clear();
    inset = padding;
    const int side = int(std::lround(padding));
    extras->setContentsMargins(side, 0, side, 0);
    extras->setSpacing(0);
    for (QWidget *view : views) {
        if (!view)
            continue;
        view->setParent(this);
        // Freezes the height the view has at this moment, so views must have their final height
        // before they are handed over.
        view->setFixedHeight(view->height());
        extras->addWidget(view);
        extras->addSpacing(side);
        others.append(view);
    }
    setFixedHeight(headerHeight());
}

int QxSearchHeader::headerHeight() const
{
    // With an inset of 8 and two views 40 and 30 high, this gives 56 + 48 + 38 = 142. The inset is
    // rounded for each view, as in setOtherViews(), so that the sum agrees with the spacing in the
    // layout.
    int height = barHeight;
    for (const QWidget *view : others)
        height += view->height() + int(std::lround(inset));
    return height;
}

bool QxSearchHeader::isActive() const
{
    return active;
}

void QxSearchHeader::endSearch()
{
    // Reset before the field is cleared: clearing a field that holds text emits textChanged(), and
    // its receivers then already find isActive() false.
    active = false;
    cancel->hide();
    field->clear();
    field->clearFocus();
}

bool QxSearchHeader::eventFilter(QObject *watched, QEvent *event)
{
    // The check of active keeps willPresent() to one per search: a field that regains the focus
    // midway does not begin the search anew.
    if (watched == field && event->type() == QEvent::FocusIn && !active) {
        active = true;
        Q_EMIT willPresent();
    } else if (watched == field && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && active) {
        // Esc in the field ends the search rather than leaving the screen.
        Q_EMIT cancelClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QxSearchHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), background.isValid() ? background : palette().color(QPalette::Window));
}
