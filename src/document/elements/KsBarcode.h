#pragma once

#include "document/elements/KsCodeSize.h"
#include "document/elements/KsFontObject.h"
#include "document/file/KsForm.h"
#include "printer/barcode/EncodeMode.h"

#include <array>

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
    double initializeWidth() const { return m_size.initializeWidth(); }
    void setInitializeWidth(double width) { m_size.setInitializeWidth(width); }
    double initializeHeight() const { return m_size.initializeHeight(); }
    void setInitializeHeight(double height) { m_size.setInitializeHeight(height); }

    // Computed from the display text and the resolution; not in the file.
    double minCodeWidth() const { return m_size.minCodeWidth(); }
    double minCodeHeight() const { return m_size.minCodeHeight(); }
    // The text that is encoded: the content made valid for the symbology, check digits included.
    QString drawContent() const override;
    void changeMinWidthAndHeight();
    // The minimum size, then the frame grown to it, or back to the user's size when that is larger.
    void autoCodeWidth();
    double minWidth() const override { return m_size.minWidth(orientation()); }
    double minHeight() const override { return m_size.minHeight(orientation()); }

    static Qx::EncodeMode encodeModeFromFile(qint64 type);

    // The width per bar and the share of a module that fit the bars, a margin and its bars into the dots:
    // [l, q] from a fixed-point search that starts with the dots shared evenly.
    static std::array<double, 2> calcBarDots(
        double dots, int bars, double scWidth, double mcWidth, int mcBars, double margin, int mgBars);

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
    KsCodeSize m_size;
};
