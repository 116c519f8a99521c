#pragma once

#include <QProcess>
#include <QString>

#include <memory>

// A D-Bus daemon of its own for the fake BlueZ, so that nothing touches the machine's buses. Made by tests
// and by the program; the daemon ends with this object.
class KsSimPrivateBus
{
public:
    KsSimPrivateBus() = default;
    ~KsSimPrivateBus();
    KsSimPrivateBus(const KsSimPrivateBus &) = delete;
    KsSimPrivateBus &operator=(const KsSimPrivateBus &) = delete;

    // Starts the daemon and waits for its address; false when there is no dbus-daemon.
    [[nodiscard]] bool start();
    QString address() const { return m_address; }

private:
    std::unique_ptr<QProcess> m_daemon;
    QString m_address;
};
