#pragma once

#include <QStringList>

// The cloud catalogue's two calls that the login makes, for the library tests until the catalogue itself is
// linked here: whether a sync runs, as the test says, and a printer-model load that only notes that it was
// asked and completes in a later turn. The build leaves the .cpp out once KsLabelHelperCloud.cpp is there.
namespace CloudCatalogueStandIn {

void setSyncing(bool syncing);
// "printer models" for each load asked for, in order with whatever else the test appends.
inline QStringList &events()
{
    static QStringList list;
    return list;
}

} // namespace CloudCatalogueStandIn
