// kesto-cloud-sim: the cloud server on this machine, for developers and the demo.
//
//   kesto-cloud-sim [--port N] [--ca-out FILE] [--suffix C] [--demo]
//
// It listens on 127.0.0.1, writes the certificate authority that the app must trust to FILE, and prints its
// address. State lives in memory and ends with the program.

#include "KsCloudSim.h"
#include "KsCloudSimDemo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void refuse(const QString &line)
{
    std::fprintf(stderr, "kesto-cloud-sim: %s\n", qPrintable(line));
    std::exit(1);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"kesto-cloud-sim"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"The cloud interface over HTTPS on 127.0.0.1, for developers."_s);
    parser.addHelpOption();
    parser.addOptions({
        { u"port"_s, u"TCP port (default: any free one)"_s, u"port"_s },
        { u"ca-out"_s, u"write the certificate authority to trust as PEM to this file"_s, u"file"_s },
        { u"suffix"_s, u"the character appended to passwords before their digest"_s, u"character"_s },
        { u"demo"_s, u"start with the demo company, its two users and what the areas add for it"_s },
    });
    parser.process(app);

    bool isNumber = true;
    const uint port = parser.isSet(u"port"_s) ? parser.value(u"port"_s).toUInt(&isNumber) : 0;
    if (!isNumber || port > 65535)
        refuse(u"--port takes a port number"_s);

    KsCloudSim sim;
    if (parser.isSet(u"suffix"_s))
        sim.setPasswordSuffix(parser.value(u"suffix"_s));
    if (parser.isSet(u"demo"_s))
        KsCloudSimDemo::seed(sim);
    QString error;
    if (!sim.start(quint16(port), &error))
        refuse(u"cannot start: %1"_s.arg(error));
    if (parser.isSet(u"ca-out"_s) && !writeFile(parser.value(u"ca-out"_s), sim.caCertificatePem()))
        refuse(u"cannot write %1"_s.arg(parser.value(u"ca-out"_s)));

    std::printf("kesto-cloud-sim: listening on %s\n", qPrintable(sim.rootUrl()));
    if (parser.isSet(u"demo"_s))
        std::printf("%s", qPrintable(KsCloudSimDemo::signInText()));
    std::fflush(stdout);
    return app.exec();
}
