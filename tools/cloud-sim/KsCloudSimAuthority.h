#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// A certificate authority made in memory when the simulator starts, and the server certificate it signed for
// 127.0.0.1. Nothing is written to disk; the authority's key is dropped once the server certificate is signed.
// Owned by the simulator.
struct KsCloudSimAuthority
{
    QByteArray authorityPem;
    QSslCertificate serverCertificate;
    QSslKey serverKey;

    bool isValid() const { return !authorityPem.isEmpty() && !serverCertificate.isNull() && !serverKey.isNull(); }

    // An invalid authority, with the reason in error, when OpenSSL refuses a step.
    static KsCloudSimAuthority make(QString *error);
};
