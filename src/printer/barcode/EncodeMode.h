#pragma once

// The barcode symbologies of a barcode element. The numbers are those stored in label files.
namespace Qx {

enum class EncodeMode : unsigned {
    UPCA = 20,
    UPCE = 21,
    EAN13 = 22,
    EAN8 = 23,
    Code39 = 24,
    ITF25 = 25,
    Codabar = 26,
    Code93 = 27,
    Code128 = 28,
    ISBN = 29,
    ExtendedCode39 = 30,
    ITF14 = 31,
    ChinaPost = 32,
    Matrix25 = 33,
    Industrial25 = 34,
};

} // namespace Qx
