/*
 * Holds a small byte value that clients read and write over D-Bus. It keeps the path of its
 * characteristic but acts on nothing there: subscriptions are switched by the characteristic's
 * StartNotify and StopNotify, not by a write here.
 */
#pragma once

#include "KsSimBlueZObject.h"

#include <QStringList>

// A descriptor of a characteristic; the printer has only the client configuration of its notifying one.
class KsSimBlueZDescriptor : public KsSimBlueZObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.bluez.GattDescriptor1")
    Q_PROPERTY(QString UUID READ uuid CONSTANT)
    Q_PROPERTY(QDBusObjectPath Characteristic READ characteristic CONSTANT)
    Q_PROPERTY(QByteArray Value READ value)
    Q_PROPERTY(QStringList Flags READ flags CONSTANT)

public:
    KsSimBlueZDescriptor(const QDBusConnection &bus, const QString &path, const QString &uuid,
        const QDBusObjectPath &characteristic, QObject *parent)
        : KsSimBlueZObject(bus, path, parent)
        , m_uuid(uuid)
        , m_characteristic(characteristic)
    { }

    QString uuid() const { return m_uuid; }
    QDBusObjectPath characteristic() const { return m_characteristic; }
    QByteArray value() const { return m_value; }
    QStringList flags() const { return { QStringLiteral("read"), QStringLiteral("write") }; }

public Q_SLOTS:
    QByteArray ReadValue(const QVariantMap &) { return m_value; }
    // Replaces the stored bytes whatever their length, with no PropertiesChanged; the next read
    // returns them.
    void WriteValue(const QByteArray &value, const QVariantMap &) { m_value = value; }

private:
    QString m_uuid;
    QDBusObjectPath m_characteristic;
    // Two zero bytes until the first write.
    QByteArray m_value = QByteArray(2, '\0');
};
