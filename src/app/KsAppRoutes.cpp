#include "app/KsAppRoutes.h"

KsAppRoutes &KsAppRoutes::shared()
{
    static KsAppRoutes routes;
    return routes;
}
