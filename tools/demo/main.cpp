// kesto-demo: plays the first print of the demo by itself, with no display. It starts the whole app on the
// offscreen platform, drives its widgets by object name as a person would click them (printer screen, the
// simulated printer, back, Print, the sheet's Print), waits for the pages and keeps a picture of every step.
//
//   kesto-demo prepare LABEL        makes LABEL (a path under Documents) the label that Kesto opens on
//   kesto-demo play SHOTS PAGES N   plays the print of N pages; SHOTS gets the pictures, PAGES is where the
//                                   printer writes its pages
//
// KESTO_HOME names the demo's folder, with the example labels and settings.ini already in it.

#include "app/AppDelegate.h"
#include "base/ui/QxBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxProView.h"
#include "base/ui/QxTheme.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printing/job/KsPrintLabelHelper.h"
#include "services/KsConfigHelper.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>

// QtTest declares its mouse events only where these say that the modules are linked.
#define QT_GUI_LIB
#define QT_WIDGETS_LIB
#include <QTest>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

void say(const QString &line)
{
    std::printf("kesto-demo: %s\n", qPrintable(line));
    std::fflush(stdout);
}

// Drives the app's window through its widgets and keeps numbered pictures of it.
class Player
{
public:
    Player(QxMainWindow *window, QString shots)
        : window(window)
        , shots(std::move(shots))
    { }

    // The visible widget of that name on the topmost layer.
    QWidget *find(const QString &name) const
    {
        QWidget *best = nullptr;
        qsizetype bestDepth = -1;
        for (QWidget *widget : window->findChildren<QWidget *>(name)) {
            if (!widget->isVisible())
                continue;
            const QWidget *layer = widget;
            while (layer->parentWidget() && layer->parentWidget() != window)
                layer = layer->parentWidget();
            const qsizetype depth = window->children().indexOf(const_cast<QWidget *>(layer));
            if (depth > bestDepth) {
                best = widget;
                bestDepth = depth;
            }
        }
        return best;
    }

    // Waits (real time, the app running) until the condition holds; false after the limit.
    bool waitFor(const std::function<bool()> &done, int msecs = 15000) const { return QTest::qWaitFor(done, msecs); }

    [[nodiscard]] bool click(const QString &name)
    {
        if (!waitFor([&] { return find(name) != nullptr; }, 10000)) {
            say(u"no control named %1 on screen"_s.arg(name));
            return false;
        }
        QWidget *target = find(name);
        const QPoint point = target->mapTo(window, target->rect().center());
        QTest::mouseMove(window->windowHandle(), point);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
        QTest::qWait(50);
        return true;
    }

    QString shot(const QString &name)
    {
        QTest::qWait(100);
        QString path = QDir(shots).filePath(u"%1-%2.png"_s.arg(++taken, 2, 10, QChar(u'0')).arg(name));
        if (!window->grab().save(path))
            say(u"cannot write %1"_s.arg(path));
        return path;
    }

    QString screenName() const
    {
        const QxBaseViewController *screen = window->visibleViewController();
        return screen ? screen->objectName() : QString();
    }

private:
    QxMainWindow *window;
    QString shots;
    int taken = 0;
};

int pageFiles(const QString &folder)
{
    return int(QDir(folder).entryList({ u"page-*.png"_s }, QDir::Files).size());
}

[[nodiscard]] bool step(bool ok, const QString &what)
{
    if (!ok)
        say(u"stopped: %1"_s.arg(what));
    return ok;
}

