#include "printer/wifi/QxHttpResponseReader.h"

namespace {

constexpr qsizetype maxHeadBytes = qsizetype(16) * 1024;
constexpr qsizetype maxBodyBytes = qsizetype(1024) * 1024;
const QByteArray headEnd = QByteArrayLiteral("\r\n\r\n");

// The status code of "HTTP/1.x NNN reason", or 0 when the line is none.
int statusCodeOf(const QByteArray &line)
{
    if (!line.startsWith("HTTP/") || line.size() < 12 || line.at(8) != ' ')
        return 0;
    bool ok = false;
    const int code = line.mid(9, 3).toInt(&ok);
    return ok && code >= 100 && code <= 599 ? code : 0;
}

// The Content-Length header's value: 0 when absent, -1 when it is no number.
qsizetype contentLength(const QList<QByteArray> &headerLines)
{
    for (const QByteArray &line : headerLines) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.first(colon).trimmed().compare("Content-Length", Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        const qlonglong length = line.sliced(colon + 1).trimmed().toLongLong(&ok);
        return ok && length >= 0 ? qsizetype(length) : -1;
    }
    return 0;
}

} // namespace

QList<QxHttpResponseReader::Response> QxHttpResponseReader::append(const QByteArray &bytes)
{
    m_garbage = false;
    m_buffer.append(bytes);
    QList<Response> responses;
    while (const std::optional<Head> head = readHead()) {
        if (m_buffer.size() < head->size + head->bodyLength)
            break;
        responses.append({ head->statusCode, m_buffer.mid(head->size, head->bodyLength) });
        m_buffer.remove(0, head->size + head->bodyLength);
    }
    return responses;
}

void QxHttpResponseReader::reset()
{
    m_buffer.clear();
    m_garbage = false;
}

std::optional<QxHttpResponseReader::Head> QxHttpResponseReader::readHead()
{
    const qsizetype end = m_buffer.indexOf(headEnd);
    const auto garbage = [this]() -> std::optional<Head> {
        m_buffer.clear();
        m_garbage = true;
        return std::nullopt;
    };
    if (end < 0)
        return m_buffer.size() > maxHeadBytes ? garbage() : std::nullopt;
    if (end > maxHeadBytes)
        return garbage();
    QList<QByteArray> lines = m_buffer.first(end).split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    const int statusCode = lines.isEmpty() ? 0 : statusCodeOf(lines.first());
    const qsizetype bodyLength = contentLength(lines.mid(1));
    if (statusCode == 0 || bodyLength < 0 || bodyLength > maxBodyBytes)
        return garbage();
    return Head { statusCode, bodyLength, end + headEnd.size() };
}
