#pragma once

#include "document/elements/KsRect.h"
#include "document/label/KsHandleTouchLabel.h"

#include <QImage>
#include <QStringList>

#include <memory>
#include <optional>

class KsRectObject;
class KsTable;
class PtBitmapHelper;
class QPainter;

// Drawing the label: into the view that shows it, as a preview image and as the printed page. The label owns
// two canvases, one for the view and one for page images, so a page drawn by the print job never shares a
// canvas with the screen. Drawing reads the model and never changes it: a flag label's copies are the
// elements drawn at another place and turn, not new elements.
class KsDrawLabel : public KsHandleTouchLabel
{
    Q_OBJECT

public:
    // Where and how an element is drawn: its shown frame in mm and its turn, or those of its flag copy.
    struct Placement
    {
        KsRect frame;
        int orientation = 0;
        bool isSelected = false;
        // A flag copy: its cells are not the ones the user selected, so it shows no selection of them.
        bool isCopy = false;
    };

    KsDrawLabel();
    ~KsDrawLabel() override;

    // Dots per mm at the label's resolution, in single precision as the printer computes it.
    double DPIScale() const;
    // An element frame's edge in dots: the whole dots of (mm + 0.1) times the scale.
    static int dots(double mm, double dpiScale);

    // Draws into a view's painter, width x height in the painter's units, scale painter units per dot.
    void drawInWidth(QPainter *painter, double width, double height, double scale);
    // The label at the printer's resolution without offsets or turn, the background stretched over it.
    [[nodiscard]] QImage previewImage();
    // The page as the printer takes it: print offsets and orientation, no background.
    [[nodiscard]] QImage printedImage();

    void drawWithPrinting(bool printing, PtBitmapHelper &helper);
    void drawRectObject(const KsRectObject &element, const Placement &placement, bool printing, PtBitmapHelper &helper);
    // The place of the element's copy on a flag label; nothing when the label draws none.
    std::optional<Placement> flagCopyPlacement(const KsRectObject &element) const;

    // A table's grid in its content box (dots). The sizes are weights: rows and columns fill the box. The
    // editor's tint of selected cells is left out of a flag copy.
    void drawTableWithX(int x, int y, int width, int height, double lineWidth, int row, int col,
        const QStringList &rowHeightArray, const QStringList &colWidthArray, const KsTable &table,
        const QList<QStringList> &groups, bool printing, PtBitmapHelper &helper, bool tintsSelection = true);

    PtBitmapHelper &imageBitmapHelper();
    PtBitmapHelper &drawBitmapHelper();

    // Asks the screen to draw again and runs the completion after it has; nothing at all while a print job
    // moves the label from page to page (needShowJumping off), when the job runs its completions itself.
    void reloadDraw(std::function<void()> completion) override;

private:
    void drawElementContent(const KsRectObject &element, const Placement &placement, int x, int y, int w, int h,
        bool printing, PtBitmapHelper &helper);
    void drawEditorMarks(
        const KsRectObject &element, const Placement &placement, int x, int y, int w, int h, PtBitmapHelper &helper);
    void drawRFIDZone(PtBitmapHelper &helper);
    void drawFlagZones(PtBitmapHelper &helper);
    void addFlagZoneWithX(int x, int y, int width, int height, PtBitmapHelper &helper);
    QImage backgroundImage() const;
    bool usesOldFont() const;

    std::unique_ptr<PtBitmapHelper> m_imageBitmapHelper;
    std::unique_ptr<PtBitmapHelper> m_drawBitmapHelper;
};
