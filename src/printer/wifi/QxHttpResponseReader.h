#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// Cuts the HTTP responses of a computer that shares a printer out of the bytes its link delivers, in
// whatever pieces they come. A body's length is its Content-Length; a response without one has no body.
// A head or body beyond the limits, or a status line that is no HTTP, is garbage: everything received is
// dropped and the reader starts afresh. Owned by the Wi-Fi printer helper, one for its link; a value.
class QxHttpResponseReader
{
public:
    struct Response
    {
        int statusCode = 0;
        QByteArray body;

        bool isSuccess() const { return statusCode >= 200 && statusCode < 300; }
    };

    // The responses that the bytes complete, oldest first. Sets hadGarbage() when something was dropped.
    QList<Response> append(const QByteArray &bytes);
    void reset();
    // Whether the last append() dropped garbage.
    bool hadGarbage() const { return m_garbage; }

private:
    struct Head
    {
        int statusCode = 0;
        qsizetype bodyLength = 0;
        qsizetype size = 0;
    };

    // The head at the front of the buffer, nothing while it is incomplete; garbage sets m_garbage.
    std::optional<Head> readHead();

    QByteArray m_buffer;
    bool m_garbage = false;
};
