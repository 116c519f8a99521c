/*
 * Reads the label and returns its info() text; a path outside Documents is turned away before
 * anything is read.
 */
#include "document/label/LabelResave.h"

#include "base/foundation/FilePath.h"
#include "document/label/KsLabel.h"

std::optional<QString> Ks::resavedText(const QString &path)
{
    if (!Qx::documentItemPath(path))
        return std::nullopt;
    const std::unique_ptr<KsLabel> label = KsLabel::initWithPath(path);
    if (!label)
        return std::nullopt;
    return label->info();
}
