#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>

#include <array>
#include <optional>

// Recovers the Wi-Fi credentials that a phone or computer sends a printer as the lengths of broadcast
// datagrams: every data byte comes as three lengths (CRC and byte high nibbles, its index, CRC and byte low
// nibbles), between runs of the guide lengths 512 to 515. Fed one length at a time; a plain value.
class KsSimProvisioningDecoder
{
public:
    struct Credentials
    {
        QByteArray ssid;
        QByteArray password;
        std::array<quint8, 6> bssid {};
        // The sender's IPv4 address as it put it among the data.
        QHostAddress sender;
        // The first data byte, which the answer repeats.
        quint8 totalLength = 0;
    };

    // The credentials once every byte is in and the checks hold; the decoder then starts afresh.
    std::optional<Credentials> feed(int length);
    // Bytes with a wrong CRC, and whole sets whose checks failed.
    int rejected() const { return m_rejected; }

    static quint8 crc8(const QByteArray &bytes);

private:
    std::optional<Credentials> complete();

    std::array<int, 3> m_window {};
    int m_seen = 0;
    QMap<int, quint8> m_bytes;
    int m_rejected = 0;
};
