#pragma once

// How the label is shown: a still preview, a preview that opens the label when tapped, or the editor.
enum class LabelEditMode : unsigned {
    StaticPreview = 0,
    TapPreview = 1,
    Edit = 2,
};
