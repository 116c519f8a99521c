/*
 * Draws the label's text cut to the width of its contents, and answers the tool tip event from the
 * same shortened string, so that the picture and the tip agree on whether something was left out.
 */
#include "base/ui/QxElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

QxElidedLabel::QxElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QSize QxElidedLabel::minimumSizeHint() const
{
    const QSize hint = QLabel::minimumSizeHint();
    // QLabel's own minimum would hold a layout to the full text. Three letters M is the most asked
    // for here, and a shorter text keeps its smaller width.
    return { std::min(hint.width(), fontMetrics().horizontalAdvance(QString(3, QChar(u'M')))), hint.height() };
}

QString QxElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void QxElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    style()->drawItemText(
        &painter, contentsRect(), int(alignment()), palette(), isEnabled(), shownText(), foregroundRole());
}

bool QxElidedLabel::event(QEvent *event)
{
    // Only a shortened text has the whole of it as its tool tip.
    if (event->type() == QEvent::ToolTip) {
        if (shownText() != text())
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}
