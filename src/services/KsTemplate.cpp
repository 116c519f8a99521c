/*
 * Fills a default-made record field by field; the texts are stored unchecked, so a null or empty
 * id is kept.
 */
#include "services/KsTemplate.h"

KsTemplate KsTemplate::templateWithTemplateId(
    const QString &templateId, const QString &templateName, const QString &templateVersion, const QString &templateFlag)
{
    KsTemplate record;
    record.m_templateId = templateId;
    record.m_templateName = templateName;
    record.m_templateVersion = templateVersion;
    record.m_templateFlag = templateFlag;
    return record;
}
