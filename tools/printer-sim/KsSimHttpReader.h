#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

// Reads the HTTP requests that a computer hosting printers receives on its link, one after the other, as
// their bytes arrive. Owned by the simulator's PC-host link.
class KsSimHttpReader
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray target;
        // Lower-case names; values without the blanks around them.
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
        // The request line and the headers as they came, up to the blank line.
        QByteArray head;
    };
    struct Result
    {
        std::optional<Request> request;
        // Set when the bytes are no request at all; the link cannot go on.
        QString error;
    };

    void append(const QByteArray &bytes);
    // The next whole request; neither request nor error while its bytes are still on the way.
    Result next();
    void reset() { m_bytes.clear(); }

private:
    QByteArray m_bytes;
};
