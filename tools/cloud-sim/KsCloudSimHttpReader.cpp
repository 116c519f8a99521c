/*
 * Cuts whole requests out of the bytes collected so far. Each call looks for the end of the
 * header, checks the header and waits until the body is complete. Bytes are removed only with a
 * finished request, so an incomplete one is parsed anew on the next call.
 */
#include "KsCloudSimHttpReader.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype maxHeaderBytes = qsizetype(32) * 1024;
// Uploaded templates carry their pictures in the body.
constexpr qsizetype maxBodyBytes = qsizetype(64) * 1024 * 1024;

} // namespace

KsCloudSimHttpReader::Result KsCloudSimHttpReader::next()
{
    const qsizetype headerEnd = m_bytes.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (m_bytes.size() > maxHeaderBytes)
            return { std::nullopt, u"a request header longer than %1 bytes"_s.arg(maxHeaderBytes) };
        return {};
    }
    QList<QByteArray> lines = m_bytes.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.takeFirst().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/1."))
        return { std::nullopt, u"not a request line"_s };
    Request request { requestLine.at(0), requestLine.at(1), {}, {} };
    for (const QByteArray &line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return { std::nullopt, u"not a header line: %1"_s.arg(QString::fromLatin1(line.left(80))) };
        // Trimming also removes the carriage return left by the split at '\n'. When a name comes
        // twice, the last value stays.
        request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    if (request.headers.contains("transfer-encoding"))
        return { std::nullopt, u"a chunked body"_s };
    bool isNumber = false;
    const qsizetype length = request.headers.value("content-length", "0").toLongLong(&isNumber);
    if (!isNumber || length < 0 || length > maxBodyBytes)
        return { std::nullopt, u"a content length the simulator cannot take"_s };
    const qsizetype bodyStart = headerEnd + 4;
    // With the blank line found at 100 and a length of 20, the body starts at 104 and 124 bytes
    // are needed.
    if (m_bytes.size() < bodyStart + length)
        return {};
    request.body = m_bytes.mid(bodyStart, length);
    // What follows the body stays as the start of the next request.
    m_bytes.remove(0, bodyStart + length);
    return { request, {} };
}
