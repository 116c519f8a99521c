#pragma once

#include "document/elements/KsContentObject.h"
#include "document/file/KsForm.h"

// A picture: a file in the label's folder named by the content, the way it becomes dots (colour mode and
// threshold) and whether it is stretched to its frame (`isTile`).
class KsImage : public KsContentObject
{
    Q_OBJECT
    Q_PROPERTY(uint colorMode READ colorMode WRITE setColorMode)
    Q_PROPERTY(uint threshold READ threshold WRITE setThreshold)
    Q_PROPERTY(bool isTile READ isTile WRITE setIsTile)

public:
    KsImage();
    ~KsImage() override;

    uint colorMode() const { return m_colorMode; }
    void setColorMode(uint mode);
    uint threshold() const { return m_threshold; }
    void setThreshold(uint threshold);
    bool isTile() const { return m_isTile; }
    void setIsTile(bool tile);

    static const KsForm<KsImage> &form();
    // The context carries the label's file name.
    [[nodiscard]] static std::unique_ptr<KsImage> initWithElement(QxXMLElement &element, const KsFormContext &context);
    KsRecord info() const override;
    // The record with the picture file embedded in place of its name; without content when it cannot be read.
    KsRecord uploadInfo() const override;
    void resetRect() override { placeWithSize(10, 10); }

protected:
    void registerClassType() override;

private:
    uint m_colorMode = 3;
    uint m_threshold = 128;
    bool m_isTile = false;
};
