#pragma once

#include <QByteArray>
#include <QString>

// A firmware image as the printer takes it, in framed packets outside any page:
//   F0 begin: the payload is the version the new firmware reports, as UTF-8 text;
//   F1 block: the payload is the next part of the image;
//   F2 end:   the payload is the image's length, four bytes big-endian.
// An end whose length matches the blocks received completes the image; the printer then restarts with the
// new version. A plain value kept by the printer core.
class KsSimFirmware
{
public:
    static constexpr quint8 beginCommand = 0xF0;
    static constexpr quint8 blockCommand = 0xF1;
    static constexpr quint8 endCommand = 0xF2;

    static bool isFirmwareCommand(quint8 command);

    enum class Step {
        Taken, // a begin or a block
        Complete, // the end of a whole image: newVersion() is what the printer runs after its restart
        Refused, // out of order or not whole; the image so far is dropped; error() says why
    };
    Step take(quint8 command, const QByteArray &payload);
    // The link ended: an image not yet whole is dropped.
    void reset();

    bool isReceiving() const { return m_receiving; }
    QString newVersion() const { return m_version; }
    const QByteArray &image() const { return m_image; }
    QString error() const { return m_error; }

private:
    Step refuse(const QString &why);

    bool m_receiving = false;
    QString m_version;
    QByteArray m_image;
    QString m_error;
};
