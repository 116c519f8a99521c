#pragma once

#include <QBluetoothDeviceInfo>
#include <QByteArray>
#include <QLowEnergyCharacteristic>
#include <QObject>

#include <deque>
#include <functional>
#include <memory>

class QLowEnergyController;
class QLowEnergyService;

// One Bluetooth LE link to one peripheral, from connecting to its end: it picks the data service with its write
// and notify characteristics, subscribes, learns how many bytes one write carries, writes in that size, and
// reads the model number. QxBLE makes one for each connection and owns it; a link that ended or failed is
// not used again. GUI thread only.
class QxBLELink : public QObject
{
    Q_OBJECT

public:
    // What a write carries before BlueZ tells the link's MTU: the least that every link takes.
    static constexpr int leastWriteLength = 20;

    explicit QxBLELink(const QBluetoothDeviceInfo &peripheral, QObject *parent = nullptr);
    ~QxBLELink() override;

    const QBluetoothDeviceInfo &peripheral() const { return m_peripheral; }
    void open();
    // Ends the link, or the attempt; ended() follows.
    void close();
    // The radio link is up (services may still be unknown).
    bool isConnected() const;
    // ready() was emitted and the link has not ended.
    bool isReady() const { return m_reported && !m_finished; }
    // The most bytes one write carries: the link's MTU less 3, at most 512.
    int writeLength() const { return m_writeLength; }

    // Writes the bytes in pieces of writeLength(), without response where the characteristic allows it.
    void write(const QByteArray &bytes);
    // Writes the bytes with response, in pieces of writeLength(), each once the one before was acknowledged;
    // the completion runs with the last piece's value when that piece is acknowledged, and never when a piece
    // fails or the link ends.
    void writeConfirmed(const QByteArray &bytes, std::function<void(const QByteArray &value)> completion);
    // Reads the model number of the device information service; modelNumberRead() follows.
    void readModelNumber();

Q_SIGNALS:
    // The write characteristic is chosen, notifications are on and the write size is known. Once a link.
    void ready();
    // The link did not come up, or its services could not be read, before ready(). Once, and then nothing.
    void failed(const QString &reason);
    // A link that came up, or that close() was asked to end, is down. Once, and then nothing.
    void ended();
    void notified(const QByteArray &value);
    void modelNumberRead(const QString &text);

private:
    struct Piece
    {
        QByteArray bytes;
        bool confirmed = false;
        // Pieces of one confirmed write share a number, so that a failed piece drops the rest.
        quint64 batch = 0;
        std::function<void(const QByteArray &)> done {};
    };

    void linkUp();
    void linkDown();
    void fail(const QString &reason);
    void chooseService();
    void chooseCharacteristics();
    void subscribe(const QLowEnergyCharacteristic &characteristic);
    void learnWriteLength();
    void reportWhenReady();
    void pump();
    void acknowledged(const QByteArray &value);
    void writeFailed();
    void discoverModelNumber();
    std::deque<Piece> piecesOf(const QByteArray &bytes, bool confirmed);

    QBluetoothDeviceInfo m_peripheral;
    std::unique_ptr<QLowEnergyController> m_controller;
    std::unique_ptr<QLowEnergyService> m_dataService;
    std::unique_ptr<QLowEnergyService> m_informationService;
    QLowEnergyCharacteristic m_writeCharacteristic;
    int m_writeLength = leastWriteLength;
    int m_pendingSubscriptions = 0;
    bool m_writeLengthKnown = false;
    bool m_up = false;
    bool m_closing = false;
    bool m_reported = false;
    bool m_finished = false;
    std::deque<Piece> m_outgoing;
    bool m_awaitingAcknowledgement = false;
    quint64 m_batches = 0;
};
