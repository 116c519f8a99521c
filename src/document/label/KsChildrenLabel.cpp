/*
 * Keeps the element list and the selection and turns each editor command into undo entries. A
 * command reads the live selection, works out the new value or frame of each element, and hands
 * these to QxUndo between one begin() and one end(). Aligning first settles a target edge or
 * centre from the frames as they are, before any of them moves, and then goes through
 * moveSelected(). Frames, paper and print area are compared directly, so they share one unit.
 */
#include "document/label/KsChildrenLabel.h"

#include "base/foundation/QxUndo.h"
#include "document/elements/KsFontObject.h"
#include "document/elements/KsTable.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

KsChildrenLabel::KsChildrenLabel() = default;

KsChildrenLabel::~KsChildrenLabel()
{
    // The selection only points at elements, so it is emptied while they still exist.
    m_selectedChildren.clear();
}

QList<KsPrintedObject *> KsChildrenLabel::elements() const
{
    QList<KsPrintedObject *> list;
    for (const KsLabelChild &child : m_children) {
        if (child.element)
            list.append(child.element.get());
    }
    return list;
}

QList<KsPrintedObject *> KsChildrenLabel::createdElements() const
{
    QList<KsPrintedObject *> list = elements();
    list.removeIf([](const KsPrintedObject *element) { return !element->isCreated(); });
    return list;
}

QList<KsRectObject *> KsChildrenLabel::selectedChildren() const
{
    QList<KsRectObject *> list;
    for (const QPointer<KsRectObject> &element : m_selectedChildren) {
        // The pointer turns null when its element is destroyed, so the list handed out holds live
        // elements only.
        if (element)
            list.append(element.data());
    }
    return list;
}

QList<KsContentObject *> KsChildrenLabel::contentChildren() const
{
    QList<KsContentObject *> list;
    for (KsPrintedObject *element : createdElements()) {
        if (auto *content = qobject_cast<KsContentObject *>(element))
            list.append(content);
        else if (auto *table = qobject_cast<KsTable *>(element)) {
            // A table gives its cells and not itself; the unchecked cast relies on every cell
            // being a KsContentObject.
            for (KsPrintedObject *cell : table->cellList())
                list.append(static_cast<KsContentObject *>(cell));
        }
    }
    return list;
}

void KsChildrenLabel::appendUnknownChild(std::unique_ptr<QxXMLElement> child)
{
    if (child)
        m_children.push_back({ nullptr, std::move(child) });
}

KsPrintedObject *KsChildrenLabel::appendElement(std::unique_ptr<KsPrintedObject> element, bool isFirstChild)
{
    // Taken before the move below, which leaves the unique_ptr empty.
    KsPrintedObject *added = element.get();
    if (!added)
        return nullptr;
    KsLabelChild child { std::move(element), nullptr };
    if (isFirstChild)
        m_children.insert(m_children.begin(), std::move(child));
    else
        m_children.push_back(std::move(child));
    // cppcheck-suppress returnDanglingLifetime ; the element now belongs to m_children, not to the moved-from pointer
    return added;
}

void KsChildrenLabel::appendSelected(KsRectObject *element)
{
    // Selecting an element again keeps its first place in the order.
    if (element && !m_selectedChildren.contains(element))
        m_selectedChildren.append(element);
}

void KsChildrenLabel::removeSelected(KsRectObject *element)
{
    m_selectedChildren.removeAll(element);
    // Entries whose element was destroyed meanwhile are swept out as well.
    m_selectedChildren.removeAll(nullptr);
}

void KsChildrenLabel::editSelectedChildrenWithValue(const QVariant &value, const QString &key)
{
    QxUndo::begin();
    QxUndo::addUndoObject(selectedChildren(), value, key);
    QxUndo::end();
}

void KsChildrenLabel::editObjectOrientation(int degrees)
{
    QxUndo::begin();
    for (KsRectObject *element : selectedChildren()) {
        if (element->orientation() == degrees)
            continue;
        // The angle before the turn is stored directly, not as an undo entry, and before the
        // orientation entry is added.
        element->setOldOrientation(element->orientation());
        QxUndo::addUndoObject(element, degrees, u"orientation"_s);
    }
    QxUndo::end();
}

