#pragma once

#include "document/elements/KsText.h"

// A date and time element: a text whose content comes from the clock, by a date and a time pattern and a
// day offset. Its refreshes redraw the label without changing it.
class KsTime : public KsText
{
    Q_OBJECT
    Q_PROPERTY(QString dateFormat READ dateFormat WRITE setDateFormat)
    Q_PROPERTY(QString timeFormat READ timeFormat WRITE setTimeFormat)
    Q_PROPERTY(int dateOffset READ dateOffset WRITE setDateOffset)

public:
    KsTime();
    ~KsTime() override;

    const QString &dateFormat() const { return m_dateFormat; }
    void setDateFormat(const QString &format);
    const QString &timeFormat() const { return m_timeFormat; }
    void setTimeFormat(const QString &format);
    // Days added to today.
    int dateOffset() const { return m_dateOffset; }
    void setDateOffset(int offset);
    bool canRefreshTime() const { return m_canRefreshTime; }
    void setCanRefreshTime(bool can) { m_canRefreshTime = can; }
    // Takes the content from the clock, unless refreshing is held off.
    void refreshTime();

    // Now plus the day offset, in the date and time patterns; a blank when neither is set.
    QString timeValue() const;

    // The smallest font size both ways, whatever the turn.
    double minWidth() const override;
    double minHeight() const override;

    static const KsForm<KsTime> &form();
    [[nodiscard]] static std::unique_ptr<KsTime> initWithElement(QxXMLElement &element, const KsFormContext &context);
    KsRecord info() const override;

protected:
    void observeValueForKey(const QString &key) override;
    void registerClassType() override;

private:
    QString m_dateFormat;
    QString m_timeFormat;
    int m_dateOffset = 0;
    bool m_canRefreshTime = true;
};
