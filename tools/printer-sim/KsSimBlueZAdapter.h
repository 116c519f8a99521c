/*
 * Declares the adapter's D-Bus face: constant properties with fixed answers, and two, Powered and
 * Discovering, that change at run time. Both go through setters that announce the change, so the
 * fields are not to be written past them. Code in the process learns of a power change through
 * poweredChanged.
 */
#pragma once

#include "KsSimBlueZObject.h"

#include <QStringList>

// The fake BlueZ's one adapter, hci0: powered, and discovering while a client asks it to.
class KsSimBlueZAdapter : public KsSimBlueZObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.Adapter1")
    Q_PROPERTY(QString Address READ address CONSTANT)
    Q_PROPERTY(QString AddressType READ addressType CONSTANT)
    Q_PROPERTY(QString Name READ name CONSTANT)
    Q_PROPERTY(QString Alias READ name CONSTANT)
    Q_PROPERTY(bool Powered READ isPowered WRITE setPowered)
    Q_PROPERTY(bool Discoverable READ no CONSTANT)
    Q_PROPERTY(bool Pairable READ no CONSTANT)
    Q_PROPERTY(bool Discovering READ isDiscovering)
    Q_PROPERTY(QStringList UUIDs READ uuids CONSTANT)

public:
    KsSimBlueZAdapter(const QDBusConnection &bus, QObject *parent);

    QString address() const { return QStringLiteral("02:4B:53:00:00:FE"); }
    QString addressType() const { return QStringLiteral("public"); }
    QString name() const { return QStringLiteral("kesto-sim"); }
    bool isPowered() const { return m_powered; }
    void setPowered(bool powered);
    // Shared getter of the properties that are false for good, Discoverable and Pairable.
    bool no() const { return false; }
    bool isDiscovering() const { return m_discovering; }
    QStringList uuids() const { return {}; }

public Q_SLOTS:
    void StartDiscovery();
    void StopDiscovery();
    void SetDiscoveryFilter(const QVariantMap &filter);
    QStringList GetDiscoveryFilters();
    void RemoveDevice(const QDBusObjectPath &device);

Q_SIGNALS:
    void poweredChanged(bool powered);

private:
    void setDiscovering(bool discovering);

    // Powered from the start, so a client can scan without switching the adapter on first.
    bool m_powered = true;
    bool m_discovering = false;
};
