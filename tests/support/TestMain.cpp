#include "support/KsTest.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QTemporaryDir *home = nullptr;

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// libgsf itself leaks the entries of a damaged OLE2 directory; the multimedia system keeps what it learnt of
// the sound server (libpulse, its PulseAudio device provider) and of its plugins for the process, GStreamer's
// encoding bin leaks a little when it is disposed, and GLib allocates as it is loaded. Whole stacks of each
// allocation, not only the frames with frame pointers, let the leak checker tell its leaks from ours.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libgsf-1.so\n"
           "leak:libpulse.so\n"
           "leak:libgstpulseaudio.so\n"
           "leak:libgstreamermediaplugin.so\n"
           "leak:libgstencoding.so\n"
           "leak:_dl_init\n";
}
#endif

QString KsTest::appHome()
{
    return home->path();
}

int main(int argc, char *argv[])
{
    QTemporaryDir scratch;
    // cppcheck-suppress danglingLifetime ; every test runs inside main, while the scratch folder lives
    home = &scratch;
    qputenv("KESTO_HOME", scratch.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program does (QxTesseractEngine::limitThreadsOfProcess), which the simulator's tests don't link.
    if (!qEnvironmentVariableIsSet("OMP_THREAD_LIMIT"))
        qputenv("OMP_THREAD_LIMIT", "1");
    // No test reaches the computer's own system bus, and through it its Bluetooth adapter or its network
    // manager: a screen that scans for printers would otherwise scan the real radio. A test that needs the bus
    // starts a private one (KsSimPrivateBus) and points this variable at it.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kesto-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
