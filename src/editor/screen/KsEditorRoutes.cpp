/*
 * Builds the one shared route table on the first call.
 */
#include "editor/screen/KsEditorRoutes.h"

KsEditorRoutes &KsEditorRoutes::shared()
{
    static KsEditorRoutes routes;
    return routes;
}
