/*
 * Keeps the one installed environment in a function-local static; a new install destroys the one
 * before, so a pointer from installed() must not be kept across it.
 */
#include "document/label/KsLabelEnvironment.h"

namespace {

std::unique_ptr<KsLabelEnvironment> &environmentSlot()
{
    static std::unique_ptr<KsLabelEnvironment> slot;
    return slot;
}

} // namespace

KsLabelEnvironment::~KsLabelEnvironment() = default;

void KsLabelEnvironment::install(std::unique_ptr<KsLabelEnvironment> environment)
{
    environmentSlot() = std::move(environment);
}

const KsLabelEnvironment *KsLabelEnvironment::installed()
{
    return environmentSlot().get();
}
