#pragma once

#include "document/elements/KsFontObject.h"
#include "document/file/KsForm.h"

#include <QPointer>

class KsTable;

// A text element, and the form of every table cell: the font element with character and line spacing and
// the wrapping rules.
class KsText : public KsFontObject
{
    Q_OBJECT
    Q_PROPERTY(double charSpace READ charSpace WRITE setCharSpace)
    Q_PROPERTY(QString lineSpace READ lineSpace WRITE setLineSpace)
    Q_PROPERTY(bool isAutoReturn READ isAutoReturn WRITE setIsAutoReturn)
    Q_PROPERTY(bool isAutoHeight READ isAutoHeight WRITE setIsAutoHeight)

public:
    KsText();
    ~KsText() override;

    double charSpace() const { return m_charSpace; }
    void setCharSpace(double space);
    // A line-spacing code such as "1_0".
    const QString &lineSpace() const { return m_lineSpace; }
    void setLineSpace(const QString &space);
    bool isAutoReturn() const { return m_isAutoReturn; }
    void setIsAutoReturn(bool autoReturn);
    bool isAutoHeight() const { return m_isAutoHeight; }
    void setIsAutoHeight(bool autoHeight);

    // The text shown and measured: a blank for an empty data cell, the placeholder for other empty texts.
    QString drawContent() const override;
    // The extra space between lines in mm that the line-spacing code gives.
    double lineSpaceValue() const;

    // The table whose cell this text is; nullptr for a text of its own.
    KsTable *parentTable() const;
    void setParentTable(KsTable *table);

    static const KsForm<KsText> &form();
    [[nodiscard]] static std::unique_ptr<KsText> initWithElement(QxXMLElement &element, const KsFormContext &context);
    KsRecord info() const override;
    void resetRect() override;

protected:
    void observeValueForKey(const QString &key) override;
    void registerClassType() override;

private:
    double m_charSpace = 0;
    QString m_lineSpace;
    bool m_isAutoReturn = true;
    bool m_isAutoHeight = true;
    QPointer<QObject> m_parentTable;
};
