/*
 * Fills the library with generated labels and times two things: the library's scan, and the labels
 * screen from its push to the first paint of its filled list. The second needs the event loop: a
 * filter on the application waits for that paint, and its handler notes the figures and ends the
 * loop, while a timer ends it as failed after 10 seconds. The window outlives the loop, so the
 * same list can then be scrolled for frame times.
 */
#include "LibraryCommand.h"

#include "BenchCommand.h"
#include "FrameTimes.h"
#include "base/foundation/AtomicWrite.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxTheme.h"
#include "library/screens/KsLabelListView.h"
#include "library/screens/KsLabelViewController.h"
#include "library/services/KsLabelHelper.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace Bench {

namespace {

// A small label of a text and a code, as a library holds by the hundred.
QByteArray labelFile(int n)
{
    // Each arg() fills the lowest marker left, so the order of the three calls matters, and %1 is
    // filled in both places. For n = 35 the name is Label 35, the width 45.000 and the code
    // 100035; widths run from 40 to 69.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                          "<Ovrin version=\"1.2\">\r\n"
                          "    <labelName>Label %1</labelName>\r\n"
                          "    <labelWidth>%2.000</labelWidth>\r\n"
                          "    <labelHeight>30.000</labelHeight>\r\n"
                          "    <Page>\r\n"
                          "        <Text>\r\n"
                          "            <x>2.000</x>\r\n"
                          "            <y>2.000</y>\r\n"
                          "            <width>30.000</width>\r\n"
                          "            <height>8.000</height>\r\n"
                          "            <content>Item %1</content>\r\n"
                          "            <fontName>Arial</fontName>\r\n"
                          "            <fontHeight>4.200</fontHeight>\r\n"
                          "        </Text>\r\n"
                          "        <Qrcode>\r\n"
                          "            <x>2.000</x>\r\n"
                          "            <y>12.000</y>\r\n"
                          "            <width>12.000</width>\r\n"
                          "            <height>12.000</height>\r\n"
                          "            <content>%3</content>\r\n"
                          "        </Qrcode>\r\n"
                          "    </Page>\r\n"
                          "</Ovrin>\r\n")
        .arg(n)
        .arg(40 + n % 30)
        .arg(100000 + n)
        .toUtf8();
}

// Runs the handler once the list's viewport has painted, after that paint is done.
class ListPainted : public QObject
{
public:
    explicit ListPainted(std::function<void(KsLabelListView *)> handler)
        : handler(std::move(handler))
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && handler) {
            // A list view paints on its viewport, whose parent is the list; paints of other
            // widgets, or of a list still without rows, are passed over.
            auto *list = watched->parent() ? qobject_cast<KsLabelListView *>(watched->parent()) : nullptr;
            if (list && watched == list->viewport() && list->model()->rowCount() > 0) {
                // The filter sees the event before the widget does, so the handler waits for a
                // later turn of the event loop. Emptying the member here makes it run only once.
                QTimer::singleShot(0, qApp, [list, done = std::exchange(handler, {})] { done(list); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(KsLabelListView *)> handler;
};

} // namespace

int labelsCommand(const QStringList &arguments)
{
    const std::optional<ListOptions> options = listOptions(arguments, 1000);
    if (!options)
        return refuse(u"labels takes [--count N] [--scroll N], each a positive number"_s);
    const int count = options->count;
    Qx::fullDocumentDirePath(u"Local"_s);
    for (int n = 0; n < count; ++n) {
        if (!Qx::writeFileAtomically(Qx::fullDocumentPath(u"Local/library-%1.kslb"_s.arg(n)), labelFile(n)))
            return refuse(u"the labels could not be written"_s);
    }
    QxTheme::apply(*qApp);
    QElapsedTimer scanning;
    scanning.start();
    const qsizetype listed = KsLabelHelper::localLabels().size();
    const double scanned = double(scanning.nsecsElapsed()) / 1e6;
    // More than count is accepted, since the folder may hold labels from elsewhere or from a
    // larger run.
    if (listed < count)
        return refuse(u"the library lists %1 labels of %2"_s.arg(listed).arg(count));

    QxMainWindow window;
    window.resize(820, 720);
    window.setRootViewController(new KsBaseViewController);
    window.show();
    // Lets the window handle its own showing first, to keep that cost out of the push figure.
    QApplication::processEvents();

    QElapsedTimer opening;
    double painted = -1;
    int previews = 0;
    QPointer<KsLabelListView> shown;
    ListPainted first([&](KsLabelListView *list) {
        painted = double(opening.nsecsElapsed()) / 1e6;
        previews = int(list->labelModel()->previewedRows().size());
        shown = list;
        QApplication::exit(0); // quit() would close the window, which the scrolling needs.
    });
    // Installed before the push, so that the list's first paint cannot be missed.
    qApp->installEventFilter(&first);
    auto *screen = new KsLabelViewController;
    screen->setMode(1);
    opening.start();
    window.visibleViewController()->pushViewController(screen);
    QTimer::singleShot(10000, qApp, [] { QApplication::exit(1); });
    // The time stays at -1 until the handler has run, so a loop that ends with 0 for another
    // reason is refused too.
    if (QApplication::exec() != 0 || painted < 0)
        return refuse(u"the labels screen did not paint its list"_s);
    std::printf("%d labels\n", count);
    // The screen's figure first: scripts/bench reads the first one.
    std::fprintf(
        stderr, "labels screen, push to the painted list: %.1f ms (%d rows drew a miniature)\n", painted, previews);
    std::fprintf(stderr, "library scan of %d labels: %.1f ms\n", count, scanned);
    if (options->scrolls > 0 && shown) {
        settleFor(500);
        // The scrolling runs before the message is built, so this count is taken after it, unlike
        // the one from the first paint.
        scrollFrames(*shown, options->scrolls)
            .report(u"labels list scrolled a third of its height a frame, %1 rows drew a miniature"_s.arg(
                shown->labelModel()->previewedRows().size()));
    }
    return 0;
}

} // namespace Bench
