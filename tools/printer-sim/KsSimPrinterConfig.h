#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// What a simulated printer is and reports: identity, geometry, settings, counters and its receive buffer.
// A plain value; the printer core keeps one and changes the settings when a client writes them.
struct KsSimPrinterConfig
{
    QString name = QStringLiteral("KS-M4-123056789");
    // The maker's text as the printer sends it.
    QString maker = QStringLiteral("QUORVX");
    // 1 thermal transfer, 2 thermal, 240 programmer, 255 other.
    quint8 deviceType = 2;
    // Major version in the high four bits, minor in the low four.
    quint8 hardVersion = 0x12;
    QString softVersion = QStringLiteral("1.0.3");
    std::array<quint8, 6> mac { 0x02, 0x4B, 0x53, 0x00, 0x00, 0x01 };
    quint32 hardwareFlags = 0x00000030;
    // 0x10 run-length lines, 0x40 XOR run-length lines, 0x100 hardware flow control.
    quint32 softwareFlags = 0x50;
    int dpi = 203;
    int headWidth = 384;
    QByteArray mcu = QByteArray::fromHex("0123456789ABCDEF01234567");
    QString shipTime = QStringLiteral("2026-01-15");
    QByteArray debug = QByteArray::fromHex("00112233445566778899AABBCCDDEEFF");
    double power = 7.8;
    double temperature = 31.5;

    // Settings. Darkness 1-15 and speed 1-5 as the user counts them; gap length in hundredths of a millimetre.
    int gapType = 2;
    QList<int> gapTypes { 0, 1, 2, 3 };
    int darkness = 8;
    int speed = 3;
    int gapLength = 300;
    int motorMode = 0;
    QList<int> motorModes { 0, 1 };
    int powerOffMinutes = 30;
    bool canSetGenflags = true;
    bool autoOutPage = false;
    bool hintVoice = true;

    quint32 workLines = 0;
    quint32 printLines = 0;
    quint32 nullLines = 0;
    quint32 printPages = 0;

    // The receive buffer and how fast printing empties it; 0 bytes a second never empties it.
    int bufferBytes = 64000;
    int drainBytesPerSecond = 40000;

    // As a computer that shares printers: its name, the printers it offers and its seven bytes of extra
    // information.
    QString pcName = QStringLiteral("LABEL-PC");
    QStringList pcPrinters { QStringLiteral("KS-M4-123056789") };
    QByteArray addiInfo = QByteArrayLiteral("0000000");
};
