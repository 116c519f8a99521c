#pragma once

#include "document/elements/KsFontObject.h"
#include "document/file/KsForm.h"
#include "printer/barcode/EncodeMode.h"

// A one-dimensional barcode: the symbology, where its human-readable line goes, whether the start and stop
// characters are shown, and the size that the user gave it, which the code's own width adjusts.
class KsBarcode : public KsFontObject
{
    Q_OBJECT
    Q_PROPERTY(uint encodeMode READ encodeModeValue WRITE setEncodeModeValue)
    Q_PROPERTY(uint textFlag READ textFlag WRITE setTextFlag)
    Q_PROPERTY(bool isHideStartAndStop READ isHideStartAndStop WRITE setIsHideStartAndStop)

public:
    KsBarcode();
    ~KsBarcode() override;

    Qx::EncodeMode encodeMode() const { return m_encodeMode; }
    void setEncodeMode(Qx::EncodeMode mode);
    uint encodeModeValue() const { return uint(m_encodeMode); }
    // A symbology number of the file; numbers of older files and unknown ones map to the known modes.
    void setEncodeModeValue(uint value);
    uint textFlag() const { return m_textFlag; }
    void setTextFlag(uint flag);
    bool isHideStartAndStop() const { return m_isHideStartAndStop; }
    void setIsHideStartAndStop(bool hide);
    double initializeWidth() const { return m_initializeWidth; }
    void setInitializeWidth(double width) { m_initializeWidth = width; }
    double initializeHeight() const { return m_initializeHeight; }
    void setInitializeHeight(double height) { m_initializeHeight = height; }

    // Computed from the display text and the resolution; not in the file.
    double minCodeWidth() const { return m_minCodeWidth; }
    double minCodeHeight() const { return m_minCodeHeight; }
    // The text that is encoded: the content made valid for the symbology, check digits included.
    QString drawContent() const override;
    void changeMinWidthAndHeight();
    // The minimum size, then the frame grown to it, or back to the user's size when that is larger.
    void autoCodeWidth();
    double minWidth() const override;
    double minHeight() const override;

    static Qx::EncodeMode encodeModeFromFile(qint64 type);

    static const KsForm<KsBarcode> &form();
    [[nodiscard]] static std::unique_ptr<KsBarcode> initWithElement(
        QxXMLElement &element, const KsFormContext &context);
    KsRecord info() const override;
    void resetRect() override;

protected:
    void observeValueForKey(const QString &key) override;
    void registerClassType() override;

private:
    Qx::EncodeMode m_encodeMode = Qx::EncodeMode::Code128;
    uint m_textFlag = 2;
    bool m_isHideStartAndStop = false;
    double m_initializeWidth = 0;
    double m_initializeHeight = 0;
    double m_minCodeWidth = 0;
    double m_minCodeHeight = 0;
};
