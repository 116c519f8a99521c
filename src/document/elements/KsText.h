#pragma once

#include "document/elements/KsFontObject.h"
#include "document/file/KsForm.h"

#include <QPointer>

#include <optional>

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

    // The height in mm of the text set at the font size (mm) in a box of the width (mm), wrapped when
    // isAutoReturn, else on its own line breaks only.
    double textHeightWithFontSize(double fontSize, double width) const;

    // The size at which the text fits the box (mm), stepping down the font-size table from its own size.
    double appropriateFontHeightWithWidth(double width, double height) const;
    // The extent along the text is at least one character; the other one follows the text or the smallest size.
    double minWidth() const override;
    double minHeight() const override;
    // A text that follows its height offers only the handle along the text: the other extent is its own.
    bool extendedByPoint(QPointF point, bool *isTapRight) const override;

    // The table whose cell this text is; nullptr for a text of its own.
    KsTable *parentTable() const;
    void setParentTable(KsTable *table);
    // A cell's place in its table, 1-based, set when the table takes it; 0 for a text of its own.
    int row() const { return m_row; }
    int col() const { return m_col; }
    void setCellPosition(int row, int col)
    {
        m_row = row;
        m_col = col;
    }

    static const KsForm<KsText> &form();
    [[nodiscard]] static std::unique_ptr<KsText> initWithElement(QxXMLElement &element, const KsFormContext &context);
    KsRecord info() const override;
    void resetRect() override;

protected:
    void observeValueForKey(const QString &key) override;
    void registerClassType() override;

private:
    // Keeps the extent across the text equal to the text's height, the far edge in place when turned.
    void fitHeightToText();
    void fitShownHeightToText();

    double m_charSpace = 0;
    QString m_lineSpace;
    bool m_isAutoReturn = true;
    bool m_isAutoHeight = true;
    QPointer<QObject> m_parentTable;
    int m_row = 0;
    int m_col = 0;
    // The frame that an undone edit brings back in place of a new measure.
    std::optional<KsRect> m_restoredRect;
    // The frame after the last change, which undoing the next one brings back.
    KsRect m_lastRect;
};
