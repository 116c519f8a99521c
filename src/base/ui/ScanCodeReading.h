#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Reading codes in pictures, for the code scanner. Pure functions of the picture: callable from any thread,
// and slow enough on a camera frame that the scanner calls them on a worker.
namespace Qx {

// The text of the first code in a camera frame among the scanner's symbologies (UPC-E, Code 39, EAN-13, EAN-8,
// Code 128, PDF417, Code 93, QR, Aztec, ITF, Data Matrix); nullopt when the frame shows none. A code that
// carries no text gives a null text.
[[nodiscard]] std::optional<QString> readScannedCode(const QImage &frame);
// The text of the first QR code in a photo whose text is not empty; null when there is none.
[[nodiscard]] QString readQRCodeInPhoto(const QImage &photo);

} // namespace Qx
