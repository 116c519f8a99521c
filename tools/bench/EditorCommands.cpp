#include "EditorCommands.h"

#include "BenchCommand.h"
#include "FrameTimes.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxBaseTableViewCell.h"
#include "base/ui/QxElidedLabel.h"
#include "base/ui/QxGroupedListView.h"
#include "base/ui/QxMainWindow.h"
#include "document/elements/KsTable.h"
#include "document/elements/KsText.h"
#include "document/label/KsLabel.h"
#include "document/view/KsLabelEditor.h"
#include "document/view/KsLabelView.h"
#include "editor/panel/KsEditLabelPropertyViewController.h"
#include "editor/screen/KsEditLabelViewController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScrollBar>

// QtTest declares its mouse events only where these say that the modules are linked; the build drops them so
// that every target can share one precompiled header.
#define QT_GUI_LIB
#define QT_WIDGETS_LIB
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <optional>

using namespace Qt::StringLiterals;

namespace Bench {

namespace {

// The editor screen as the app shows it: pushed onto a window of the first size, shown and active, with a label
// from Documents. The mouse goes to the window, so whatever is on top at a point takes the event there.
class EditorBench
{
public:
    [[nodiscard]] bool open(const QString &path)
    {
        window.resize(820, 720);
        auto *root = new KsBaseViewController;
        window.setRootViewController(root);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        settle();
        editor = new KsEditLabelViewController;
        root->pushViewController(editor);
        settle();
        editor->editLabelWithPath(path);
        return waitFor([this] {
            return editor && editor->editLabel() && canvas()->isVisible() && canvas()->scale() > 0;
        }) && waitStill(editor);
    }

    KsLabel &label() const { return *editor->editLabel(); }
    KsLabelView *canvas() const { return editor->labelEditor()->labelView(); }
    QWindow *handle() const { return window.windowHandle(); }

