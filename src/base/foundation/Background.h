#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent>

#include <type_traits>
#include <utility>

namespace Qx {

// Runs the work on Qt's thread pool and hands its result to done() on the receiver's thread. When the
// receiver is destroyed first, done() is never called: the watcher that would deliver the result is the
// receiver's child and goes with it. Call on the receiver's thread. The work must not touch the receiver.
template<typename Work, typename Done> void runInBackground(QObject *receiver, Work work, Done done)
{
    using Result = std::invoke_result_t<Work>;
    auto *watcher = new QFutureWatcher<Result>(receiver);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)]() mutable {
        if constexpr (std::is_void_v<Result>)
            done();
        else
            done(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

} // namespace Qx
