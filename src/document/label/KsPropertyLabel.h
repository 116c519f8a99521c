#pragma once

#include "document/label/KsFileLabel.h"
#include "document/label/KsLabelHost.h"

#include <QPointer>

// The label-wide properties (paper, print settings, background, lock, flag-label tail, RFID), the print area
// that they leave to elements, and the undoable edit of one property. Each property is observed: a set calls
// the change hook with its name, which KsLabel answers.
class KsPropertyLabel : public KsFileLabel
{
    Q_OBJECT
    Q_PROPERTY(QString labelName READ labelName WRITE setLabelName)
    Q_PROPERTY(double labelWidth READ labelWidth WRITE setLabelWidth)
    Q_PROPERTY(double labelHeight READ labelHeight WRITE setLabelHeight)
    Q_PROPERTY(uint gapType READ gapType WRITE setGapType)
    Q_PROPERTY(double gapLength READ gapLength WRITE setGapLength)
    Q_PROPERTY(int printOrientation READ printOrientation WRITE setPrintOrientation)
    Q_PROPERTY(double printHorOffset READ printHorOffset WRITE setPrintHorOffset)
    Q_PROPERTY(double printVerOffset READ printVerOffset WRITE setPrintVerOffset)
    Q_PROPERTY(uint printDarkness READ printDarkness WRITE setPrintDarkness)
    Q_PROPERTY(uint printSpeed READ printSpeed WRITE setPrintSpeed)
    Q_PROPERTY(QString background READ background WRITE setBackground)
    Q_PROPERTY(bool isLocked READ isLocked WRITE setIsLocked)
    Q_PROPERTY(bool isFlagLabel READ isFlagLabel WRITE setIsFlagLabel)
    Q_PROPERTY(uint mirrorMode READ mirrorMode WRITE setMirrorMode)
    Q_PROPERTY(uint tailDirection READ tailDirection WRITE setTailDirection)
    Q_PROPERTY(double tailLength READ tailLength WRITE setTailLength)
    Q_PROPERTY(bool isOpenRFID READ isOpenRFID WRITE setIsOpenRFID)
    Q_PROPERTY(QString RFID READ RFID WRITE setRFID)

public:
    // Values of tailDirection.
    static constexpr uint tailTop = 0;
    static constexpr uint tailBottom = 1;
    static constexpr uint tailLeft = 2;
    static constexpr uint tailRight = 3;

    KsPropertyLabel();
    ~KsPropertyLabel() override;

    // Sort position in the label list; not in the file and not observed.
    uint labelIndex() const { return m_labelIndex; }
    void setLabelIndex(uint index) { m_labelIndex = index; }

    const QString &labelName() const { return m_labelName; }
    void setLabelName(const QString &name) { set(m_labelName, name, u"labelName"); }
    double labelWidth() const { return m_labelWidth; }
    void setLabelWidth(double width) { set(m_labelWidth, width, u"labelWidth"); }
    double labelHeight() const { return m_labelHeight; }
    void setLabelHeight(double height) { set(m_labelHeight, height, u"labelHeight"); }
    // 0 continuous, 1 holed, 2 gapped, 3 black mark.
    uint gapType() const { return m_gapType; }
    void setGapType(uint type) { set(m_gapType, type, u"gapType"); }
    double gapLength() const { return m_gapLength; }
    void setGapLength(double length) { set(m_gapLength, length, u"gapLength"); }
    int printOrientation() const { return m_printOrientation; }
    void setPrintOrientation(int orientation) { set(m_printOrientation, orientation, u"printOrientation"); }
    double printHorOffset() const { return m_printHorOffset; }
    void setPrintHorOffset(double offset) { set(m_printHorOffset, offset, u"printHorOffset"); }
    double printVerOffset() const { return m_printVerOffset; }
    void setPrintVerOffset(double offset) { set(m_printVerOffset, offset, u"printVerOffset"); }
    // 1 to 15; 0 the printer's own.
    uint printDarkness() const { return m_printDarkness; }
    void setPrintDarkness(uint darkness) { set(m_printDarkness, darkness, u"printDarkness"); }
    // 1 to 5; 0 the printer's own.
    uint printSpeed() const { return m_printSpeed; }
    void setPrintSpeed(uint speed) { set(m_printSpeed, speed, u"printSpeed"); }
    // A file name in the label's folder; empty for none.
    const QString &background() const { return m_background; }
    void setBackground(const QString &background) { set(m_background, background, u"background"); }
    // Locks moving and resizing of every element.
    bool isLocked() const { return m_isLocked; }
    void setIsLocked(bool locked) { set(m_isLocked, locked, u"isLocked"); }
    bool isFlagLabel() const { return m_isFlagLabel; }
    void setIsFlagLabel(bool flag) { set(m_isFlagLabel, flag, u"isFlagLabel"); }
    // 0 none, 1 a copy turned by 180 degrees, 2 a copy moved by half the print height.
    uint mirrorMode() const { return m_mirrorMode; }
    void setMirrorMode(uint mode) { set(m_mirrorMode, mode, u"mirrorMode"); }
    uint tailDirection() const { return m_tailDirection; }
    void setTailDirection(uint direction) { set(m_tailDirection, direction, u"tailDirection"); }
    double tailLength() const { return m_tailLength; }
    void setTailLength(double length) { set(m_tailLength, length, u"tailLength"); }
    bool isOpenRFID() const { return m_isOpenRFID; }
    void setIsOpenRFID(bool open) { set(m_isOpenRFID, open, u"isOpenRFID"); }
    const QString &RFID() const { return m_RFID; }
    void setRFID(const QString &rfid) { set(m_RFID, rfid, u"RFID"); }

    // The part of the paper that elements may use: all of it but a flag label's tail.
    double printX() const;
    double printY() const;
    double printWidth() const;
    double printHeight() const;

    // Sets one property by name: while editing as one undo step (nothing when it holds the value already),
    // otherwise plainly.
    void editLabelWithValue(const QVariant &value, const QString &key);

    // The screen that shows the label; the label only looks back at it.
    void setLabelHost(KsLabelHost *host) { m_host = host; }
    // cppcheck-suppress CastIntegerToAddressAtReturn ; m_host is a QPointer, not an integer
    KsLabelHost *labelHost() const { return m_host; }
    LabelEditMode editMode() const { return m_host ? m_host->editMode() : LabelEditMode::StaticPreview; }
    bool isMultiple() const { return m_host && m_host->isMultiple(); }
    void reloadDraw(std::function<void()> completion) override;

private:
    template<class V> void set(V &field, const V &value, const char16_t *key)
    {
        field = value;
        changed(QString::fromUtf16(key));
    }

    uint m_labelIndex = 0;
    QString m_labelName;
    double m_labelWidth = 0;
    double m_labelHeight = 0;
    uint m_gapType = 0;
    double m_gapLength = 0;
    int m_printOrientation = 0;
    double m_printHorOffset = 0;
    double m_printVerOffset = 0;
    uint m_printDarkness = 0;
    uint m_printSpeed = 0;
    QString m_background;
    bool m_isLocked = false;
    bool m_isFlagLabel = false;
    uint m_mirrorMode = 0;
    uint m_tailDirection = 0;
    double m_tailLength = 0;
    bool m_isOpenRFID = false;
    QString m_RFID;
    QPointer<KsLabelHost> m_host;
};