    static void settle()
    {
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // Runs the event loop until the condition holds, for at most ten seconds.
    static bool waitFor(const std::function<bool()> &done)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > 10000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    // Until the widget has stood still in the window for a tenth of a second: screens and panels slide in on a
    // timer, and a loop with nothing to do turns many times before the slide's first step.
    bool waitStill(QWidget *widget) const
    {
        QPoint last(-1, -1);
        QElapsedTimer still;
        still.start();
        return waitFor([&] {
            const QPoint now = widget->mapTo(&window, QPoint());
            if (now != last)
                still.restart();
            last = now;
            return still.elapsed() >= 100;
        });
    }

    // Whether the whole widget is in the window and in the part of the scroll area that is shown, so that a
    // click at its centre reaches it.
    bool showsWhole(QWidget *widget, QAbstractScrollArea *area) const
    {
        const QRect at(widget->mapTo(&window, QPoint()), widget->size());
        const QRect shown(area->viewport()->mapTo(&window, QPoint()), area->viewport()->size());
        return window.rect().contains(at) && shown.contains(at);
    }

    QWidget *find(const QString &name) const
    {
        for (QWidget *widget : window.findChildren<QWidget *>(name)) {
            if (widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    [[nodiscard]] bool click(const QString &name) const
    {
        QWidget *target = find(name);
        if (!target)
            return false;
        QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, target->mapTo(&window, target->rect().center()));
        settle();
        return true;
    }

    // Where a point of the label, in millimetres, is in the window.
    QPoint onWindow(QPointF millimetres) const
    {
        KsLabelView *view = canvas();
        const QPointF shown = millimetres * view->scale()
            - QPointF(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
        return view->viewport()->mapTo(&window, shown.toPoint());
    }

    // The panel row's name whose title is the key's text.
    QString rowTitled(const QString &key) const
    {
        KsEditLabelPropertyViewController *panel = editor->propertyViewController();
        const QString title = QxLanguage::stringForKey(key, u"KsCommon"_s);
        for (int s = 0; s < panel->groupedView()->sectionCount(); ++s) {
            for (int r = 0; QxBaseTableViewCell *cell = panel->cellAt(s, r); ++r) {
                auto *shown = cell->findChild<QxElidedLabel *>(cell->objectName() + u"_labelTitle"_s);
                if (shown && shown->text() == title)
                    return cell->objectName();
            }
        }
        return {};
    }

    QxMainWindow window;
    QPointer<KsEditLabelViewController> editor;
};

// A point inside the element where a press takes it and no other, off its resize handles; half a millimetre
// around it too, since the pointer lands on whole pixels.
std::optional<QPointF> gripOf(const KsLabel &label, KsRectObject *element)
{
    const KsRect frame = element->rect();
    const auto takes = [&](QPointF at) {
        return label.selectedChild(at) == element && !frame.rightButtonRect().contains(at.x(), at.y(), 1)
            && !frame.bottomButtonRect().contains(at.x(), at.y(), 1);
    };
    for (double y = frame.y + 0.25; y < frame.y + frame.height; y += 0.5) {
        for (double x = frame.x + 0.25; x < frame.x + frame.width; x += 0.5) {
            const QPointF at(x, y);
            if (takes(at) && takes(at + QPointF(0.5, 0)) && takes(at - QPointF(0.5, 0)) && takes(at + QPointF(0, 0.5))
                && takes(at - QPointF(0, 0.5)))
                return at;
        }
    }
    return std::nullopt;
}

// The element of the largest frame that a press can take: no table, whose presses take its cells.
KsRectObject *largestElement(const KsLabel &label, bool textOnly)
{
    KsRectObject *largest = nullptr;
    for (KsPrintedObject *printed : label.createdElements()) {
        auto *element = qobject_cast<KsRectObject *>(printed);
        if (!element || qobject_cast<KsTable *>(element) || (textOnly && !qobject_cast<KsText *>(element)))
            continue;
        const auto area = [](const KsRectObject *e) { return e->rect().width * e->rect().height; };
        if (!largest || area(element) > area(largest))
            largest = element;
    }
    return largest;
}

std::optional<int> countOption(const QStringList &arguments, const QString &name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    if (at < 0)
        return fallback;
    bool ok = false;
    const int count = arguments.value(at + 1).toInt(&ok);
    return ok && count > 0 ? std::optional<int>(count) : std::nullopt;
}

// Chooses the element with a click where only it is; answers the grip, or nothing.
std::optional<QPointF> choose(EditorBench &bench, KsRectObject *element)
{
    std::optional<QPointF> grip = gripOf(bench.label(), element);
    if (!grip)
        return std::nullopt;
    QTest::mouseClick(bench.handle(), Qt::LeftButton, Qt::NoModifier, bench.onWindow(*grip));
    EditorBench::settle();
    if (!element->isSelected())
        return std::nullopt;
    // Selected, it shows its handles, which may now cover the point.
    return gripOf(bench.label(), element);
}

} // namespace

int dragCommand(const QStringList &arguments)
{
    const std::optional<int> frames = countOption(arguments, u"--frames"_s, 200);
    if (arguments.isEmpty() || arguments.first().startsWith(u"--"_s) || !frames)
        return refuse(u"drag takes a label and --frames N"_s);
    EditorBench bench;
    if (!bench.open(arguments.first()))
        return refuse(u"the label does not open in the editor: %1"_s.arg(arguments.first()));
    KsLabel &label = bench.label();
    KsRectObject *element = largestElement(label, false);
    if (!element)
        return refuse(u"the label has no element to drag"_s);
    const std::optional<QPointF> grip = choose(bench, element);
    if (!grip)
        return refuse(u"a click does not choose the largest element"_s);

    // To and fro around the grip, as far as the printable area leaves room for.
    const double room = std::min({ grip->x() - label.printX() - 2, label.printX() + label.printWidth() - 2 - grip->x(),
        grip->y() - label.printY() - 2, label.printY() + label.printHeight() - 2 - grip->y(), 15.0 });
    const double reach = std::max(room, 2.0);
    PaintCounter counter;
    QWidget *viewport = bench.canvas()->viewport();
    viewport->installEventFilter(&counter);
    const QPoint pressed = bench.onWindow(*grip);
    QTest::mouseMove(bench.handle(), pressed);
    QTest::mousePress(bench.handle(), Qt::LeftButton, Qt::NoModifier, pressed);
    Times times;
    int unpainted = 0;
    int moved = 0;
    QPointF last = *grip;
    for (int frame = 1; frame <= *frames; ++frame) {
        const double phase = 2 * std::numbers::pi * frame / 40;
        last = *grip + QPointF(reach * std::sin(phase), reach / 2 * std::sin(phase / 2));
        const int before = counter.paints;
        const KsRect shown = element->tranRect();
        QElapsedTimer timer;
        timer.start();
        QTest::mouseMove(bench.handle(), bench.onWindow(last));
        for (int round = 0; round < 20 && counter.paints == before; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        times.milliseconds.append(double(timer.nsecsElapsed()) / 1e6);
        unpainted += counter.paints == before ? 1 : 0;
        moved += element->tranRect() == shown ? 0 : 1;
    }
    QTest::mouseRelease(bench.handle(), Qt::LeftButton, Qt::NoModifier, bench.onWindow(last));
    EditorBench::settle();
    viewport->removeEventFilter(&counter);
    if (moved == 0)
        return refuse(u"the drag did not move the element"_s);
    times.report(u"drag frame on a label of %1 elements, the element moved in %2 and unpainted in %3 of the frames"_s
                     .arg(label.createdElements().size())
                     .arg(moved)
                     .arg(unpainted));
    return 0;
}

namespace {

// Counts the paints of the widget and of every widget inside it: a panel whose rows show the new values in
// place paints those rows, not the list's viewport.
class PanelPaints : public QObject
{
public:
    explicit PanelPaints(QWidget *panel)
        : panel(panel)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PanelPaints() override { QCoreApplication::instance()->removeEventFilter(this); }

    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget == panel || panel->isAncestorOf(widget))
                ++paints;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *panel;
};

// Clicks the stepper of the panel row that many times, alternately up and down, timing each click until the
// rebuilt panel is laid out and painted. The first two are left out: one of them may meet a limit. Every other
// click must change the label and paint the panel; else the line says where the click went.
std::optional<Times> timeStepper(EditorBench &bench, const QString &key, int edits, QString &missed)
{
    KsEditLabelPropertyViewController *panel = bench.editor->propertyViewController();
    QxGroupedListView *list = panel->groupedView();
    if (!bench.waitStill(panel)) {
        missed = u"the panel does not come to rest"_s;
        return std::nullopt;
    }
    PanelPaints counter(panel);
    Times times;
    for (int edit = 0; edit < edits + 2; ++edit) {
        const QString row = bench.rowTitled(key);
        QWidget *cell = row.isEmpty() ? nullptr : bench.find(row);
        if (!cell) {
            missed = u"the panel shows no row titled %1"_s.arg(key);
            return std::nullopt;
        }
        list->ensureWidgetVisible(cell);
        EditorBench::settle();
        const QString side = edit % 2 ? u"_stepperValueMinus"_s : u"_stepperValuePlus"_s;
        QWidget *button = bench.find(row + side);
        if (!button) {
            missed = u"the row %1 has no stepper button %2"_s.arg(key, side);
            return std::nullopt;
        }
        const QPoint at = button->mapTo(&bench.window, button->rect().center());
        if (!bench.showsWhole(button, list)) {
            missed
                = u"the stepper of %1 is not shown whole in the window: its centre is at (%2, %3) of %4 x %5"_s.arg(key)
                      .arg(at.x())
                      .arg(at.y())
                      .arg(bench.window.width())
                      .arg(bench.window.height());
            return std::nullopt;
        }
        const QString before = bench.label().info();
        const int painted = counter.paints;
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(bench.handle(), Qt::LeftButton, Qt::NoModifier, at);
        EditorBench::settle();
        list->widget()->layout()->activate();
        for (int round = 0; round < 20 && counter.paints == painted; ++round)
            QCoreApplication::processEvents();
        const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
        // The first click may meet a limit of the value; the second, the other way, then changes it.
        if (bench.label().info() == before && edit > 0) {
            missed = u"click %1 on the stepper of %2 at (%3, %4) did not change the label"_s.arg(edit + 1)
                         .arg(key)
                         .arg(at.x())
                         .arg(at.y());
            return std::nullopt;
        }
        if (counter.paints == painted && edit > 0) {
            missed = u"click %1 on the stepper of %2 changed the label but the panel did not paint"_s.arg(edit + 1).arg(
                key);
            return std::nullopt;
        }
        if (edit >= 2)
            times.milliseconds.append(milliseconds);
    }
    return times;
}

} // namespace

int panelCommand(const QStringList &arguments)
{
    const std::optional<int> edits = countOption(arguments, u"--edits"_s, 200);
    if (arguments.isEmpty() || arguments.first().startsWith(u"--"_s) || !edits)
        return refuse(u"panel takes a label and --edits N"_s);
    EditorBench bench;
    if (!bench.open(arguments.first()))
        return refuse(u"the label does not open in the editor: %1"_s.arg(arguments.first()));
    const qsizetype elements = bench.label().createdElements().size();

    if (!bench.click(u"tool_label_p"_s))
        return refuse(u"the editor shows no label properties entry"_s);
    QString missed;
    const std::optional<Times> darkness = timeStepper(bench, u"打印浓度"_s, *edits, missed);
    if (!darkness)
        return refuse(u"the darkness edits miss: %1"_s.arg(missed));
    darkness->report(u"panel edit, the darkness of a label of %1 elements"_s.arg(elements));
    if (!bench.click(u"propertyClose"_s))
        return refuse(u"the panel has no close button"_s);

    KsRectObject *text = largestElement(bench.label(), true);
    if (!text)
        return 0;
    if (!choose(bench, text) || !bench.click(u"tool_object_p"_s))
        return refuse(u"a click does not choose the largest text"_s);
    const std::optional<Times> font = timeStepper(bench, u"字体大小"_s, *edits, missed);
    if (!font)
        return refuse(u"the font size edits miss: %1"_s.arg(missed));
    font->report(u"panel edit, the font size of a text on it"_s);
    return 0;
}

} // namespace Bench
