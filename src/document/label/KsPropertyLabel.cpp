/*
 * Works out the printable area beside a flag label's tail, sets properties by name and passes
 * redraws to the host.
 */
#include "document/label/KsPropertyLabel.h"

#include "base/foundation/QxUndo.h"

KsPropertyLabel::KsPropertyLabel() = default;
KsPropertyLabel::~KsPropertyLabel() = default;

double KsPropertyLabel::printX() const
{
    // A left tail of 20 on paper 60 wide gives x 20 and a print width of 40.
    return m_isFlagLabel && m_tailDirection == tailLeft ? std::max(0.0, m_tailLength) : 0;
}

double KsPropertyLabel::printY() const
{
    return m_isFlagLabel && m_tailDirection == tailTop ? std::max(0.0, m_tailLength) : 0;
}

double KsPropertyLabel::printWidth() const
{
    const bool isSideTail = m_tailDirection == tailLeft || m_tailDirection == tailRight;
    const double width = m_labelWidth - m_tailLength;
    // A tail that would leave nothing yields the full width.
    return m_isFlagLabel && isSideTail && width > 0 ? width : m_labelWidth;
}

double KsPropertyLabel::printHeight() const
{
    const bool isEndTail = m_tailDirection == tailTop || m_tailDirection == tailBottom;
    const double height = m_labelHeight - m_tailLength;
    return m_isFlagLabel && isEndTail && height > 0 ? height : m_labelHeight;
}

void KsPropertyLabel::editLabelWithValue(const QVariant &value, const QString &key)
{
    if (editMode() != LabelEditMode::Edit) {
        // The key must be a declared property; for another name Qt merely stores a dynamic
        // property and no setter runs.
        setProperty(key.toLatin1().constData(), value);
        return;
    }
    QxUndo::begin();
    QxUndo::addUndoObject(this, value, key);
    QxUndo::end();
}

void KsPropertyLabel::reloadDraw(std::function<void()> completion)
{
    // Without a host the completion is dropped, not run.
    if (m_host)
        m_host->reloadDraw(std::move(completion));
}
