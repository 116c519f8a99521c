/*
 * Runs the openssl command three times to make a short-lived authority, a server key with its
 * signing request, and the server certificate signed from them, then loads the server's half into
 * Qt's types. The steps meet only through files in the caller's folder, each reading what earlier
 * ones wrote, so their order is fixed. A step that fails ends the work with a default
 * TestAuthority, for which isValid() is false.
 */
#include "support/KsTestAuthority.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

// Blocks until the command ends. A program that cannot be started, a run longer than 30 seconds, a
// crash and a non-zero exit code all give false.
bool openssl(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(u"openssl"_s, arguments);
    return process.waitForFinished(30'000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

const QStringList ecKey { u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s, u"ec_paramgen_curve:prime256v1"_s, u"-nodes"_s };

} // namespace

KsTest::TestAuthority KsTest::makeTestAuthority(const QString &folder)
{
    const QDir dir(folder);
    QFile extensions(dir.filePath(u"server.ext"_s));
    if (!extensions.open(QIODevice::WriteOnly)
        || extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n")
            < 0)
        return TestAuthority();
    // Closing flushes the text, which the last openssl call reads from another process.
    extensions.close();

    const bool made = openssl(folder,
                          QStringList { u"req"_s, u"-x509"_s, u"-days"_s, u"2"_s, u"-subj"_s, u"/CN=Kesto Test CA"_s,
                              u"-keyout"_s, u"ca.key"_s, u"-out"_s, u"ca.pem"_s }
                              + ecKey)
        && openssl(folder,
            QStringList {
                u"req"_s, u"-subj"_s, u"/CN=127.0.0.1"_s, u"-keyout"_s, u"server.key"_s, u"-out"_s, u"server.csr"_s }
                + ecKey)
        && openssl(folder,
            { u"x509"_s, u"-req"_s, u"-days"_s, u"2"_s, u"-in"_s, u"server.csr"_s, u"-CA"_s, u"ca.pem"_s, u"-CAkey"_s,
                u"ca.key"_s, u"-CAcreateserial"_s, u"-extfile"_s, u"server.ext"_s, u"-out"_s, u"server.pem"_s });
    if (!made)
        return TestAuthority();

    QFile certificate(dir.filePath(u"server.pem"_s));
    QFile key(dir.filePath(u"server.key"_s));
    if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
        return TestAuthority();
    // The key is parsed as EC because ecKey asks for that kind; another algorithm there needs a
    // change here too.
    return { dir.filePath(u"ca.pem"_s), QSslCertificate(&certificate), QSslKey(&key, QSsl::Ec) };
}
