#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QUrlQuery>

#include <functional>
#include <memory>

class KsCloudSimAccounts;
class KsCloudSimAssets;
class KsCloudSimFirmware;
class KsCloudSimTemplates;

// One request as the simulator received it.
struct KsCloudRequest
{
    QString method; // "GET", "POST", "PUT", "DELETE"
    QString path; // below the API base or the server root, without the leading "/" and without the query
    QUrlQuery query; // decoded values
    QByteArray body;
    QJsonValue json; // the body read as JSON; undefined when it is none
};

// What the simulator answers; faults (below) may still change it on the way out.
struct KsCloudReply
{
    int httpStatus = 200;
    QByteArray contentType = "application/json";
    QByteArray body;

    // {"statusCode": code, "resultInfo": result}; an undefined result leaves "resultInfo" out.
    static KsCloudReply envelope(int statusCode, const QJsonValue &result = QJsonValue::Undefined);
    static KsCloudReply file(const QByteArray &bytes);
    static KsCloudReply notFound();
};

using KsCloudHandler = std::function<KsCloudReply(const KsCloudRequest &request)>;

// The cloud interface over HTTPS on 127.0.0.1 with a certificate made at start, its state in memory: a library
// that tests make in-process, and the program kesto-cloud-sim around it. It shares no code with src/, so that
// it can disagree with the app. Each area of the interface (accounts, users, templates, fonts and logos,
// firmware) keeps its own state in its own class and adds its routes at construction.
class KsCloudSim : public QObject
{
    Q_OBJECT

public:
    // How the next answers to one route go wrong.
    enum class Fault {
        None,
        Silence, // accept the request and never answer
        CutBody, // announce the whole length, send half, close
        HtmlError, // 500 with an HTML page
        WrongTypes, // the envelope with every value of "resultInfo" turned into the wrong JSON type
        NotAnObject, // a JSON array in place of the envelope
    };

    explicit KsCloudSim(QObject *parent = nullptr);
    ~KsCloudSim() override;

    // Listens on 127.0.0.1 (port 0: any free one). False with the reason in error.
    [[nodiscard]] bool start(quint16 port = 0, QString *error = nullptr);
    // "https://127.0.0.1:PORT/": the server root; crashUrl() is the root + "qx/".
    QString rootUrl() const;
    QString crashUrl() const;
    // The PEM certificate of the authority that signed the server's certificate, for [cloud] caCertificate.
    QByteArray caCertificatePem() const;

    // API routes match method and path exactly; file routes serve GETs below the root. A later route or file
    // for the same method and path replaces the earlier one.
    void addRoute(const QString &method, const QString &path, KsCloudHandler handler);
    void addFile(const QString &path, const QByteArray &bytes);
    // A route below the server root rather than the API base, such as "qx/crash"; it comes before the files.
    void addRootRoute(const QString &method, const QString &path, KsCloudHandler handler);

    // The next count requests to method + path fail this way (count < 0: all of them). The path is the one
    // that KsCloudRequest records: below the API base for API routes, below the root for the others.
    void setFault(const QString &method, const QString &path, Fault fault, int count = 1);
    // Every request received, in order (for tests to look at what was sent).
    QList<KsCloudRequest> requests() const;

    // The character appended to a password before its upper-case MD5 digest.
    QString passwordSuffix() const;
    void setPasswordSuffix(const QString &suffix);

    KsCloudSimAccounts &accounts();
    KsCloudSimAssets &assets();
    KsCloudSimFirmware &firmware();
    KsCloudSimTemplates &templates();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
