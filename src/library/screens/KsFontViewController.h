#pragma once

#include "base/ui/KsBaseDetailViewController.h"

#include <QVariantList>

#include <functional>

class QLabel;
class QxTimer;

// The fonts that labels can use: the downloadable fonts by group, and every font file present, each with
// its state, its download or update button and, while it downloads, its progress. Opened from the settings
// to manage fonts, or by the editor to choose one (choosing mode: a choice block is installed; the screen
// closes after the choice). Made by its opener, owned by the stack.
class KsFontViewController : public KsBaseDetailViewController
{
    Q_OBJECT

public:
    static constexpr int refreshMsecs = 500;

    using FontBlock = std::function<void(const QString &fontName)>;

    explicit KsFontViewController(QWidget *parent = nullptr);
    ~KsFontViewController() override;

    void didSelectedFontHandler(FontBlock block) { didSelectedFontBlock = std::move(block); }

    void viewDidLoad() override;
    void viewWillDisappear() override;
    void clean() override;
    void handleDidRevicedFontNotification(const QVariant &object) override;

    void loadData();
    void loadFont();
    void startRefreshFonts();
    void stopRefreshFonts();
    void refreshFonts();
    bool isRefreshingFonts() const { return refreshTimer != nullptr; }

    int numberOfRowsInSection(int section) override;
    QxBaseTableViewCell *cellForRowAtIndexPath(int section, int row) override;
    void didSelectRowAtIndexPath(int section, int row) override;

private:
    void showFonts();
    QVariantList fontsOfGroup(int section) const;
    QString groupName(int section) const;

    FontBlock didSelectedFontBlock;
    // The catalogue's shape: one-key maps group name -> list of one-key maps font name -> version.
    QVariantList fonts;
    QxTimer *refreshTimer = nullptr;
    // Shown in place of the list while no font is listed: how fonts get here.
    QLabel *emptyNote = nullptr;
};
