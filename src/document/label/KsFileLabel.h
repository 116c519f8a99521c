#pragma once

#include "document/label/KsBaseLabel.h"

// The label's file identity: the format version, the folder relative to Documents and the file name without
// extension, which, followed by a point, also begins the name of every file of the label (background,
// inserted pictures, per-label data). Saving and deleting those files.
class KsFileLabel : public KsBaseLabel
{
    Q_OBJECT

public:
    static inline const QString fileExtension = QStringLiteral("kslb");

    KsFileLabel();
    ~KsFileLabel() override;

    const QString &version() const { return m_version; }
    void setVersion(const QString &version) { m_version = version; }
    const QString &fileDire() const { return m_fileDire; }
    void setFileDire(const QString &dire) { m_fileDire = dire; }
    const QString &fileName() const { return m_fileName; }
    void setFileName(const QString &name) { m_fileName = name; }

    // fileDire/fileName.kslb, relative to Documents.
    QString labelPath() const;

    // The label file text.
    virtual QString info() const = 0;

    // Writes the text in place of the file, making the folder. False when it could not be written; the old
    // file is then whole.
    [[nodiscard]] virtual bool saveInfoByCreatingFile();
    // The same, only when the file exists already; true without writing when it does not.
    [[nodiscard]] virtual bool saveInfoByExistingFile();
    // Deletes the label's own files in its folder: the label file and every file named by the label's
    // whole file name, a point and a picture, number or data suffix. A file that cannot be deleted is logged
    // and skipped.
    void removeUsingFiles() const;
    // Whether a file name in the folder is one of the label's own.
    bool isUsingFileName(const QString &name) const;

private:
    QString m_version;
    QString m_fileDire;
    QString m_fileName;
};
