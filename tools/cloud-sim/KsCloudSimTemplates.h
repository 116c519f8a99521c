#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class KsCloudSim;

// The template area of the cloud simulator: the company's catalogue with its version, the printer models
// with their default and favourite templates, and the usage reports received. Owned by KsCloudSim, which
// hands it its routes at construction; tests and the demo seed it and look at what arrived.
class KsCloudSimTemplates
{
public:
    struct Template
    {
        QString id;
        QString name;
        QString version;
        QString flag;
        QString content; // the template content form
        QStringList userIds; // who it was uploaded for
    };

    struct Model
    {
        QString factoryName;
        QString defaultTemplateId;
        QStringList favorTemplateIds;
    };

    explicit KsCloudSimTemplates(KsCloudSim &sim);

    // Adds or replaces a template; its version changes and so does the catalogue's.
    void addTemplate(const QString &id, const QString &name, const QString &content);
    void removeTemplate(const QString &id);
    QList<Template> templates() const;
    Template templateWithId(const QString &id) const;
    QString catalogueVersion() const;

    void setModel(const QString &modelName, const Model &model);
    QMap<QString, Model> models() const;

    // The next count downloads of the template answer with a server error.
    void failDownloads(const QString &id, int count = 1);

    // The bodies of the usage reports, in order.
    QList<QJsonObject> reports() const;

    // A few labels to start the demo with.
    void seedDemo();

private:
    void addRoutes();
    void bumpCatalogue();

    QList<Template> m_templates;
    QMap<QString, Model> m_models;
    QMap<QString, int> m_failures;
    QList<QJsonObject> m_reports;
    int m_catalogueVersion = 1;
    int m_nextTemplateVersion = 1;
    KsCloudSim &m_sim;
};
