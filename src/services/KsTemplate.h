#pragma once

#include <QString>

// One entry of the company's template catalogue on the cloud. A value: the configuration store keeps the
// account's catalogue of them, and the label library compares it with the server's.
class KsTemplate
{
public:
    static KsTemplate templateWithTemplateId(const QString &templateId, const QString &templateName,
        const QString &templateVersion, const QString &templateFlag);

    // Also the name, without extension, of the template's label file in the account's cloud folder.
    QString templateId() const { return m_templateId; }
    QString templateName() const { return m_templateName; }
    // Only ever compared for equality.
    QString templateVersion() const { return m_templateVersion; }
    // Kept and stored back as the server gave it.
    QString templateFlag() const { return m_templateFlag; }

    friend bool operator==(const KsTemplate &, const KsTemplate &) = default;

private:
    QString m_templateId;
    QString m_templateName;
    QString m_templateVersion;
    QString m_templateFlag;
};
