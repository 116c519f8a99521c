#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class KsCloudSim;
struct KsCloudReply;
struct KsCloudRequest;

// The simulator's downloadable fonts and logos: the font catalogue ("font") and the logo catalogue ("logo"),
// both asked for with the fixed login id "Label" (the logo catalogue with more words after commas), and the
// files they name below the server root: font/<font name>.zip and each logo's download address. Owned by
// KsCloudSim; tests and the demo fill it through the add functions.
class KsCloudSimAssets
{
public:
    struct Font
    {
        QString groupName;
        QString fontName;
        QString fontVersion;
    };
    struct Logo
    {
        QString groupName;
        QString downloadURL; // below the server root, with its extension
        QString logoVersion;
        qint64 flag = 0;
    };

    explicit KsCloudSimAssets(KsCloudSim &sim);

    // Lists the font; with an archive, serves it as font/<font name>.zip (else that file is missing).
    void addFont(const Font &font, const std::optional<QByteArray> &archive = std::nullopt);
    // Lists the logo; with a picture, serves it at its address.
    void addLogo(const Logo &logo, const std::optional<QByteArray> &picture = std::nullopt);
    QString logoVersion() const;
    void setLogoVersion(const QString &version);

    QList<Font> fonts() const;
    QList<Logo> logos() const;
    // The words of the login id that the last logo catalogue request sent, split at the commas.
    QStringList lastLogoLoginWords() const;

    // The demo's share: one English font made from the system's Liberation Serif (when installed) and three
    // logos drawn here.
    void seedDemo();

    // A zip archive holding the files stored uncompressed, and a grey-scale PNG of the picture (one byte a
    // pixel, rows top to bottom): what a server keeps, made without the app's code.
    static QByteArray storedZip(const QList<std::pair<QByteArray, QByteArray>> &files);
    static QByteArray greyPng(int width, int height, const QByteArray &pixels);

private:
    KsCloudReply fontCatalogue(const KsCloudRequest &request);
    KsCloudReply logoCatalogue(const KsCloudRequest &request);

    KsCloudSim &m_sim;
    QList<Font> m_fonts;
    QList<Logo> m_logos;
    QString m_logoVersion = QStringLiteral("1");
    QStringList m_lastLogoLoginWords;
};
