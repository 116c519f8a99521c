/*
 * Answers the sync question from a flag the test sets, and records each load in the shared event
 * list.
 */
#include "CloudCatalogueStandIn.h"

#include "library/services/KsLabelHelper.h"

#include <QCoreApplication>

namespace {

bool isSyncing = false;

} // namespace

void CloudCatalogueStandIn::setSyncing(bool syncing)
{
    isSyncing = syncing;
}

bool KsLabelHelper::isDownloadCloudLabels()
{
    return isSyncing;
}

void KsLabelHelper::loadPrinterModels(std::function<void()> completion)
{
    CloudCatalogueStandIn::events().append(QStringLiteral("printer models"));
    // Queued, so the caller returns before its completion runs.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(completion), Qt::QueuedConnection);
}
