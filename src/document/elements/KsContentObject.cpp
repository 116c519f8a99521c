/*
 * Holds an element's content and keeps the step and length of a serial number in line with the
 * content kind. Setters store the value and then announce its key; observeValueForKey applies the
 * serial rule to a new kind and calls the handlers that the label installed. Undoing a change of
 * kind passes the earlier values back through m_restoredSerial.
 */
#include "document/elements/KsContentObject.h"

#include "base/foundation/QxUndo.h"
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
    // The baseline for the first change of kind, whose undo record is built from it.
    m_lastContentType = m_contentType;
}

void KsContentObject::observeValueForKey(const QString &key)
{
    if (key == u"contentType"_s) {
        // Runs before the handler, so the handler finds the step and length already settled.
        applySerialRule();
        // The local copy keeps the function alive if the handler installs new handlers while it
        // runs.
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

void KsContentObject::applySerialRule()
{
    const SerialValues before { m_lastContentType, m_degreeOffset, m_degreeLength };
    m_lastContentType = m_contentType;
    // Leaving the serial kind clears the length but keeps the step. Making "A007" serial with step
    // 0 gives step 1 and length 3; content without a digit gives length 0.
    SerialValues after { m_contentType, m_degreeOffset, 0 };
    // Restored values are taken once and cleared, and they count only if their kind is the one now
    // set, so a leftover cannot affect a later change.
    const std::optional<SerialValues> restored = std::exchange(m_restoredSerial, std::nullopt);
    if (restored && restored->contentType == m_contentType) {
        after = *restored;
    } else if (m_contentType == contentSerial) {
        if (after.degreeOffset == 0)
            after.degreeOffset = 1;
        after.degreeLength = int(numberStrValue(nullptr, nullptr).size());
    }
    // Stored before the step, whose setter announces a change, so that an observer of the step
    // sees the matching length.
    m_degreeLength = after.degreeLength;
    if (after.degreeOffset != m_degreeOffset)
        setDegreeOffset(after.degreeOffset);
    const bool same = after.contentType == before.contentType && after.degreeOffset == before.degreeOffset
        && after.degreeLength == before.degreeLength;
    if (same || !QxUndo::isSettingWithUndo())
        return;
    // Undoing the change gives back the step and length as they were, which the rule would not: the
    // change's own inverse runs after this one and takes them.
    QxUndo::prepareRestoreWithTarget(
        this, [this, before] { m_restoredSerial = before; }, [this] { m_restoredSerial.reset(); });
}
