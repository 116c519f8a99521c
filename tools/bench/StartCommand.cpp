#include "StartCommand.h"

#include "BenchCommand.h"
#include "FrameTimes.h"
#include "app/AppDelegate.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxTheme.h"
#include "document/label/KsLabel.h"
#include "printing/job/KsSelectDataViewController.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QListView>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace Bench {

namespace {

// Milliseconds since the process started, from the kernel's start time of the process.
double msecsSinceProcessStart()
{
    QFile stat(u"/proc/self/stat"_s);
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis; the start time is field 22, the 20th of those.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    const double startTicks = fields.at(19).toDouble();
    timespec boot {};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double now = double(boot.tv_sec) * 1000 + double(boot.tv_nsec) / 1e6;
    return now - startTicks * 1000 / double(sysconf(_SC_CLK_TCK));
}

// Runs the handler at the first paint of a watched object (all it is installed on, or those that the test
// picks when installed on the application), once that paint is done.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(std::function<void()> handler, std::function<bool(QObject *)> picks = {})
        : handler(std::move(handler))
        , picks(std::move(picks))
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && handler && (!picks || picks(watched)))
            QTimer::singleShot(0, qApp, std::exchange(handler, {}));
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler;
    std::function<bool(QObject *)> picks;
};

} // namespace

int startCommand(const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return refuse(u"start takes no arguments"_s);
    QApplication::setApplicationName(u"Kesto"_s);
    QApplication::setOrganizationName(u"Kesto"_s);
    QxTheme::apply(*qApp);
    AppDelegate delegate;
    double painted = -1;
    FirstPaint first([&] {
        painted = msecsSinceProcessStart();
        QApplication::quit();
    });
    if (!delegate.didFinishLaunching({}, QDir::currentPath()))
        return refuse(u"the launch failed"_s);
    // The window paints once the event loop runs, after the launch has returned, and its screens in the
    // same pass: the turn after the window's paint event they are on the screen.
    if (!delegate.window()->visibleViewController())
        return refuse(u"no main screen"_s);
    delegate.window()->installEventFilter(&first);
    QTimer::singleShot(10000, qApp, [] { QApplication::exit(1); });
    if (QApplication::exec() != 0 || painted < 0)
        return refuse(u"the main screen did not paint"_s);
    std::fprintf(stderr, "first paint of the main screen: %.0f ms after the process started\n", painted);
    return 0;
}

int rowsCommand(const QStringList &arguments)
{
    const std::optional<ListOptions> options = arguments.isEmpty() ? std::nullopt : listOptions(arguments.mid(1), 1);
    if (!options || arguments.first().startsWith(u"--"_s))
        return refuse(u"rows takes a label and [--scroll N], a positive number"_s);
    std::unique_ptr<KsLabel> label = KsLabel::initWithPath(arguments.first());
    if (!label)
        return refuse(u"the label does not open: %1"_s.arg(arguments.first()));
    QElapsedTimer loading;
    loading.start();
    label->loadExcel();
    const qint64 loaded = loading.elapsed();
    QxMainWindow window;
    window.resize(820, 720);
    window.setRootViewController(new KsBaseViewController);
    window.show();
    QApplication::processEvents();

    auto *picker = new KsSelectDataViewController;
    picker->setLabel(label.get());
    QElapsedTimer opening;
    double painted = -1;
    // The list's viewport paints its rows.
    QListView *list = nullptr;
    FirstPaint first(
        [&] {
            painted = double(opening.nsecsElapsed()) / 1e6;
            QApplication::exit(0); // quit() would close the window, which the scrolling needs.
        },
        [&](QObject *watched) {
            list = watched->parent() ? qobject_cast<QListView *>(watched->parent()) : nullptr;
            return list && list->objectName() == u"tableViewData"_s && watched == list->viewport();
        });
    qApp->installEventFilter(&first);
    opening.start();
    window.visibleViewController()->pushViewController(picker);
    QTimer::singleShot(10000, qApp, [] { QApplication::exit(1); });
    if (QApplication::exec() != 0 || painted < 0)
        return refuse(u"the row list did not paint"_s);
    std::fprintf(stderr, "%d data rows read in %lld ms; the picker pushed and its list painted in %.1f ms\n",
        int(list->model()->rowCount()), loaded, painted);
    if (options->scrolls > 0) {
        settleFor(500);
        scrollFrames(*list, options->scrolls).report(u"row list scrolled a third of its height a frame"_s);
    }
    return 0;
}

} // namespace Bench
