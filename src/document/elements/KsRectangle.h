/*
 * Adds four drawing properties to the frame that KsRectObject keeps, with form() as the one
 * description that both initWithElement() and info() use.
 */
#pragma once

#include "document/elements/KsRectObject.h"
#include "document/file/KsForm.h"

// A rectangle: its kind, line width, corner radius and whether it is filled.
class KsRectangle : public KsRectObject
{
    Q_OBJECT
    Q_PROPERTY(int rectangleType READ rectangleType WRITE setRectangleType)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth)
    Q_PROPERTY(double cornerWidth READ cornerWidth WRITE setCornerWidth)
    Q_PROPERTY(bool isFilled READ isFilled WRITE setIsFilled)

public:
    KsRectangle();
    ~KsRectangle() override;

    int rectangleType() const { return m_rectangleType; }
    void setRectangleType(int type);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    double cornerWidth() const { return m_cornerWidth; }
    void setCornerWidth(double width);
    bool isFilled() const { return m_isFilled; }
    void setIsFilled(bool filled);

    static const KsForm<KsRectangle> &form();
    [[nodiscard]] static std::unique_ptr<KsRectangle> initWithElement(
        QxXMLElement &element, const KsFormContext &context);
    KsRecord info() const override;
    // Width and height in mm, the same pair that form() passes to fixedSize; change both together
    // so that new and read rectangles agree.
    void resetRect() override { placeWithSize(15, 5); }

protected:
    void observeValueForKey(const QString &key) override;
    void registerClassType() override;

private:
    // The starting values equal the last arguments of the rows in form(). A changed value here
    // needs the same change there.
    int m_rectangleType = 0;
    double m_lineWidth = 0.5;
    double m_cornerWidth = 0;
    bool m_isFilled = false;
};
