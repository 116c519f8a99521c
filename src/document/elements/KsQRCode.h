#pragma once

#include "document/elements/KsCodeSize.h"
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
    double initializeWidth() const { return m_size.initializeWidth(); }
    void setInitializeWidth(double width) { m_size.setInitializeWidth(width); }
    double initializeHeight() const { return m_size.initializeHeight(); }
    void setInitializeHeight(double height) { m_size.setInitializeHeight(height); }

    // Computed from the display text and the resolution; not in the file.
    double minCodeWidth() const { return m_size.minCodeWidth(); }
    double minCodeHeight() const { return m_size.minCodeHeight(); }
    // The content; for none a blank in an empty data cell, else the default address.
    QString drawContent() const override;
    void changeMinWidthAndHeight();
    // The minimum size, then the frame grown to it, or back to the user's size when that is larger.
    void autoCodeWidth();
    double minWidth() const override { return m_size.minWidth(orientation()); }
    double minHeight() const override { return m_size.minHeight(orientation()); }

    static const KsForm<KsQRCode> &form();
    [[nodiscard]] static std::unique_ptr<KsQRCode> initWithElement(QxXMLElement &element, const KsFormContext &context);
    KsRecord info() const override;
    void resetRect() override;

protected:
    void observeValueForKey(const QString &key) override;
    void registerClassType() override;

private:
    int m_zoneSize = 0;
    uint m_eccLevel = 0;
    KsCodeSize m_size;
};
