#pragma once

#include "document/elements/KsContentObject.h"
#include "document/file/KsForm.h"

// A QR code: its quiet zone and error correction level (0 to 3 for L, M, Q, H), and the size that the user
// gave it, which the code's own module count adjusts.
class KsQRCode : public KsContentObject
{
    Q_OBJECT
    Q_PROPERTY(int zoneSize READ zoneSize WRITE setZoneSize)
    Q_PROPERTY(uint eccLevel READ eccLevel WRITE setEccLevel)

public:
    KsQRCode();
    ~KsQRCode() override;

    int zoneSize() const { return m_zoneSize; }
    void setZoneSize(int size);
    uint eccLevel() const { return m_eccLevel; }
    void setEccLevel(uint level);
    double initializeWidth() const { return m_initializeWidth; }
    void setInitializeWidth(double width) { m_initializeWidth = width; }
    double initializeHeight() const { return m_initializeHeight; }
    void setInitializeHeight(double height) { m_initializeHeight = height; }

    static const KsForm<KsQRCode> &form();
    [[nodiscard]] static std::unique_ptr<KsQRCode> initWithElement(QxXMLElement &element, const KsFormContext &context);
    KsRecord info() const override;
    void resetRect() override;

protected:
    void registerClassType() override;

private:
    int m_zoneSize = 0;
    uint m_eccLevel = 0;
    double m_initializeWidth = 0;
    double m_initializeHeight = 0;
};
