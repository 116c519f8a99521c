#pragma once

#include "document/elements/KsRectObject.h"

#include <optional>
#include <utility>

// An element with content: fixed text, a serial number whose last digit run steps from page to page, or a
// column of the bound spreadsheet; and the two handlers that the label installs to hear of content changes.
class KsContentObject : public KsRectObject
{
    Q_OBJECT
    Q_PROPERTY(QString content READ content WRITE setContent)
    Q_PROPERTY(uint contentType READ contentType WRITE setContentType)
    Q_PROPERTY(int degreeOffset READ degreeOffset WRITE setDegreeOffset)
    Q_PROPERTY(int degreeLength READ degreeLength WRITE setDegreeLength)
    Q_PROPERTY(int dataColumn READ dataColumn WRITE setDataColumn)

public:
    // Values of contentType.
    static constexpr uint contentFixed = 0;
    static constexpr uint contentSerial = 1;
    static constexpr uint contentColumn = 2;

    KsContentObject();
    ~KsContentObject() override;

    const QString &content() const { return m_content; }
    void setContent(const QString &content);
    uint contentType() const { return m_contentType; }
    void setContentType(uint type);
    int degreeOffset() const { return m_degreeOffset; }
    void setDegreeOffset(int offset);
    int degreeLength() const { return m_degreeLength; }
    void setDegreeLength(int length) { m_degreeLength = length; }
    int dataColumn() const { return m_dataColumn; }
    void setDataColumn(int column);

    void didChangedContentTypeHandler(Handler typeChanged, Handler contentChanged);

    // The serial digit run of the content, with the text before and after it; null without a digit.
    QString numberStrValue(QString *head, QString *footer) const;
    // Holds a digit and no line break, so it can count as a serial number.
    bool canAutoDegree() const;
    // The text to draw.
    virtual QString drawContent() const { return m_content; }

protected:
    void observeValueForKey(const QString &key) override;
    void registerClassType() override;

private:
    struct SerialValues
    {
        uint contentType;
        int degreeOffset;
        int degreeLength;
    };
    // A serial number steps by at least one and is as long as its digit run; other kinds have no length.
    void applySerialRule();

    QString m_content;
    uint m_contentType = contentFixed;
    int m_degreeOffset = 0;
    int m_degreeLength = 0;
    int m_dataColumn = 0;
    Handler m_didChangedContentTypeBlock;
    Handler m_didChangedContentBlock;
    // The step and length that an undone change of the kind brings back in place of the rule's.
    std::optional<SerialValues> m_restoredSerial;
    // The kind after the last change, which undoing the next one brings back.
    uint m_lastContentType = contentFixed;
};
