#pragma once

#include "document/elements/KsRectObject.h"
#include "document/file/KsForm.h"

// A line across its frame: solid or dashed with a gap in mm. The file gives its two end points.
class KsLine : public KsRectObject
{
    Q_OBJECT
    Q_PROPERTY(uint lineType READ lineType WRITE setLineType)
    Q_PROPERTY(double dashGap READ dashGap WRITE setDashGap)

public:
    KsLine();
    ~KsLine() override;

    uint lineType() const { return m_lineType; }
    void setLineType(uint type);
    double dashGap() const { return m_dashGap; }
    void setDashGap(double gap);

    static const KsForm<KsLine> &form();
    [[nodiscard]] static std::unique_ptr<KsLine> initWithElement(QxXMLElement &element, const KsFormContext &context);
    KsRecord info() const override;
    void resetRect() override { placeWithSize(10, 0.5); }

    // A line may be as thin as a quarter of a millimetre.
    double minWidth() const override;
    double minHeight() const override;

protected:
    void registerClassType() override;

private:
    uint m_lineType = 0;
    double m_dashGap = 1;
};
