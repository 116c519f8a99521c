#include "printer/drawing/PtTextInkCache.h"

namespace {

// QCache counts in whole units; a kibibyte keeps the count well inside an int.
constexpr qsizetype unit = 1024;

} // namespace

PtTextInkCache::PtTextInkCache()
{
    entries.setMaxCost(maxBytes / unit);
}

PtTextInkCache::Ink PtTextInkCache::ink(const QByteArray &key) const
{
    const Ink *kept = entries.object(key);
    return kept ? *kept : Ink {};
}

void PtTextInkCache::keep(const QByteArray &key, const Ink &ink)
{
    const qsizetype cost = ink.layer.sizeInBytes() / unit + 1;
    if (cost <= entries.maxCost())
        entries.insert(key, new Ink(ink), cost);
}
