#pragma once

#include "AppJourney.h"

#include <QImage>
#include <QString>

class KsEditLabelViewController;
class KsLabel;
struct KsSimPage;

// A journey that works in the editor the app has open and in its property panel, through the real widgets:
// the panel is opened from the tool bar and its rows are found by their titles, as a person reads them.
// Journeys that edit a label derive from it.
class EditorPanelJourney : public AppJourney
{
protected:
    // The editor when it is the screen in view, else nullptr.
    KsEditLabelViewController *editor() const;
    KsLabel &label() const;

    // Opens the property panel of the selection and waits until it has slid in and stands still.
    void openPanel();
    void closePanel();
    // The panel row's name ("row<section>_<row>") whose title is the key's text; fails the test when none.
    QString rowTitled(const QString &key) const;
    // The name of that row of the section whose title is the key's text; fails the test when none.
    QString sectionRow(const QString &key, int row) const;
    // Clicks a control of the row whose title is the key's text, or the row itself when no control is
    // named, scrolled into view first as a person would.
    void clickRow(const QString &key, const QString &control = {});
    // Types into the focused field key by key, in place of what it holds.
    void typeKeys(const QString &typed);

    // The text of a key of the app's common table, as the panel shows it.
    static QString text(const QString &key);
    // The dots of a printed page, black where the head burnt one, one byte a dot.
    static QImage dotsOf(const KsSimPage &page);
};
