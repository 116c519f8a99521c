#pragma once

class QTreeView;
class QWidget;
class QxBaseViewController;

// Finding the screen that shows a widget, and scrolling a list to a row.
namespace Qx {

// The screen that contains the widget, looked for from its parent upwards: a screen's own widget answers the
// screen that contains that screen, or nullptr.
QxBaseViewController *viewController(const QWidget *view);

// Scrolls the row to the top of the list without animation. In a list of two levels a section is a
// top-level row and the rows are its children; in a flat list section 0 holds every row. A section or row
// that the list does not have changes nothing.
void scrollToSection(QTreeView *list, int section, int row);

} // namespace Qx
