#include "document/label/KsDatabaseLabel.h"

using namespace Qt::StringLiterals;

KsDatabaseLabel::KsDatabaseLabel() = default;
KsDatabaseLabel::~KsDatabaseLabel() = default;

void KsDatabaseLabel::setDataFile(const QString &file)
{
    m_dataFile = file;
    changed(u"dataFile"_s);
}

void KsDatabaseLabel::setDataSheet(int sheet)
{
    m_dataSheet = sheet;
    changed(u"dataSheet"_s);
}

void KsDatabaseLabel::setIsRepeatRemind(bool remind)
{
    m_isRepeatRemind = remind;
    changed(u"isRepeatRemind"_s);
}

bool KsDatabaseLabel::saveInfoByCreatingFile()
{
    const bool saved = KsChildrenLabel::saveInfoByCreatingFile();
    if (saved)
        m_needSave = false;
    return saved;
}

bool KsDatabaseLabel::saveInfoByExistingFile()
{
    const bool saved = KsChildrenLabel::saveInfoByExistingFile();
    if (saved)
        m_needSave = false;
    return saved;
}

void KsDatabaseLabel::registerClassType()
{
    KsChildrenLabel::registerClassType();
    m_maxPageNumber = std::max(1, m_maxPageNumber);
    m_currentPageNumber = std::max(1, m_currentPageNumber);
}
