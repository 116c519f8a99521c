/*
 * Walks one Bluetooth LE session from discovery to a lost link, with Qt's client on the test's
 * thread and the simulated printer on a KsSimThread, joined by a private D-Bus. Each step waits
 * for its signal or state before the next starts, as Qt's calls only begin the work. The printer's
 * state is touched only inside simulator.run(), and results come back through captured variables.
 * The bytes in notified and the printer's pages add up over the whole test, so later checks count
 * on from earlier ones.
 */
#include "KsSimPrivateBus.h"
#include "KsSimThread.h"
#include "SimTestSupport.h"
#include "support/KsTest.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QDBusInterface>
#include <QDBusReply>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using SimTest::bytes;

namespace {

const QBluetoothUuid dataService(u"49535343-fe7d-4ae5-8fa9-9fafd205e455"_s);
const QBluetoothUuid writeCharacteristic(u"49535343-8841-43f4-a8d4-ecbe34729bb3"_s);
const QBluetoothUuid notifyCharacteristic(u"49535343-1e4d-4bd9-ba61-23c647249616"_s);

bool waitFor(const std::function<bool()> &done)
{
    // qWaitFor keeps the event loop running, without which no Bluetooth signal would arrive; it
    // gives up after ten seconds.
    return QTest::qWaitFor(done, 10000);
}

} // namespace