void KsChildrenLabel::editObjectRectX(double x)
{
    editObjectRect(Field::X, x);
}

void KsChildrenLabel::editObjectRectY(double y)
{
    editObjectRect(Field::Y, y);
}

void KsChildrenLabel::editObjectRectWidth(double width)
{
    editObjectRect(Field::Width, width);
}

void KsChildrenLabel::editObjectRectHeight(double height)
{
    editObjectRect(Field::Height, height);
}

void KsChildrenLabel::editObjectRect(Field field, double value)
{
    const bool isAcross = field == Field::X || field == Field::Width;
    // Written as a negated range test because every such comparison with NaN is false, which makes
    // NaN refused too. Only the typed value is measured against the paper, not the element's far
    // edge.
    if (!(value >= 0 && value <= (isAcross ? labelWidth() : labelHeight())))
        return;
    QxUndo::begin();
    for (KsRectObject *element : selectedChildren()) {
        KsRect rect = element->rect();
        switch (field) {
        case Field::X:
            rect.x = value;
            break;
        case Field::Y:
            rect.y = value;
            break;
        case Field::Width:
            // A typed 2 with a minimum of 5 gives 5.
            rect.width = std::max(value, element->minWidth());
            break;
        case Field::Height:
            rect.height = std::max(value, element->minHeight());
            break;
        }
        QxUndo::addUndoObject(element, QVariant::fromValue(rect), u"rect"_s);
    }
    QxUndo::end();
}

void KsChildrenLabel::editFontStyle(uint style, bool isUsing)
{
    QxUndo::begin();
    for (KsRectObject *element : selectedChildren()) {
        if (const auto *font = qobject_cast<KsFontObject *>(element)) {
            // With styles 5 (binary 101), clearing style 4 leaves 1 and setting style 2 gives 7;
            // the other bits stay.
            const uint styles = isUsing ? font->fontStyle() | style : font->fontStyle() & ~style;
            QxUndo::addUndoObject(element, styles, u"fontStyle"_s);
        }
    }
    QxUndo::end();
}

// The caller fixes the target in place() beforehand; the frame it receives is the element's
// current one, and frames that come back unchanged are added too.
void KsChildrenLabel::moveSelected(const std::function<KsRect(const KsRect &)> &place)
{
    QxUndo::begin();
    for (KsRectObject *element : selectedChildren())
        QxUndo::addUndoObject(element, QVariant::fromValue(place(element->rect())), u"rect"_s);
    QxUndo::end();
}

void KsChildrenLabel::aligneObjectHorAlignmentLabelCenter()
{
    // With a print area from 2 and 50 wide the centre is 27, and an element 10 wide gets x 22.
    // Each element is centred by itself, so one selected element is enough.
    const double centre = printX() + printWidth() / 2;
    moveSelected([centre](KsRect rect) {
        rect.x = centre - rect.width / 2;
        return rect;
    });
}

void KsChildrenLabel::aligneObjectVerAlignmentLabelCenter()
{
    const double centre = printY() + printHeight() / 2;
    moveSelected([centre](KsRect rect) {
        rect.y = centre - rect.height / 2;
        return rect;
    });
}

void KsChildrenLabel::aligneObjectHorAlignmentLeft()
{
    alignEdge(true, false);
}

void KsChildrenLabel::aligneObjectHorAlignmentRight()
{
    alignEdge(true, true);
}

void KsChildrenLabel::aligneObjectVerAlignmentTop()
{
    alignEdge(false, false);
}

void KsChildrenLabel::aligneObjectVerAlignmentBottom()
{
    alignEdge(false, true);
}

namespace {

// The reach of a frame along one axis.
struct Span
{
    double start;
    double length;
};

Span span(const KsRect &rect, bool horizontal)
{
    return horizontal ? Span { rect.x, rect.width } : Span { rect.y, rect.height };
}

KsRect withStart(KsRect rect, bool horizontal, double start)
{
    (horizontal ? rect.x : rect.y) = start;
    return rect;
}

} // namespace

