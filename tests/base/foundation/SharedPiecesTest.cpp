/*
 * Checks the small shared services of the base layer against exact results: a clock moved by hand,
 * notifications, background work, file names, atomic writes, settings and progress messages. Much
 * of their state belongs to the whole process, so tests that change the clock, the settings or the
 * presenter put it back before they end. Deliveries meant for the GUI thread wait in the event
 * loop, so a check before processEvents and one after it tell a queued call from a direct one.
 */
#include "base/foundation/AtomicWrite.h"
#include "base/foundation/Background.h"
#include "base/foundation/PlainFileName.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxSettings.h"
#include "support/KsTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrent>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

TEST(ManualClock, FiresTimersInOrderOfTheirDueTimes)
{
    // A fixed start makes the last time check exact: 12:00:00 plus advances of 250 and 100 ms is
    // 12:00:00.350.
    QxClock::setManual(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    QStringList fired;
    QObject context;
    QxTimer::singleShot(300, &context, [&] { fired << u"late"_s; });
    QxTimer repeating;
    repeating.setInterval(100);
    // Noting elapsed() inside the callback shows that the clock stands at each timer's due time
    // while it fires: the first tick reads 100, not the 250 that the advance ends on.
    QObject::connect(&repeating, &QxTimer::timeout, [&] { fired << u"tick %1"_s.arg(QxClock::elapsed()); });
    repeating.start();

    QxClock::advance(250);
    EXPECT_THAT(fired, ElementsAre(u"tick 100"_s, u"tick 200"_s));
    // This goes from 250 to 350, so the single shot and the third tick both fall due at 300.
    QxClock::advance(100);
    // At a tie the timer that was started first fires first.
    EXPECT_THAT(fired, ElementsAre(u"tick 100"_s, u"tick 200"_s, u"late"_s, u"tick 300"_s));
    EXPECT_EQ(QxClock::now(), QDateTime(QDate(2026, 1, 1), QTime(12, 0, 0, 350)));
    // Going back to real time also stops timers that were started on the manual clock.
    QxClock::setReal();
    EXPECT_FALSE(repeating.isActive());
}

TEST(ManualClock, DropsASingleShotWhoseContextIsGone)
{
    QxClock::setManual(QDateTime::currentDateTime());
    int calls = 0;
    {
        QObject context;
        QxTimer::singleShot(10, &context, [&] { ++calls; });
    }
    // The due time of 10 ms is passed only after the context has been destroyed, so a call here
    // would mean the timer outlived it.
    QxClock::advance(20);
    EXPECT_EQ(calls, 0);
    QxClock::setReal();
}

TEST(NotificationCenter, DeliversByNameUntilTheObserverIsGone)
{
    auto &center = QxNotificationCenter::defaultCenter();
    QVariantList heard;
    {
        QObject observer;
        center.observe(u"kOneNotification"_s, &observer, [&](const QVariant &object) { heard << object; });
        center.post(u"kOneNotification"_s, 1);
        center.post(u"kOtherNotification"_s, 2);
        center.postQueued(u"kOneNotification"_s, 3);
        // post has called the observer before it returned, while the queued 3 still waits for the
        // event loop and the 2 went to another name.
        EXPECT_EQ(heard, QVariantList { 1 });
        QCoreApplication::processEvents();
        EXPECT_EQ(heard, (QVariantList { 1, 3 }));
    }
    // Nobody unsubscribed by hand; the destruction of the observer at the end of the block is what
    // ends delivery.
    center.post(u"kOneNotification"_s, 4);
    EXPECT_EQ(heard, (QVariantList { 1, 3 }));
}

TEST(WorkerHandOver, DeliversOnTheReceiversThreadAndDropsTheResultWhenTheReceiverIsGone)
{
    QObject receiver;
    QThread *deliveredOn = nullptr;
    int delivered = 0;
    Qx::runInBackground(
        &receiver, [] { return 42; },
        [&](int value) {
            delivered = value;
            deliveredOn = QThread::currentThread();
        });
    // qWaitFor runs the event loop while it waits. The result is delivered on this thread, so a
    // plain blocking wait would hold up the very call it waits for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return delivered == 42; }));
    EXPECT_EQ(deliveredOn, receiver.thread());

    QSemaphore release;
    bool lateCall = false;
    auto *doomed = new QObject;
    Qx::runInBackground(
        doomed, [&release] { release.acquire(); }, [&] { lateCall = true; });
    // The work cannot finish before the semaphore is released, so the receiver is surely gone by
    // the time there is a result to deliver.
    delete doomed;
    release.release();
    // The pool must be done before release goes out of scope, as the work holds a reference to it.
    // Running the loop afterwards gives a wrongly queued delivery its chance to show.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(lateCall);
}

TEST(PlainFileName, RefusesNamesThatLeaveTheirFolder)
{
    // A leading dot or two dots inside a name are fine; it is the whole names "." and ".." that
    // are refused below.
    for (const QString &name : { u"label.kslb"_s, u"新建标签_1.kslb"_s, u".hidden"_s, u"a..b"_s })
        EXPECT_TRUE(Qx::isPlainFileName(name)) << name.toStdString();
    for (const QString &name : { QString(), u"."_s, u".."_s, u"../x"_s, u"a/b"_s, u"a\\b"_s, u"/etc"_s, u"a\u0000b"_s,
             u"tab\tname"_s, QString(256, u'x') })
        EXPECT_FALSE(Qx::isPlainFileName(name)) << name.toStdString();
}

TEST(AtomicWrite, AFailedWriteLeavesTheOldFileWhole)
{
    const QString path = QDir(KsTest::appHome()).filePath(u"atomic.txt"_s);
    ASSERT_TRUE(Qx::writeFileAtomically(path, "old"));
    // The path runs through atomic.txt as if it were a folder, so no file can be created there.
    EXPECT_FALSE(Qx::writeFileAtomically(path + u"/missing/folder"_s, "new"));

    // A folder where the file should go: the write fails, the folder and the other file stay.
    const QString blocked = QDir(KsTest::appHome()).filePath(u"blocked"_s);
    QDir().mkpath(blocked);
    EXPECT_FALSE(Qx::writeFileAtomically(blocked, "new"));
    EXPECT_TRUE(QFileInfo(blocked).isDir());

    // The old content must have survived both failed writes, with no part of "new" in it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
}

TEST(Settings, MissingKeysHaveTheirDefaultsAndTheFileIsRead)
{
    EXPECT_EQ(QxSettings::string(QxSettings::Key::AppQrDefaultHost), u"example.com"_s);
    EXPECT_FALSE(QxSettings::flag(QxSettings::Key::NetworkLoopbackOnly));

    QFile ini(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[network]\nloopbackOnly=true\n[cloud]\nrootUrl=https://127.0.0.1:8443/api\n");
    // Closing flushes the text to disk, which has to happen before reload reads the file.
    ini.close();
    QxSettings::reload();
    EXPECT_TRUE(QxSettings::flag(QxSettings::Key::NetworkLoopbackOnly));
    EXPECT_EQ(QxSettings::string(QxSettings::Key::CloudRootUrl), u"https://127.0.0.1:8443/api"_s);
    // Removing the file and reloading takes these values out of the shared settings again, so
    // later tests do not see them.
    ini.remove();
    QxSettings::reload();
}

namespace {

// Turns each call into one text, so that a single list shows both the arguments and the order.
struct RecordingPresenter : QxProgressPresenter
{
    QStringList calls;
    void showSuccess(const QString &text) override { calls << u"success " + text; }
    void showError(const QString &text) override { calls << u"error " + text; }
    void showState(const QString &text) override { calls << u"state " + text; }
    void showLoad(double seconds) override { calls << u"load %1"_s.arg(seconds); }
    void dismiss() override { calls << u"dismiss"_s; }
    void showMark(const QString &text) override { calls << u"mark " + text; }
};

} // namespace

TEST(Progress, CallsFromAWorkerReachThePresenterOnTheGuiThreadInOrder)
{
    RecordingPresenter presenter;
    QxProgress::setPresenter(&presenter);
    std::thread worker([] {
        QxProgress::showState(u"正在连接打印机……"_s);
        QxProgress::showLoad(0);
        QxProgress::showMarkWithDismiss(u"No paper was detected"_s);
    });
    // After the join all three calls have been made, yet none has reached the presenter, because
    // this thread's event loop has not run.
    worker.join();
    EXPECT_TRUE(presenter.calls.isEmpty());
    QCoreApplication::processEvents();
    // Three calls give four entries: the load time of 0 arrives as 1, and the mark with dismiss
    // arrives as a dismiss followed by the mark.
    EXPECT_THAT(presenter.calls,
        ElementsAre(u"state 正在连接打印机……"_s, u"load 1"_s, u"dismiss"_s, u"mark No paper was detected"_s));
    // The presenter lives on this stack frame, so the shared pointer to it must be cleared before
    // the test returns.
    QxProgress::setPresenter(nullptr);
}
