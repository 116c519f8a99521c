/*
 * Builds a scrolling column of cards out of nested layouts. The scroll area holds body, which
 * centres content, and content carries the column where headers, cards and footers stand above a
 * final stretch. Both addSection calls end in appendSection, whose index addRow then uses to find
 * the card's own layout. The sections list keeps plain pointers to widgets that the widget tree
 * owns, so it has to change together with the column, as clear does.
 */
#include "base/ui/QxGroupedListView.h"

#include "base/ui/QxTheme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *caption(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAccessibleName(text);
    label->setWordWrap(true);
    // Markup characters in a title are shown as they are instead of being read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

QxGroupedListView::QxGroupedListView(QWidget *parent)
    : QScrollArea(parent)
    , body(new QWidget)
    , column(new QVBoxLayout)
{
    setObjectName(u"qxGroupedList"_s);
    setAccessibleName(u"groupedList"_s);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body->setObjectName(u"qxGroupedListBody"_s);
    // In a wide window the cards keep a width that the eye can follow from title to value.
    auto *middle = new QWidget(body);
    middle->setObjectName(u"qxGroupedListBody"_s);
    middle->setMaximumWidth(maximumContentWidth);
    middle->setLayout(column);
    auto *centre = new QHBoxLayout(body);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(middle);
    column->setContentsMargins(QxTheme::margin, QxTheme::margin, QxTheme::margin, QxTheme::margin);
    column->setSpacing(0);
    column->addStretch(1);
    content = middle;
    setWidget(body);
}

void QxGroupedListView::clear()
{
    // takeAt hands over the layout item but not its widget, so both need removing. The widget is
    // hidden at once because it stays a child of content until the event loop deletes it. That
    // delay also lets a row's own signal handler start the rebuild. Rows and separators go with
    // the card that is their parent.
    while (QLayoutItem *entry = column->takeAt(0)) {
        if (QWidget *part = entry->widget()) {
            part->hide();
            part->deleteLater();
        }
        delete entry;
    }
    // The loop took the stretch as well. appendSection counts on it being the last item.
    column->addStretch(1);
    sections.clear();
}

int QxGroupedListView::addSection(const QString &headerTitle, const QString &footerTitle)
{
    return appendSection(
        headerTitle.isEmpty() ? nullptr : caption(headerTitle, u"qxGroupHeader"_s, content), footerTitle);
}

int QxGroupedListView::addSection(QWidget *headerView, const QString &footerTitle)
{
    return appendSection(headerView, footerTitle);
}

int QxGroupedListView::appendSection(QWidget *header, const QString &footerTitle)
{
    Section section;
    // The stretch stays last, so sections stand at the top however few they are.
    int at = column->count() - 1;
    // The gap goes before a section, so the first one has none. With a header and no footer, the
    // first section puts its header at 0, a gap at 1 and the card at 2, which moves the stretch to
    // 3, where the next section begins.
    if (!sections.isEmpty())
        column->insertSpacing(at++, QxTheme::margin + 4);
    if (header) {
        header->setParent(content);
        column->insertWidget(at++, header);
        column->insertSpacing(at++, 6);
        section.header = header;
    }
    auto *card = new QFrame(content);
    card->setObjectName(u"qxGroupCard"_s);
    section.rows = new QVBoxLayout(card);
    section.rows->setContentsMargins(0, 0, 0, 0);
    section.rows->setSpacing(0);
    column->insertWidget(at++, card);
    section.card = card;
    if (!footerTitle.isEmpty()) {
        section.footer = caption(footerTitle, u"qxGroupFooter"_s, content);
        column->insertSpacing(at++, 6);
        column->insertWidget(at++, section.footer);
    }
    sections.append(section);
    showNow({ section.header, section.card, section.footer });
    return int(sections.size() - 1);
}

void QxGroupedListView::addRow(int sectionIndex, QWidget *row)
{
    // With a null row or an unknown index nothing is taken over, and the row stays with its
    // caller.
    if (!row || sectionIndex < 0 || sectionIndex >= sections.size())
        return;
    Section &section = sections[sectionIndex];
    if (!section.rowWidgets.isEmpty()) {
        auto *line = new QFrame(section.card);
        line->setObjectName(u"qxRowSeparator"_s);
        line->setContentsMargins(0, 0, 0, 0);
        section.rows->addWidget(line);
    }
    row->setParent(section.card);
    section.rows->addWidget(row);
    section.rowWidgets.append(row);
    // The last item but one is the separator just added: row, line, row makes 3 items, and index 1
    // is the line. For a first row the index is held at 0, which names the row itself again, and
    // showNow passes over it the second time.
    showNow({ row, section.rows->itemAt(std::max(0, section.rows->count() - 2))->widget() });
}

void QxGroupedListView::showNow(const QList<QWidget *> &parts)
{
    // A layout shows a new child of a visible widget only in a later turn; until then the list would have
    // the height of what it had before, and a screen that rebuilds its rows could not keep its place.
    if (!content->isVisible())
        return;
    for (QWidget *part : parts) {
        // A part that its owner has hidden on purpose stays hidden.
        if (part && !part->testAttribute(Qt::WA_WState_ExplicitShowHide))
            part->show();
    }
}

int QxGroupedListView::sectionCount() const
{
    return int(sections.size());
}

QList<QWidget *> QxGroupedListView::rows(int section) const
{
    return section >= 0 && section < sections.size() ? sections[section].rowWidgets : QList<QWidget *> {};
}

QWidget *QxGroupedListView::header(int section) const
{
    return section >= 0 && section < sections.size() ? sections[section].header : nullptr;
}

int QxGroupedListView::scrollPosition() const
{
    return verticalScrollBar()->value();
}

void QxGroupedListView::setScrollPosition(int position)
{
    // The scroll bar clamps the value to its present range, so a kept position can be restored
    // only after the rows are back.
    verticalScrollBar()->setValue(position);
}