// Qt Bluetooth, as the app uses it, against the fake BlueZ on a bus of its own: it finds the printer,
// connects, subscribes, writes and reads the replies as notifications, and sees the link drop.
TEST(SimBlueZ, ServesQtBluetoothFromFindingToADroppedLink)
{
    KsSimPrivateBus bus;
    ASSERT_TRUE(bus.start());
    // Both variables have to be set before Qt first touches the system bus or Bluetooth: the
    // shared bus connection is opened once and kept, and the version given here is used in
    // choosing the low-energy backend.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
    qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
    KsSimThread simulator;
    bool started = false;
    QString devicePath;
    simulator.run([&](KsPrinterSimulator &sim) {
        started = sim.startBlueZ(bus.address());
        devicePath = sim.blueZ()->devicePath();
    });
    ASSERT_TRUE(started);

    QBluetoothDeviceDiscoveryAgent agent;
    QList<QBluetoothDeviceInfo> found;
    QObject::connect(&agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered,
        [&](const QBluetoothDeviceInfo &info) { found.append(info); });
    agent.start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    ASSERT_TRUE(waitFor([&] { return !found.isEmpty(); })) << agent.errorString().toStdString();
    agent.stop();
    EXPECT_EQ(found.first().address().toString(), u"02:4B:53:00:00:01"_s);
    EXPECT_EQ(found.first().name(), u"KS-M4-123056789"_s);

    std::unique_ptr<QLowEnergyController> controller(QLowEnergyController::createCentral(found.first()));
    controller->connectToDevice();
    ASSERT_TRUE(waitFor([&] { return controller->state() == QLowEnergyController::ConnectedState; }))
        << controller->errorString().toStdString();
    controller->discoverServices();
    ASSERT_TRUE(waitFor([&] { return controller->state() == QLowEnergyController::DiscoveredState; }));
    EXPECT_TRUE(controller->services().contains(dataService));
    EXPECT_TRUE(controller->services().contains(QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::DeviceInformation)));

    std::unique_ptr<QLowEnergyService> service(controller->createServiceObject(dataService));
    ASSERT_TRUE(service);
    // Characteristics and their descriptors can be looked up only after the details are
    // discovered; before that, characteristic() returns invalid objects.
    service->discoverDetails();
    ASSERT_TRUE(waitFor([&] { return service->state() == QLowEnergyService::RemoteServiceDiscovered; }));
    const QLowEnergyCharacteristic notifier = service->characteristic(notifyCharacteristic);
    const QLowEnergyCharacteristic writer = service->characteristic(writeCharacteristic);
    ASSERT_TRUE(notifier.isValid() && writer.isValid());
    EXPECT_TRUE(writer.properties() & QLowEnergyCharacteristic::WriteNoResponse);

    QByteArray notified;
    // Appends rather than replaces, since a reply may come split over several notifications.
    QObject::connect(service.get(), &QLowEnergyService::characteristicChanged,
        [&](const QLowEnergyCharacteristic &, const QByteArray &value) { notified += value; });
    bool subscribed = false;
    // Connected before the write, so the confirmation cannot be missed. The first command waits
    // for it, because a reply sent before the subscription would not be notified.
    QObject::connect(service.get(), &QLowEnergyService::descriptorWritten, [&] { subscribed = true; });
    service->writeDescriptor(
        notifier.clientCharacteristicConfiguration(), QLowEnergyCharacteristic::CCCDEnableNotification);
    ASSERT_TRUE(waitFor([&] { return subscribed; }));

    // Without a response nothing confirms the write itself; the notified reply is the sign that it
    // arrived.
    service->writeCharacteristic(writer, bytes("1F720088"), QLowEnergyService::WriteWithoutResponse);
    ASSERT_TRUE(waitFor([&] { return notified.size() >= 6; }));
    EXPECT_EQ(notified, bytes("1F720201800A"));

    service->writeCharacteristic(writer, bytes("1F200088 1F27010188 1F26010188 1F42010088 1B4A01 1F280088 1F700088"),
        QLowEnergyService::WriteWithoutResponse);
    // The six bytes of the first reply are still in notified, so 11 means five more have come. The
    // page is counted only after that.
    ASSERT_TRUE(waitFor([&] { return notified.size() >= 11; }));
    qsizetype pages = 0;
    QStringList errors;
    simulator.run([&](KsPrinterSimulator &sim) {
        pages = sim.printer().pages().size();
        errors = sim.printer().protocolErrors();
    });
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    // Asks the bus directly, past Qt Bluetooth. systemBus() reaches the private bus through the
    // address set at the start.
    QDBusInterface properties(u"org.bluez"_s, devicePath + u"/service0010/char0011"_s,
        u"org.freedesktop.DBus.Properties"_s, QDBusConnection::systemBus());
    const QDBusReply<QVariant> mtu = properties.call(u"Get"_s, u"org.bluez.GattCharacteristic1"_s, u"MTU"_s);
    EXPECT_EQ(mtu.value().toInt(), 185);

    // With hardware flow control the printer holds each acknowledgement until a batch fits again, so writes that
    // wait for theirs never overrun it, however slowly it prints.
    simulator.run([](KsPrinterSimulator &sim) {
        KsSimPrinterConfig config = sim.printer().config();
        config.softwareFlags = 0x150;
        // Ten writes of 60 three-byte commands are 1800 bytes, more than the 1200 the buffer
        // holds, so the printer has to hold back acknowledgements while it drains. At 5000 bytes a
        // second the whole job takes well under the ten seconds of each wait.
        config.bufferBytes = 1200;
        config.drainBytesPerSecond = 5000;
        sim.printer().setConfig(config);
    });
    int acknowledged = 0;
    QObject::connect(service.get(), &QLowEnergyService::characteristicWritten, [&] { ++acknowledged; });
    QList<QByteArray> writes { bytes("1F200088 1F27010188 1F2602C25888 1F42010088") };
    // 180 bytes a write stay within the 182 that an MTU of 185 leaves after the three-byte ATT
    // header.
    for (int write = 0; write < 10; ++write)
        writes.append(bytes("1B4A01").repeated(60));
    writes.append(bytes("1F280088"));
    for (const QByteArray &write : std::as_const(writes)) {
        // The count is taken before the write, so the wait ends only on a new acknowledgement and
        // just one write is under way at a time.
        const int before = acknowledged;
        service->writeCharacteristic(writer, write, QLowEnergyService::WriteWithResponse);
        ASSERT_TRUE(waitFor([&] { return acknowledged > before; }));
    }
    // Starts at -1 so that the check for 0 passes only on a value read from the printer.
    int overruns = -1;
    simulator.run([&](KsPrinterSimulator &sim) {
        pages = sim.printer().pages().size();
        overruns = sim.printer().overruns();
    });
    // The page of the first job is still in the list, so this one makes two.
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(overruns, 0);

    // The simulator's side drops the link; the client must notice by itself, as
    // disconnectFromDevice() is not called.
    simulator.run([](KsPrinterSimulator &sim) { sim.dropLink(); });
    EXPECT_TRUE(waitFor([&] { return controller->state() == QLowEnergyController::UnconnectedState; }));
}
