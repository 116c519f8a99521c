#include "KsSimPrivateBus.h"

#include <QLoggingCategory>

#include <csignal>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcBus, "kesto.printersim")

constexpr int startMs = 5000;

} // namespace

KsSimPrivateBus::~KsSimPrivateBus()
{
    if (!m_daemon)
        return;
    m_daemon->terminate();
    if (!m_daemon->waitForFinished(startMs))
        m_daemon->kill();
    m_daemon->waitForFinished(startMs);
}

bool KsSimPrivateBus::start()
{
    m_daemon = std::make_unique<QProcess>();
    m_daemon->setProcessChannelMode(QProcess::SeparateChannels);
    // The daemon goes with its parent, even one that crashed or was killed.
    m_daemon->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_daemon->start(u"dbus-daemon"_s, { u"--session"_s, u"--nofork"_s, u"--print-address=1"_s });
    if (!m_daemon->waitForStarted(startMs)) {
        qCWarning(lcBus).noquote() << "cannot start dbus-daemon:" << m_daemon->errorString();
        return false;
    }
    while (!m_daemon->canReadLine()) {
        if (!m_daemon->waitForReadyRead(startMs)) {
            qCWarning(lcBus) << "dbus-daemon gave no address";
            return false;
        }
    }
    m_address = QString::fromUtf8(m_daemon->readLine()).trimmed();
    return !m_address.isEmpty();
}
