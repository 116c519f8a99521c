// kesto-printer-sim: a label printer on this machine, for developers and the demo.

#include "KsPrinterSimulator.h"
#include "KsSimPrivateBus.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcProgram, "kesto.printersim")

struct Option
{
    QString name;
    QString description;
    QString value;
};

// The order is the order of --help.
const QList<Option> options = {
    { u"role"_s, u"printer, or pc for a computer that hosts printers over HTTP"_s, u"role"_s },
    { u"bind"_s, u"address to listen on (default 127.0.0.1)"_s, u"address"_s },
    { u"discovery-port"_s, u"UDP port of discovery (default 15216)"_s, u"port"_s },
    { u"link-port"_s, u"TCP port of the link (default 15216)"_s, u"port"_s },
    { u"provisioning-port"_s, u"UDP port where Wi-Fi credentials arrive (default 7001; 0 turns it off)"_s, u"port"_s },
    { u"answer-port"_s, u"UDP port of the sender that the credentials' answer goes to (default 18266)"_s, u"port"_s },
    { u"name"_s, u"printer name"_s, u"name"_s },
    { u"dpi"_s, u"resolution, 203 or 300"_s, u"dpi"_s },
    { u"head"_s, u"head width in dots"_s, u"dots"_s },
    { u"flags"_s, u"software flags, e.g. 0x50"_s, u"flags"_s },
    { u"hardware-flags"_s, u"hardware flags"_s, u"flags"_s },
    { u"type"_s, u"device type (1, 2, 240, 255)"_s, u"type"_s },
    { u"soft-version"_s, u"firmware version"_s, u"text"_s },
    { u"hard-version"_s, u"hardware version byte, e.g. 0x12 for 1.2"_s, u"byte"_s },
    { u"buffer"_s, u"receive buffer in bytes"_s, u"bytes"_s },
    { u"drain"_s, u"bytes a second that printing takes from the buffer; 0 never"_s, u"rate"_s },
    { u"out"_s, u"folder for the printed pages as PNG"_s, u"folder"_s },
    { u"pc-name"_s, u"computer name in pc role"_s, u"name"_s },
    { u"pc-printers"_s, u"printers the computer offers, comma separated"_s, u"names"_s },
    { u"fail-status"_s, u"answer status queries with this code (e.g. 35 no paper, 5 busy)"_s, u"code"_s },
    { u"fail-after"_s, u"pages to print before --fail-status applies (default 0)"_s, u"pages"_s },
    { u"fail-times"_s, u"status replies with that code, then ready again (default: always)"_s, u"count"_s },
    { u"silent-after"_s, u"pages to print before the printer stops answering"_s, u"pages"_s },
    { u"split"_s, u"cut every reply at these byte positions, comma separated"_s, u"positions"_s },
    { u"split-pause"_s, u"milliseconds between the pieces (default 30)"_s, u"ms"_s },
    { u"drop-page"_s, u"drop the link during this page (1 = the first page)"_s, u"page"_s },
    { u"drop-after"_s, u"bytes of that page before the link drops (default 0)"_s, u"bytes"_s },
    { u"bluez"_s,
        u"also pose as a Bluetooth LE device of a fake BlueZ on the D-Bus at this address, or on a bus of its own "
        "with private"_s,
        u"address"_s },
    { u"ble-address"_s, u"the device's Bluetooth address"_s, u"address"_s },
    { u"mtu"_s, u"the link's MTU (default 185)"_s, u"bytes"_s },
    { u"model"_s, u"model number in the device information service"_s, u"text"_s },
    { u"ffe0"_s, u"offer service FFE0 with characteristic FFE1 instead of the data service"_s, {} },
};

int number(const QCommandLineParser &parser, const QString &name, int fallback)
{
    if (!parser.isSet(name))
        return fallback;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok, 0);
    if (!ok) {
        std::fprintf(stderr, "kesto-printer-sim: --%s takes a number\n", qPrintable(name));
        std::exit(1);
    }
    return value;
}

KsSimPrinterConfig configFrom(const QCommandLineParser &parser)
{
    KsSimPrinterConfig config;
    config.name = parser.isSet(u"name"_s) ? parser.value(u"name"_s) : config.name;
    config.dpi = number(parser, u"dpi"_s, config.dpi);
    config.headWidth = number(parser, u"head"_s, config.headWidth);
    config.softwareFlags = quint32(number(parser, u"flags"_s, int(config.softwareFlags)));
    config.hardwareFlags = quint32(number(parser, u"hardware-flags"_s, int(config.hardwareFlags)));
    config.deviceType = quint8(number(parser, u"type"_s, config.deviceType));
    config.softVersion = parser.isSet(u"soft-version"_s) ? parser.value(u"soft-version"_s) : config.softVersion;
    config.hardVersion = quint8(number(parser, u"hard-version"_s, config.hardVersion));
    config.bufferBytes = number(parser, u"buffer"_s, config.bufferBytes);
    config.drainBytesPerSecond = number(parser, u"drain"_s, config.drainBytesPerSecond);
    config.pcName = parser.isSet(u"pc-name"_s) ? parser.value(u"pc-name"_s) : config.pcName;
    if (parser.isSet(u"pc-printers"_s))
        config.pcPrinters = parser.value(u"pc-printers"_s).split(u',', Qt::SkipEmptyParts);
    return config;
}

