#pragma once

// Connects the app's screens to the editor: the ways of KsAppRoutes into the editor and the new-label sheet,
// and the editor's ways out (KsEditorRoutes) to what the app's table reaches. Start-up calls it once, after
// the other layers filled in their ways; ways that are filled in already are kept.
namespace KsEditorRouting {
void install();
} // namespace KsEditorRouting
