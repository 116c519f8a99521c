/*
 * Buffers incoming bytes and cuts whole requests off the front. next() parses from the start of
 * the buffer on each call and removes bytes only when header and body are both there, so a partial
 * request is simply parsed again later. After an error the bytes stay until reset().
 */
#include "KsSimHttpReader.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype maxHeaderBytes = qsizetype(16) * 1024;
constexpr qsizetype maxBodyBytes = qsizetype(1024) * 1024;

} // namespace

void KsSimHttpReader::append(const QByteArray &bytes)
{
    m_bytes.append(bytes);
}

KsSimHttpReader::Result KsSimHttpReader::next()
{
    const qsizetype headerEnd = m_bytes.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (m_bytes.size() > maxHeaderBytes)
            return { std::nullopt, u"a request header longer than %1 bytes"_s.arg(maxHeaderBytes) };
        return {};
    }
    // Every line of the header, the last one too, ends in CR LF.
    QList<QByteArray> lines = m_bytes.left(headerEnd + 2).split('\n');
    // The text ends in a line feed, so split leaves an empty last part.
    lines.removeLast();
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/1."))
        return { std::nullopt, u"not a request line: %1"_s.arg(QString::fromLatin1(lines.first().left(80))) };
    Request request { requestLine.at(0), requestLine.at(1), {}, {}, m_bytes.left(headerEnd + 2) };
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const QByteArray &line = lines.at(index);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !line.endsWith('\r'))
            return { std::nullopt, u"not a header line: %1"_s.arg(QString::fromLatin1(line.left(80))) };
        // A repeated name keeps only its last value.
        request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    bool isNumber = false;
    const qsizetype length = request.headers.value("content-length", "0").toLongLong(&isNumber);
    if (!isNumber || length < 0 || length > maxBodyBytes)
        return { std::nullopt, u"a content length the host cannot take"_s };
    const qsizetype bodyStart = headerEnd + 4;
    // With headerEnd 20 and length 5, the body starts at 24 and 29 bytes are needed.
    if (m_bytes.size() < bodyStart + length)
        return {};
    request.body = m_bytes.mid(bodyStart, length);
    // Bytes of a following request stay for the next call.
    m_bytes.remove(0, bodyStart + length);
    return { request, {} };
}