void applyFaults(const QCommandLineParser &parser, KsPrinterSimulator &simulator)
{
    if (parser.isSet(u"fail-status"_s))
        simulator.printer().failAfterPages(number(parser, u"fail-after"_s, 0), number(parser, u"fail-status"_s, 0),
            number(parser, u"fail-times"_s, -1));
    if (parser.isSet(u"silent-after"_s))
        simulator.printer().silentAfterPages(number(parser, u"silent-after"_s, 0));
    if (parser.isSet(u"drop-page"_s))
        simulator.printer().dropLinkDuringPage(number(parser, u"drop-page"_s, 1), number(parser, u"drop-after"_s, 0));
    if (parser.isSet(u"split"_s)) {
        QList<int> positions;
        for (const QString &position : parser.value(u"split"_s).split(u',', Qt::SkipEmptyParts))
            positions.append(position.toInt());
        simulator.splitReplies(positions, number(parser, u"split-pause"_s, 30));
    }
}

KsSimBlueZ::Options blueZOptions(const QCommandLineParser &parser)
{
    KsSimBlueZ::Options options;
    options.address = parser.isSet(u"ble-address"_s) ? parser.value(u"ble-address"_s) : options.address;
    options.mtu = quint16(number(parser, u"mtu"_s, options.mtu));
    options.modelNumber = parser.isSet(u"model"_s) ? parser.value(u"model"_s) : options.modelNumber;
    options.layout = parser.isSet(u"ffe0"_s) ? KsSimBlueZ::Layout::Ffe0 : options.layout;
    return options;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"kesto-printer-sim"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"A label printer on this machine that speaks the printer protocol."_s);
    parser.addHelpOption();
    for (const Option &option : options)
        parser.addOption(QCommandLineOption(option.name, option.description, option.value));
    parser.process(app);

    const QString role = parser.isSet(u"role"_s) ? parser.value(u"role"_s) : u"printer"_s;
    if (role != u"printer"_s && role != u"pc"_s) {
        std::fprintf(stderr, "kesto-printer-sim: --role is printer or pc\n");
        return 1;
    }
    const QHostAddress address(parser.isSet(u"bind"_s) ? parser.value(u"bind"_s) : u"127.0.0.1"_s);
    if (address.isNull()) {
        std::fprintf(stderr, "kesto-printer-sim: --bind takes an address\n");
        return 1;
    }

    KsPrinterSimulator simulator(configFrom(parser));
    // A long demo would otherwise keep every page in memory; the PNG files keep them all.
    simulator.printer().setPagesKept(100);
    if (parser.isSet(u"out"_s))
        simulator.printer().setOutputFolder(QDir(parser.value(u"out"_s)).absolutePath());
    applyFaults(parser, simulator);
    const auto linkRole = role == u"pc"_s ? KsPrinterSimulator::Role::PcHost : KsPrinterSimulator::Role::Printer;
    if (!simulator.listen(linkRole, quint16(number(parser, u"discovery-port"_s, 15216)),
            quint16(number(parser, u"link-port"_s, 15216)), address)) {
        std::fprintf(stderr, "kesto-printer-sim: cannot listen\n");
        return 1;
    }
    // Another simulator may hold the port; the printer then only does without it.
    if (const int port = number(parser, u"provisioning-port"_s, 7001); port
        && !simulator.listenForProvisioning(quint16(port), quint16(number(parser, u"answer-port"_s, 18266)), address))
        std::fprintf(stderr, "kesto-printer-sim: cannot listen for Wi-Fi credentials on port %d\n", port);
    KsSimPrivateBus bus;
    if (parser.isSet(u"bluez"_s)) {
        QString busAddress = parser.value(u"bluez"_s);
        if (busAddress == u"private"_s) {
            if (!bus.start()) {
                std::fprintf(stderr, "kesto-printer-sim: cannot start a D-Bus daemon\n");
                return 1;
            }
            busAddress = bus.address();
            std::printf("DBUS_SYSTEM_BUS_ADDRESS=%s\n", qPrintable(busAddress));
        }
        if (!simulator.startBlueZ(busAddress, blueZOptions(parser))) {
            std::fprintf(stderr, "kesto-printer-sim: cannot pose as a BlueZ device\n");
            return 1;
        }
    }
    std::printf("kesto-printer-sim: %s on %s, discovery %u, link %u\n", qPrintable(simulator.printer().config().name),
        qPrintable(address.toString()), simulator.discoveryPort(), simulator.linkPort());
    std::fflush(stdout);
    QObject::connect(&simulator.printer(), &KsSimPrinter::pagePrinted, &app,
        [](int index) { qCInfo(lcProgram) << "page" << index + 1 << "done"; });
    return app.exec();
}
