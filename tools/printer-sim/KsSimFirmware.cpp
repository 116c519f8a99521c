/*
 * Collects a firmware image packet by packet: begin, blocks, end. A refusal drops the image and
 * leaves the receiving state, so further blocks are refused until another begin.
 */
#include "KsSimFirmware.h"

using namespace Qt::StringLiterals;

bool KsSimFirmware::isFirmwareCommand(quint8 command)
{
    return command >= beginCommand && command <= endCommand;
}

KsSimFirmware::Step KsSimFirmware::take(quint8 command, const QByteArray &payload)
{
    switch (command) {
    case beginCommand:
        if (payload.isEmpty())
            return refuse(u"firmware begin without a version"_s);
        // A begin during a transfer starts over with an empty image.
        m_receiving = true;
        m_version = QString::fromUtf8(payload);
        m_image.clear();
        return Step::Taken;
    case blockCommand:
        if (!m_receiving)
            return refuse(u"firmware block without a begin"_s);
        m_image.append(payload);
        return Step::Taken;
    default:
        break;
    }
    if (!m_receiving)
        return refuse(u"firmware end without a begin"_s);
    if (payload.size() != 4)
        return refuse(u"firmware end with %1 bytes"_s.arg(payload.size()));
    // Cast to quint8 first, or a byte from 0x80 up could extend its sign into the higher ones.
    // Bytes 00 01 02 03 give 66051.
    const quint32 length = (quint32(quint8(payload.at(0))) << 24) | (quint32(quint8(payload.at(1))) << 16)
        | (quint32(quint8(payload.at(2))) << 8) | quint32(quint8(payload.at(3)));
    if (length != quint32(m_image.size()))
        return refuse(u"firmware image of %1 bytes announced as %2"_s.arg(m_image.size()).arg(length));
    // The image stays readable until the next begin, reset or refusal.
    m_receiving = false;
    return Step::Complete;
}

void KsSimFirmware::reset()
{
    m_receiving = false;
    m_image.clear();
}

KsSimFirmware::Step KsSimFirmware::refuse(const QString &why)
{
    m_receiving = false;
    m_image.clear();
    m_error = why;
    return Step::Refused;
}
