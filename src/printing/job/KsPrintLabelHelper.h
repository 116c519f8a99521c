#pragma once

#include <QImage>
#include <QObject>

#include <functional>

class KsLabel;
class KsPrintLabelDetailViewController;
class KsPrintProgressView;
class KsPrintSheetView;
class QxBaseViewController;

// The app's one print job and its sheet. A screen that shows a label opens the sheet for it (or for a stored
// page image, to print it again) and closes it with dismiss() when it disappears. Print turns the panel's
// page list into a job: each page is drawn from the job's own copy of the label and packed on a worker, then
// handed to the printer facade; the next page starts when the printer has taken the one before. The job
// records each data row's print count in the label and two pictures of each page in the print history, and
// writes the label and the print marks at most once a second and at its end, so that a page costs the same
// at the end of a long job as at its start. GUI thread only; the state is process-wide.
class KsPrintLabelHelper : public QObject
{
    Q_OBJECT

public:
    // The printed pages of a label since the last call, for the usage report; installed at start-up. A reprinted
    // page image comes without a label.
    using MarkHandler = std::function<void(KsLabel *label, int pages)>;
    static void setMarkPrintLabelHandler(MarkHandler handler);

    static KsPrintLabelHelper &shared();

    // Opens the sheet for the label; with needSaveSetting a darkness change is saved into the label file
    // at once, else it is an undoable edit. Nothing without a connected printer.
    static void showInViewController(QxBaseViewController *host, KsLabel *label, bool needSaveSetting);
    // Opens the sheet to print a stored page image with its paper settings (gap length in whole mm).
    static void showInViewController(QxBaseViewController *host, const QImage &image, uint gapType, int gapLength,
        uint printDarkness, uint printSpeed);
    // Closes the sheet; a running job ends first.
    static void dismiss();

    static void touchUpInsidePrintButton();
    static void toPrintLabel(bool history);
    // The progress box's Cancel.
    static void cancel();

    static bool isShown();
    static bool isPrinting();
    static KsPrintSheetView *sheet();
    static KsPrintLabelDetailViewController *panel();
    static KsPrintProgressView *progress();

    // How long each page after the first waited, from the printer taking the page before to the hand-over of
    // its packets to the facade: the job's own cost of a page. For the benchmark and diagnostics.
    using PageTimingHandler = std::function<void(qint64 page, qint64 nsecs)>;
    static void setPageTimingHandler(PageTimingHandler handler);

private:
    KsPrintLabelHelper();
};
