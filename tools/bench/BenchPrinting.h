#pragma once

#include "document/label/KsLabelEnvironment.h"

#include <QString>

#include <functional>

// What the workloads that draw, save or print labels share: a printer's resolution and black ink for the
// labels they open, the sheet of numbered rows they bind, and a wait on the event loop.
namespace Bench {

class BenchPrinter : public KsLabelEnvironment
{
public:
    explicit BenchPrinter(int dpi = 203)
        : dpi(dpi)
    { }
    std::optional<int> printerDPI() const override { return dpi; }
    QColor tint() const override { return Qt::black; }

private:
    int dpi;
};

// A CSV with a title row and `rows` rows "SKU-n,Item number n".
QString numberedRows(int rows);

// Runs the event loop until the condition holds (true) or the time is over (false). A tick keeps waiting for
// events from outlasting the time, without a busy loop that would take a core.
bool runUntil(const std::function<bool()> &condition, int msecs = 20000);

} // namespace Bench
