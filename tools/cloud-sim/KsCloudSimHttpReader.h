#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

// Reads the HTTP/1.1 requests of one connection, one after the other, as their bytes arrive. Bodies come with
// a Content-Length; chunked bodies are refused. Owned by the simulator, one for each connection.
class KsCloudSimHttpReader
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray target;
        // Lower-case names; values without the blanks around them.
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
    };
    struct Result
    {
        std::optional<Request> request;
        // Set when the bytes are no request at all; the connection cannot go on.
        QString error;
    };

    void append(const QByteArray &bytes) { m_bytes.append(bytes); }
    // The next whole request; neither request nor error while its bytes are still on the way.
    Result next();

private:
    QByteArray m_bytes;
};
