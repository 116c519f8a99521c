/*
 * Registers the font and logo catalogue routes, keeps the lists they answer from, and builds the
 * demo's zip and PNG bytes by hand. The add functions put an entry in a list and, when bytes are
 * given, hand the file to the simulator, so a catalogue can name a file that is not served. Each
 * catalogue request is checked by the words of its login id before the list is turned into JSON.
 * The drawing helpers feed greyPng and storedZip, which share the checksum and byte-order
 * functions here.
 */
#include "KsCloudSimAssets.h"

#include "KsCloudSim.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QtEndian>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The one login id that the catalogues accept, and the code for any other.
const QString catalogueLoginId = u"Label"_s;
constexpr int kRefused = 10;

const QString demoFontFile = u"/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf"_s;
constexpr int demoLogoSide = 96;

// The reflected CRC-32 that both zip and PNG use. The table holds the remainder for each byte
// value and is made once, on the first call. The register starts with all bits set and is inverted
// at the end, as both formats expect, so leaving out either step would make readers reject the
// files.
quint32 crc32(const QByteArray &bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> made {};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Writes the lowest bytes first, as zip wants: 0x0800 in two bytes becomes 00 08. Bits above the
// given byte count are dropped, so a two-byte field holds at most 65535.
void appendLittle(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

void appendBig(QByteArray &out, quint32 value)
{
    for (int i = 3; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// A demo logo: black where the shape's test holds, white elsewhere.
QByteArray drawn(const std::function<bool(double x, double y)> &inside)
{
    // Samples each pixel at its centre and maps it to -1..1 on both axes: column 0 gives about
    // -0.99 and column 95 about 0.99. Rows run downwards, so a negative y is in the upper half of
    // the picture.
    QByteArray pixels;
    for (int row = 0; row < demoLogoSide; ++row) {
        for (int column = 0; column < demoLogoSide; ++column) {
            const double x = (column + 0.5) / demoLogoSide * 2 - 1;
            const double y = (row + 0.5) / demoLogoSide * 2 - 1;
            pixels.append(inside(x, y) ? char(0) : char(255));
        }
    }
    return KsCloudSimAssets::greyPng(demoLogoSide, demoLogoSide, pixels);
}

// "Label,a" gives the words "Label" and "a". A missing login id gives one empty word, not an empty
// list.
QStringList loginWords(const KsCloudRequest &request)
{
    return request.query.queryItemValue(u"loginID"_s, QUrl::FullyDecoded).split(u',');
}

} // namespace

KsCloudSimAssets::KsCloudSimAssets(KsCloudSim &sim)
    : m_sim(sim)
{
    // The handlers keep a pointer to this object, so it must stay at its address for as long as
    // the simulator can answer these routes.
    m_sim.addRoute(u"GET"_s, u"font"_s, [this](const KsCloudRequest &request) { return fontCatalogue(request); });
    m_sim.addRoute(u"GET"_s, u"logo"_s, [this](const KsCloudRequest &request) { return logoCatalogue(request); });
}

void KsCloudSimAssets::addFont(const Font &font, const std::optional<QByteArray> &archive)
{
    // Nothing looks for an earlier entry of the same name: adding a font twice lists it twice.
    m_fonts.append(font);
    if (archive)
        m_sim.addFile(u"font/"_s + font.fontName + u".zip"_s, *archive);
}

void KsCloudSimAssets::addLogo(const Logo &logo, const std::optional<QByteArray> &picture)
{
    m_logos.append(logo);
    if (picture)
        m_sim.addFile(logo.downloadURL, *picture);
}

QString KsCloudSimAssets::logoVersion() const
{
    return m_logoVersion;
}

// Adding a logo leaves this version as it is, so a caller that wants the catalogue to count as
// changed has to set a new one.
void KsCloudSimAssets::setLogoVersion(const QString &version)
{
    m_logoVersion = version;
}

QList<KsCloudSimAssets::Font> KsCloudSimAssets::fonts() const
{
    return m_fonts;
}

QList<KsCloudSimAssets::Logo> KsCloudSimAssets::logos() const
{
    return m_logos;
}

QStringList KsCloudSimAssets::lastLogoLoginWords() const
{
    return m_lastLogoLoginWords;
}

void KsCloudSimAssets::seedDemo()
{
    // When the font file cannot be opened, the demo goes on with an empty font list and still gets
    // its logos.
    QFile serif(demoFontFile);
    if (serif.open(QIODevice::ReadOnly))
        addFont(
            { u"英文字体"_s, u"LiberationSerif"_s, u"1"_s }, storedZip({ { "LiberationSerif.ttf", serif.readAll() } }));
    const auto ring = [](double x, double y) {
        const double r = std::hypot(x, y);
        return r > 0.6 && r < 0.85;
    };
    const auto cross = [](double x, double y) {
        return (std::abs(x - y) < 0.15 || std::abs(x + y) < 0.15) && std::abs(x) < 0.75 && std::abs(y) < 0.75;
    };
    // The tip is at x = 0, y = -0.8. The sides widen downwards until they reach x = -1 and x = 1
    // at the base, y = 0.8.
    const auto triangle = [](double x, double y) { return y < 0.8 && y > 1.6 * std::abs(x) - 0.8; };
    addLogo({ u"演示/形状"_s, u"logo/demo/ring.png"_s, u"1"_s, 0 }, drawn(ring));
    addLogo({ u"演示/形状"_s, u"logo/demo/cross.png"_s, u"1"_s, 0 }, drawn(cross));
    addLogo({ u"演示/形状"_s, u"logo/demo/triangle.png"_s, u"1"_s, 0 }, drawn(triangle));
    setLogoVersion(u"demo-1"_s);
}

// Writes each file as local header, name and data, and collects the matching directory entries on
// the side, because the directory has to follow all the files. With one file "a.txt" of 5 bytes,
// the header takes 30 bytes and name and data 10, so the directory starts at offset 40.
QByteArray KsCloudSimAssets::storedZip(const QList<std::pair<QByteArray, QByteArray>> &files)
{
    QByteArray out;
    QByteArray directory;
    for (const auto &[name, data] : files) {
        // Taken before the header is appended: the directory entry must point at the start of the
        // local header, not at the data.
        const quint32 offset = quint32(out.size());
        const quint32 crc = crc32(data);
        // Local header: version 2.0, UTF-8 names (bit 11), stored, no date.
        appendLittle(out, 0x04034b50, 4);
        appendLittle(out, 20, 2);
        appendLittle(out, 0x0800, 2);
        appendLittle(out, 0, 2);
        appendLittle(out, 0, 4);
        appendLittle(out, crc, 4);
        // Compressed and uncompressed size are the same, since the data is stored as it is.
        appendLittle(out, quint32(data.size()), 4);
        appendLittle(out, quint32(data.size()), 4);
        appendLittle(out, quint32(name.size()), 2);
        appendLittle(out, 0, 2);
        out += name + data;
        appendLittle(directory, 0x02014b50, 4);
        appendLittle(directory, 20, 2);
        appendLittle(directory, 20, 2);
        appendLittle(directory, 0x0800, 2);
        appendLittle(directory, 0, 2);
        appendLittle(directory, 0, 4);
        appendLittle(directory, crc, 4);
        appendLittle(directory, quint32(data.size()), 4);
        appendLittle(directory, quint32(data.size()), 4);
        appendLittle(directory, quint32(name.size()), 2);
        // Extra field, comment, disk, internal and external attributes: none.
        appendLittle(directory, 0, 4);
        appendLittle(directory, 0, 4);
        appendLittle(directory, 0, 4);
        appendLittle(directory, offset, 4);
        directory += name;
    }
    const quint32 directoryOffset = quint32(out.size());
    out += directory;
    appendLittle(out, 0x06054b50, 4);
    // Two disk numbers of two bytes each, both 0 for an archive in one piece. The entry counts for
    // this disk and for the whole archive below are equal for the same reason.
    appendLittle(out, 0, 4);
    appendLittle(out, quint32(files.size()), 2);
    appendLittle(out, quint32(files.size()), 2);
    appendLittle(out, quint32(directory.size()), 4);
    appendLittle(out, directoryOffset, 4);
    appendLittle(out, 0, 2);
    return out;
}

// Expects width * height bytes in pixels. The picture becomes the three chunks that a PNG needs at
// least: header, one block of compressed rows, and end.
QByteArray KsCloudSimAssets::greyPng(int width, int height, const QByteArray &pixels)
{
    // The length counts the data alone, while the checksum covers type and data.
    const auto chunk = [](QByteArray &out, const QByteArray &type, const QByteArray &data) {
        appendBig(out, quint32(data.size()));
        out += type + data;
        appendBig(out, crc32(type + data));
    };
    QByteArray header;
    appendBig(header, quint32(width));
    appendBig(header, quint32(height));
    // The length is passed because the literal contains zero bytes, at which a C string would end.
    header += QByteArray("\x08\x00\x00\x00\x00", 5); // 8 bits, grey, deflate, no filter kinds, no interlace
    QByteArray rows;
    // Every row starts with a filter byte, 0 for unfiltered. A picture 96 pixels wide therefore
    // gives 97 bytes a row before compression.
    for (int row = 0; row < height; ++row)
        rows += char(0) + pixels.mid(qsizetype(row) * width, width);
    // qCompress puts the length before the zlib stream that PNG wants.
    const QByteArray compressed = qCompress(rows).mid(4);
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", compressed);
    chunk(out, "IEND", {});
    return out;
}

KsCloudReply KsCloudSimAssets::fontCatalogue(const KsCloudRequest &request)
{
    // The whole list is compared, so "Label,x" is refused here although the logo catalogue accepts
    // it.
    if (loginWords(request) != QStringList { catalogueLoginId })
        return KsCloudReply::envelope(kRefused);
    QJsonArray items;
    for (const Font &font : m_fonts) {
        items.append(QJsonObject { { u"groupName"_s, font.groupName }, { u"fontName"_s, font.fontName },
            { u"fontVersion"_s, font.fontVersion } });
    }
    return KsCloudReply::envelope(0, QJsonObject { { u"items"_s, items } });
}

KsCloudReply KsCloudSimAssets::logoCatalogue(const KsCloudRequest &request)
{
    // Recorded before the check, so a refused request replaces the remembered words too. Only the
    // first word decides whether the catalogue is given.
    m_lastLogoLoginWords = loginWords(request);
    if (m_lastLogoLoginWords.value(0) != catalogueLoginId)
        return KsCloudReply::envelope(kRefused);
    QJsonArray items;
    for (const Logo &logo : m_logos) {
        items.append(QJsonObject { { u"groupName"_s, logo.groupName }, { u"downloadURL"_s, logo.downloadURL },
            { u"logoVersion"_s, logo.logoVersion }, { u"flag"_s, logo.flag } });
    }
    return KsCloudReply::envelope(0, QJsonObject { { u"version"_s, m_logoVersion }, { u"items"_s, items } });
}