// Aligns to the outermost selected edge, held inside the print area; fewer than two elements have
// nothing to align to.
void KsChildrenLabel::alignEdge(bool horizontal, bool farEdge)
{
    const QList<KsRectObject *> selected = selectedChildren();
    if (selected.size() < 2)
        return;
    const double areaStart = horizontal ? printX() : printY();
    const double areaEnd = areaStart + (horizontal ? printWidth() : printHeight());
    double edge = farEdge ? -INFINITY : INFINITY;
    for (const KsRectObject *element : selected) {
        const Span reach = span(element->rect(), horizontal);
        edge = farEdge ? std::max(edge, reach.start + reach.length) : std::min(edge, reach.start);
    }
    // In a print area from 2 to 52, left edges at 0 and 5 align at 2, and right edges at 60 and 40
    // align at 52.
    edge = farEdge ? std::min(edge, areaEnd) : std::max(edge, areaStart);
    moveSelected([=](const KsRect &rect) {
        return withStart(rect, horizontal, farEdge ? edge - span(rect, horizontal).length : edge);
    });
}

void KsChildrenLabel::aligneObjectHorAlignmentCenter()
{
    const QList<KsRectObject *> selected = selectedChildren();
    if (selected.size() < 2)
        return;
    double left = INFINITY;
    double right = -INFINITY;
    for (const KsRectObject *element : selected) {
        left = std::min(left, element->rect().x);
        right = std::max(right, element->rect().x + element->rect().width);
    }
    // The middle of the outer bounds counts, not the mean of the centres: frames 0 to 10 and 20 to
    // 50 centre on 25 and get x 20 and 10. The print area plays no part.
    moveSelected([centre = (left + right) / 2](KsRect rect) {
        rect.x = centre - rect.width / 2;
        return rect;
    });
}

void KsChildrenLabel::aligneObjectVerAlignmentCenter()
{
    const QList<KsRectObject *> selected = selectedChildren();
    if (selected.size() < 2)
        return;
    double top = INFINITY;
    double bottom = -INFINITY;
    for (const KsRectObject *element : selected) {
        top = std::min(top, element->rect().y);
        bottom = std::max(bottom, element->rect().y + element->rect().height);
    }
    moveSelected([centre = (top + bottom) / 2](KsRect rect) {
        rect.y = centre - rect.height / 2;
        return rect;
    });
}

void KsChildrenLabel::aligneObjectHorAlignmentGapAver()
{
    distribute(true);
}

void KsChildrenLabel::aligneObjectVerAlignmentGapAver()
{
    distribute(false);
}

// The first and the last element in order of position stay; the others are spread between them with equal
// gaps, which overlapping elements can make negative.
void KsChildrenLabel::distribute(bool horizontal)
{
    QList<KsRectObject *> sorted = selectedChildren();
    if (sorted.size() < 2)
        return;
    // Elements with the same start keep the order of selection, which settles who counts as first.
    std::stable_sort(sorted.begin(), sorted.end(), [horizontal](const KsRectObject *a, const KsRectObject *b) {
        return span(a->rect(), horizontal).start < span(b->rect(), horizontal).start;
    });
    const Span first = span(sorted.first()->rect(), horizontal);
    double end = first.start + first.length;
    double inner = 0;
    for (qsizetype index = 1; index + 1 < sorted.size(); ++index)
        inner += span(sorted[index]->rect(), horizontal).length;
    // With the first from 0 to 10, one inner element 5 wide and the last starting at 30, the gap
    // is (30 - 10 - 5) / 2 = 7.5, and the inner one moves to 17.5.
    const double gap = (span(sorted.last()->rect(), horizontal).start - end - inner) / double(sorted.size() - 1);
    QxUndo::begin();
    // Two selected elements leave this loop nothing to move, since the ends stay.
    for (qsizetype index = 1; index + 1 < sorted.size(); ++index) {
        const KsRect rect = withStart(sorted[index]->rect(), horizontal, end + gap);
        QxUndo::addUndoObject(sorted[index], QVariant::fromValue(rect), u"rect"_s);
        end += gap + span(rect, horizontal).length;
    }
    QxUndo::end();
}