int play(const QString &shots, const QString &pages, int count)
{
    QDir().mkpath(shots);
    AppDelegate delegate;
    delegate.didFinishLaunching({}, QDir::currentPath());
    QxMainWindow *window = delegate.window();
    Player player(window, shots);

    if (!step(player.waitFor([&] { return player.find(u"buttonPrint"_s) != nullptr; }), u"the main screen"_s))
        return 1;
    player.waitFor([&] { return player.find(u"buttonCurrentLabel"_s) != nullptr; }, 2000);
    QTest::qWait(500);
    say(u"main screen: %1"_s.arg(player.shot(u"main"_s)));

    if (!step(player.click(u"buttonCurrentPrinter"_s), u"the printer button"_s))
        return 1;
    if (!step(player.click(u"buttonWiFi"_s), u"the Wi-Fi tab"_s))
        return 1;
    if (!step(player.waitFor([&] { return !QxPrinterHelper::scanedWiFiPrinters().isEmpty(); }),
            u"the simulated printer was not found"_s))
        return 1;
    player.waitFor([&] { return player.find(u"printerRow1_0"_s) != nullptr; }, 5000);
    say(u"printer found: %1"_s.arg(player.shot(u"printer-found"_s)));
    if (!step(player.click(u"printerRow1_0"_s), u"the printer's row"_s))
        return 1;
    if (!step(player.waitFor([] { return QxPrinterHelper::currentConnectingPrinter().has_value(); }),
            u"the printer did not connect"_s))
        return 1;
    // The printer screen closes by itself once the printer is connected.
    player.waitFor([&] { return player.screenName() == u"rootScreen"_s; }, 5000);
    // Once the toast has gone: it stays a tenth of a second a character, and one more, so an English text
    // stays longer than its Chinese one.
    player.waitFor([] { return QxProView::shared() == nullptr; }, 10000);
    QTest::qWait(100);
    say(u"connected: %1"_s.arg(player.shot(u"connected"_s)));

    if (!step(player.click(u"buttonPrint"_s), u"the Print button"_s))
        return 1;
    if (!step(player.waitFor([] { return KsPrintLabelHelper::isShown(); }), u"the print sheet"_s))
        return 1;
    for (int page = 1; page < count; ++page)
        if (!step(player.click(u"row0_2_stepperValuePlus"_s), u"the pages stepper"_s))
            return 1;
    say(u"print sheet: %1"_s.arg(player.shot(u"print-sheet"_s)));

    const int before = pageFiles(pages);
    if (!step(player.click(u"printSheetPrintButton"_s), u"the sheet's Print button"_s))
        return 1;
    if (player.waitFor([&] { return pageFiles(pages) >= before + 2 && player.find(u"printProgress"_s); }, 20000))
        say(u"printing: %1"_s.arg(player.shot(u"printing"_s)));
    const bool done = player.waitFor(
        [&] { return pageFiles(pages) >= before + count && !KsPrintLabelHelper::isPrinting(); }, 120000);
    QTest::qWait(1000);
    say(u"printed: %1"_s.arg(player.shot(u"printed"_s)));
    if (!step(done, u"%1 of %2 pages printed"_s.arg(pageFiles(pages) - before).arg(count)))
        return 1;

    // The sheet stays up for the next job; closed, the settings lead to the job in the print history.
    if (player.click(u"printSheetCancelButton"_s) && player.click(u"setting"_s) && player.click(u"row1_0"_s)) {
        QTest::qWait(800);
        say(u"history: %1"_s.arg(player.shot(u"history"_s)));
    }
    say(u"%1 pages printed, as pictures in %2"_s.arg(pageFiles(pages) - before).arg(pages));
    say(u"screenshots in %1"_s.arg(shots));
    QxPrinterHelper::releaseHelper();
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: kesto-demo prepare LABEL; kesto-demo play SHOTS PAGES COUNT\n");
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("KESTO_HOME")) {
        std::fprintf(stderr, "kesto-demo: KESTO_HOME names the demo's folder\n");
        return 1;
    }
    const bool plays = argc == 5 && qstrcmp(argv[1], "play") == 0;
    // Neither needs a display: preparing shows nothing, and the play is offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Kesto"_s);
    QApplication::setOrganizationName(u"Kesto"_s);
    QxTheme::apply(app);
    const QStringList arguments = QApplication::arguments();
    if (argc == 3 && arguments.at(1) == u"prepare"_s) {
        KsConfigHelper::addNearLabelPath(arguments.at(2));
        return 0;
    }
    if (!plays)
        return usage();
    bool ok = false;
    const int count = arguments.at(4).toInt(&ok);
    if (!ok || count < 1)
        return usage();
    return play(arguments.at(2), arguments.at(3), count);
}
