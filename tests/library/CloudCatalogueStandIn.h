#pragma once

#include <QStringList>

// The cloud catalogue's two calls that the login makes, for the library tests until the catalogue itself is
// linked here: whether a sync runs, as the test says, and a printer-model load that only notes that it was
// asked and completes in a later turn. Remove this pair, and its .cpp, when KsLabelHelperCloud.cpp lands.
namespace CloudCatalogueStandIn {

void setSyncing(bool syncing);
// "printer models" for each load asked for, in order with whatever else the test appends.
QStringList &events();

} // namespace CloudCatalogueStandIn
