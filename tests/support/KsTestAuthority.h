#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace KsTest {

// A certificate authority made for one test run, and a server certificate it signed for 127.0.0.1.
struct TestAuthority
{
    // The authority's certificate as a PEM file, as [cloud] caCertificate names it.
    QString authorityPath;
    QSslCertificate serverCertificate;
    QSslKey serverKey;

    bool isValid() const { return !serverCertificate.isNull() && !serverKey.isNull(); }
};

// Made with the openssl command in the folder, which must exist.
TestAuthority makeTestAuthority(const QString &folder);

} // namespace KsTest
