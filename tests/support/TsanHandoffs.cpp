// The hand-overs between threads that ThreadSanitizer cannot see in a Qt it did not build: Qt's mutexes are
// futexes, so work given to the thread pool, a posted event or a queued call, and a future's result look
// unordered with what the other thread did before. Linked into the test programs of a ThreadSanitizer build
// only (tests/CMakeLists.txt wraps these Qt calls with the linker's --wrap): each place where our code hands
// something over releases one common point, each place where a thread takes something over acquires it.
// Anything two threads touch outside such a hand-over is still reported.

#if defined(__SANITIZE_THREAD__)

#include <QtCore/qnamespace.h>

#include <functional>

extern "C" {
void __tsan_acquire(void *address);
void __tsan_release(void *address);
}

namespace {

char handOver;

void release()
{
    __tsan_release(&handOver);
}

void acquire()
{
    __tsan_acquire(&handOver);
}

} // namespace

extern "C" {

// QThreadPool::start(QRunnable *, int) and start(std::function<void()>, int).
void __real__ZN11QThreadPool5startEP9QRunnablei(void *pool, void *runnable, int priority);
void __wrap__ZN11QThreadPool5startEP9QRunnablei(void *pool, void *runnable, int priority)
{
    release();
    __real__ZN11QThreadPool5startEP9QRunnablei(pool, runnable, priority);
}

void __real__ZN11QThreadPool5startESt8functionIFvvEEi(void *pool, std::function<void()> *work, int priority);
void __wrap__ZN11QThreadPool5startESt8functionIFvvEEi(void *pool, std::function<void()> *work, int priority)
{
    release();
    __real__ZN11QThreadPool5startESt8functionIFvvEEi(pool, work, priority);
}

// A pooled task asks whether it was cancelled before it runs: there it takes over what was handed to it.
bool __real__ZNK20QFutureInterfaceBase10isCanceledEv(void *future);
bool __wrap__ZNK20QFutureInterfaceBase10isCanceledEv(void *future)
{
    const bool canceled = __real__ZNK20QFutureInterfaceBase10isCanceledEv(future);
    acquire();
    return canceled;
}

// A task's result is handed over when it finishes, and taken over where it is waited for or read.
void __real__ZN20QFutureInterfaceBase14reportFinishedEv(void *future);
void __wrap__ZN20QFutureInterfaceBase14reportFinishedEv(void *future)
{
    release();
    __real__ZN20QFutureInterfaceBase14reportFinishedEv(future);
}

void __real__ZN20QFutureInterfaceBase13waitForResultEi(void *future, int index);
void __wrap__ZN20QFutureInterfaceBase13waitForResultEi(void *future, int index)
{
    __real__ZN20QFutureInterfaceBase13waitForResultEi(future, index);
    acquire();
}

bool __real__ZNK20QFutureInterfaceBase10isFinishedEv(void *future);
bool __wrap__ZNK20QFutureInterfaceBase10isFinishedEv(void *future)
{
    const bool finished = __real__ZNK20QFutureInterfaceBase10isFinishedEv(future);
    acquire();
    return finished;
}

// The last reference to a future frees its results, on whichever thread lets it go.
bool __real__ZNK20QFutureInterfaceBase6derefTEv(void *future);
bool __wrap__ZNK20QFutureInterfaceBase6derefTEv(void *future)
{
    release();
    const bool referenced = __real__ZNK20QFutureInterfaceBase6derefTEv(future);
    acquire();
    return referenced;
}

// Posted events, queued calls and signals that may cross to another thread's event loop.
void __real__ZN16QCoreApplication9postEventEP7QObjectP6QEventi(void *receiver, void *event, int priority);
void __wrap__ZN16QCoreApplication9postEventEP7QObjectP6QEventi(void *receiver, void *event, int priority)
{
    release();
    __real__ZN16QCoreApplication9postEventEP7QObjectP6QEventi(receiver, event, priority);
}

bool __real__ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv(
    void *object, void *slot, int type, void *ret);
bool __wrap__ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv(
    void *object, void *slot, int type, void *ret)
{
    release();
    return __real__ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv(
        object, slot, type, ret);
}

void __real__ZN11QMetaObject8activateEP7QObjectPKS_iPPv(void *sender, void *meta, int index, void **argv);
void __wrap__ZN11QMetaObject8activateEP7QObjectPKS_iPPv(void *sender, void *meta, int index, void **argv)
{
    release();
    __real__ZN11QMetaObject8activateEP7QObjectPKS_iPPv(sender, meta, index, argv);
}

// Our own QMutex: its uncontended path is inline, and so seen; the contended one is inside Qt.
void __real__ZN11QBasicMutex12lockInternalEv(void *mutex);
void __wrap__ZN11QBasicMutex12lockInternalEv(void *mutex)
{
    __real__ZN11QBasicMutex12lockInternalEv(mutex);
    __tsan_acquire(mutex);
}

void __real__ZN11QBasicMutex14unlockInternalEv(void *mutex);
void __wrap__ZN11QBasicMutex14unlockInternalEv(void *mutex)
{
    __tsan_release(mutex);
    __real__ZN11QBasicMutex14unlockInternalEv(mutex);
}

} // extern "C"

// Every event a thread delivers, posted ones included, passes Qt's notify callbacks first.
namespace {

bool takeOver(void **)
{
    acquire();
    return false;
}

[[maybe_unused]] const bool registered = QInternal::registerCallback(QInternal::EventNotifyCallback, &takeOver);

} // namespace

#endif
