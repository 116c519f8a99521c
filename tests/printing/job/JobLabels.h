#pragma once

#include "base/foundation/FileOperations.h"
#include "document/label/KsLabel.h"

#include <QString>

#include <gtest/gtest.h>
#include <memory>

// Labels of the print tests, written in the file form and opened as the editor opens them.
namespace JobLabels {

// A QR code showing the content, of the kind (0 typed, 1 serial, 2 data column 1) and step.
inline QString qrcode(const QString &content, int type, int step = 0)
{
    return QStringLiteral("<Qrcode><x>2.000</x><y>2.000</y><width>20.000</width><height>20.000</height>"
                          "<content>%1</content><contentType>%2</contentType><degreeOffset>%3</degreeOffset>"
                          "<dataColumn>1</dataColumn></Qrcode>")
        .arg(content)
        .arg(type)
        .arg(step);
}

// Data/rows.csv: a title row and `rows` rows whose first cell is "ROW-<n>".
inline void writeRows(int rows, const QString &name = QStringLiteral("rows.csv"))
{
    QString csv = QStringLiteral("code,name\r\n");
    for (int row = 1; row <= rows; ++row)
        csv += QStringLiteral("ROW-%1,Item %1\r\n").arg(row);
    ASSERT_TRUE(Qx::writeToFilePath(csv, QStringLiteral("Data/") + name));
}

// Writes the label (bound to the data file unless it is empty) and opens it, on its current page.
inline std::unique_ptr<KsLabel> openLabel(
    const QString &path, const QString &dataFile, const QString &elements, const QString &properties = {})
{
    const QString binding = dataFile.isEmpty()
        ? QString()
        : QStringLiteral("<dataFile>%1</dataFile><dataSheet>1</dataSheet>").arg(dataFile);
    const QString file = QStringLiteral("<?xml version=\"1.0\"?>\n<Ovrin version=\"1.2\"><labelName>Job</labelName>"
                                        "<labelWidth>30.000</labelWidth><labelHeight>25.000</labelHeight>")
        + properties + binding + QStringLiteral("<Page>") + elements + QStringLiteral("</Page></Ovrin>");
    EXPECT_TRUE(Qx::writeToFilePath(file, path));
    std::unique_ptr<KsLabel> label = KsLabel::initWithPath(path);
    EXPECT_TRUE(label);
    if (label) {
        label->loadExcel();
        label->checkMaxPage();
    }
    return label;
}

} // namespace JobLabels
