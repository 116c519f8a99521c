#pragma once

#include <QStringList>

namespace Bench {

// "drag LABEL [--frames N]": the label opened in the editor screen of a window shown offscreen at its first
// size; one element is chosen with a click and dragged to and fro across the canvas with the mouse for N
// frames (default 200). Figures: the median and the worst frame, from the mouse move to the canvas painted.
int dragCommand(const QStringList &arguments);

// "panel LABEL [--edits N]": the same editor with its property panel open; N edits (default 200) of a
// stepper, clicked with the mouse: the label's darkness, then the font size of the largest text, if any.
// Figures: the median and the worst edit, from the click to the rebuilt panel laid out and painted.
int panelCommand(const QStringList &arguments);

} // namespace Bench
