#pragma once

#include "base/ui/KsBaseTableViewCell.h"

#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

// One font of the font list: its name, whether it can be used, downloaded or updated, and while it downloads
// the received size and share with a progress bar. Reads the font service's download table at each
// refresh(), which the list runs twice a second. Owned by the font list.
class KsFontTableViewCell : public KsBaseTableViewCell
{
    Q_OBJECT

public:
    explicit KsFontTableViewCell(QWidget *parent = nullptr);

    // The font's name, its catalogue version and its group name (the catalogue's key, untranslated).
    void setFont(const QString &fontName, const QString &fontVersion, const QString &fontGroup);
    QString fontName() const { return name; }

    // The progress text of a download: size and share, or the size alone when the expected length is not
    // known (0 or less), for which the bar runs without an end.
    static QString progressText(qint64 received, qint64 expected);

    void refresh() override;
    void download();

    QLabel *labelName = nullptr;
    QLabel *labelProgress = nullptr;
    QPushButton *buttonDownload = nullptr;
    QProgressBar *progressView = nullptr;

private:
    void showDownloading(qint64 received, qint64 expected);
    void showInstalledState();
    bool offersUpdate() const;

    QString name;
    QString version;
    QString group;
};
