#pragma once

#include "document/file/KsForm.h"
#include "document/label/KsDrawLabel.h"

#include <memory>

// One label document: made new or read from its file, edited through its own operations, saved as the
// label file text. The screen that shows it owns it; the label owns its elements.
class KsLabel : public KsDrawLabel
{
    Q_OBJECT

public:
    static inline const QString fileVersion = QStringLiteral("1.2");

    // A new label of the paper size (mm), gap kind and print rotation, in "Local" under a new file name.
    KsLabel(const QString &name, double width, double height, uint gapType, int orientation);
    ~KsLabel() override;

    // The label of the file at the path (relative to Documents, or absolute inside it); null when the file
    // is missing, is no well-formed XML or holds a value that no label can take.
    [[nodiscard]] static std::unique_ptr<KsLabel> initWithPath(const QString &path);
    // The same from a parsed root, whose unknown children it takes; the path gives the folder and file name.
    [[nodiscard]] static std::unique_ptr<KsLabel> initWithElement(QxXMLElement &root, const QString &path);

    QString info() const override;
    KsRecord record() const;
    // The template content form: the label file text with the background, the data file and every picture
    // embedded. A file that cannot be read leaves its tag out.
    QString uploadInfo() const;

    // Drops every handler of the label and of its elements.
    void clean();

    static const KsForm<KsLabel> &form();

protected:
    void observeValueForKey(const QString &key) override;

private:
    KsLabel();
};
