#include "KsSimProvisioningDecoder.h"

namespace {

constexpr int base = 40;
constexpr int indexBase = base + 256;
constexpr int lastIndex = 127;
constexpr int headLength = 9;

bool isNibbleLength(int length)
{
    return length >= base && length < base + 256;
}

} // namespace

// Bit by bit, least significant bit first.
quint8 KsSimProvisioningDecoder::crc8(const QByteArray &bytes)
{
    quint8 crc = 0;
    for (const char c : bytes) {
        quint8 value = quint8(c);
        for (int bit = 0; bit < 8; ++bit) {
            const bool mix = (crc ^ value) & 1;
            crc >>= 1;
            if (mix)
                crc ^= 0x8C;
            value >>= 1;
        }
    }
    return crc;
}

std::optional<KsSimProvisioningDecoder::Credentials> KsSimProvisioningDecoder::feed(int length)
{
    m_window = { m_window[1], m_window[2], length };
    if (++m_seen < 3)
        return std::nullopt;
    const int index = m_window[1] - indexBase;
    if (index < 0 || index > lastIndex || !isNibbleLength(m_window[0]) || !isNibbleLength(m_window[2]))
        return std::nullopt;
    const int high = m_window[0] - base;
    const int low = m_window[2] - base;
    const quint8 byte = quint8((high & 0x0F) << 4 | (low & 0x0F));
    const quint8 crc = quint8((high & 0xF0) | (low >> 4));
    const char pair[] = { char(byte), char(index) };
    if (crc8(QByteArray(pair, 2)) != crc) {
        ++m_rejected;
        return std::nullopt;
    }
    m_bytes.insert(index, byte);
    return complete();
}

std::optional<KsSimProvisioningDecoder::Credentials> KsSimProvisioningDecoder::complete()
{
    if (!m_bytes.contains(0))
        return std::nullopt;
    const int total = m_bytes.value(0);
    for (int index = 0; index < total + 6; ++index) {
        if (!m_bytes.contains(index))
            return std::nullopt;
    }
    QByteArray bytes;
    for (int index = 0; index < total + 6; ++index)
        bytes.append(char(m_bytes.value(index)));
    m_bytes.clear();

    const int passwordLength = quint8(bytes[1]);
    quint8 check = 0;
    for (int index = 0; index < total; ++index) {
        if (index != 4)
            check ^= quint8(bytes[index]);
    }
    Credentials credentials;
    credentials.totalLength = quint8(total);
    credentials.password = bytes.mid(headLength, passwordLength);
    credentials.ssid = bytes.mid(headLength + passwordLength, total - headLength - passwordLength);
    const QByteArray bssid = bytes.mid(total, 6);
    for (int i = 0; i < 6; ++i)
        credentials.bssid[i] = quint8(bytes[total + i]);
    credentials.sender = QHostAddress(quint32(quint8(bytes[5])) << 24 | quint32(quint8(bytes[6])) << 16
        | quint32(quint8(bytes[7])) << 8 | quint8(bytes[8]));
    if (total < headLength || headLength + passwordLength > total || check != quint8(bytes[4])
        || crc8(credentials.ssid) != quint8(bytes[2]) || crc8(bssid) != quint8(bytes[3])) {
        ++m_rejected;
        return std::nullopt;
    }
    return credentials;
}
