#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <gmock/gmock.h>

namespace KsTest {

// Collects the app's own log lines (categories "kesto.*") while it lives; other messages pass on as before.
class LogCapture
{
public:
    LogCapture()
    {
        const QMutexLocker lock(&mutex());
        lines().clear();
        previous() = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(previous()); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList messages() const
    {
        const QMutexLocker lock(&mutex());
        return lines();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && QByteArrayView(context.category).startsWith("kesto.")) {
            const QMutexLocker lock(&mutex());
            lines() << message;
            return;
        }
        if (previous())
            previous()(type, context, message);
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList &lines()
    {
        static QStringList l;
        return l;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler h = nullptr;
        return h;
    }
};

// Matches a QString that begins with the prefix, such as a log line with its reason after the text.
MATCHER_P(BeginsWith, prefix, "begins with " + ::testing::PrintToString(prefix))
{
    return arg.startsWith(prefix);
}

} // namespace KsTest
