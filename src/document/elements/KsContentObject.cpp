#include "document/elements/KsContentObject.h"

#include "base/foundation/StringNumber.h"
#include "base/foundation/StringValidate.h"

using namespace Qt::StringLiterals;

KsContentObject::KsContentObject() = default;
KsContentObject::~KsContentObject() = default;

void KsContentObject::setContent(const QString &content)
{
    m_content = content;
    changed(u"content"_s);
}

void KsContentObject::setContentType(uint type)
{
    m_contentType = type;
    changed(u"contentType"_s);
}

void KsContentObject::setDegreeOffset(int offset)
{
    m_degreeOffset = offset;
    changed(u"degreeOffset"_s);
}

void KsContentObject::setDataColumn(int column)
{
    m_dataColumn = column;
    changed(u"dataColumn"_s);
}

void KsContentObject::didChangedContentTypeHandler(Handler typeChanged, Handler contentChanged)
{
    m_didChangedContentTypeBlock = std::move(typeChanged);
    m_didChangedContentBlock = std::move(contentChanged);
}

QString KsContentObject::numberStrValue(QString *head, QString *footer) const
{
    return Qx::numberStrValue(m_content, head, footer);
}

bool KsContentObject::canAutoDegree() const
{
    return Qx::hasNumber(m_content);
}

void KsContentObject::registerClassType()
{
    KsRectObject::registerClassType();
    addClassType(KsClassType::ContentObject);
}

void KsContentObject::observeValueForKey(const QString &key)
{
    if (key == u"contentType"_s) {
        m_degreeLength = 0;
        if (m_contentType == contentSerial) {
            if (m_degreeOffset == 0)
                setDegreeOffset(1);
            m_degreeLength = int(numberStrValue(nullptr, nullptr).size());
        }
        if (const Handler handler = m_didChangedContentTypeBlock)
            handler();
        return;
    }
    if (key == u"content"_s) {
        if (const Handler handler = m_didChangedContentBlock)
            handler();
    }
    KsRectObject::observeValueForKey(key);
}
