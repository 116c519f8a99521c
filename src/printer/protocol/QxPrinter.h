#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// Everything known of one printer: who it is, how it is reached, its geometry, its settings and capabilities
// as it reported them, its counters and diagnostics. A value: the Bluetooth and Wi-Fi helpers keep records in
// their scan lists, the print engine keeps the record of its current printer and fills it from the replies,
// notifications carry copies, and the configuration store keeps the dictionary form of dictValue(). Every
// property can be reached by name through Qt's property system.
class QxPrinter
{
    Q_GADGET
    Q_PROPERTY(QString factory READ factory WRITE setFactory)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString UUID READ UUID WRITE setUUID)
    Q_PROPERTY(QString MAC READ MAC WRITE setMAC)
    Q_PROPERTY(quint32 type READ type WRITE setType)
    Q_PROPERTY(int DPI READ DPI WRITE setDPI)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(QString softVersion READ softVersion WRITE setSoftVersion)
    Q_PROPERTY(QString hardVersion READ hardVersion WRITE setHardVersion)
    Q_PROPERTY(QDateTime connectDate READ connectDate WRITE setConnectDate)
    Q_PROPERTY(int RSSI READ RSSI WRITE setRSSI)
    Q_PROPERTY(QString socketAddress READ socketAddress WRITE setSocketAddress)
    Q_PROPERTY(quint16 socketPort READ socketPort WRITE setSocketPort)
    Q_PROPERTY(QString addiInfo READ addiInfo WRITE setAddiInfo)
    Q_PROPERTY(QString pcName READ pcName WRITE setPcName)
    Q_PROPERTY(bool isPCPrinter READ isPCPrinter WRITE setIsPCPrinter)
    Q_PROPERTY(int printDarkness READ printDarkness WRITE setPrintDarkness)
    Q_PROPERTY(int printSpeed READ printSpeed WRITE setPrintSpeed)
    Q_PROPERTY(int gapType READ gapType WRITE setGapType)
    Q_PROPERTY(bool canGapTypeNone READ canGapTypeNone WRITE setCanGapTypeNone)
    Q_PROPERTY(bool canGapTypeHole READ canGapTypeHole WRITE setCanGapTypeHole)
    Q_PROPERTY(bool canGapTypeGap READ canGapTypeGap WRITE setCanGapTypeGap)
    Q_PROPERTY(bool canGapTypeBlack READ canGapTypeBlack WRITE setCanGapTypeBlack)
    Q_PROPERTY(double gapLength READ gapLength WRITE setGapLength)
    Q_PROPERTY(bool autoOutPage READ autoOutPage WRITE setAutoOutPage)
    Q_PROPERTY(bool openHintVoice READ openHintVoice WRITE setOpenHintVoice)
    Q_PROPERTY(bool canSetGenflags READ canSetGenflags WRITE setCanSetGenflags)
    Q_PROPERTY(int motorMode READ motorMode WRITE setMotorMode)
    Q_PROPERTY(QList<int> motorModes READ motorModes WRITE setMotorModes)
    Q_PROPERTY(int powerOffMinute READ powerOffMinute WRITE setPowerOffMinute)
    Q_PROPERTY(QString hardwareFlags READ hardwareFlags WRITE setHardwareFlags)
    Q_PROPERTY(int softwareFlags READ softwareFlags WRITE setSoftwareFlags)
    Q_PROPERTY(QString MCU READ MCU WRITE setMCU)
    Q_PROPERTY(QString shipTime READ shipTime WRITE setShipTime)
    Q_PROPERTY(double tphtm READ tphtm WRITE setTphtm)
    Q_PROPERTY(double power READ power WRITE setPower)
    Q_PROPERTY(int workLines READ workLines WRITE setWorkLines)
    Q_PROPERTY(int printLines READ printLines WRITE setPrintLines)
    Q_PROPERTY(int nullLines READ nullLines WRITE setNullLines)
    Q_PROPERTY(int printPages READ printPages WRITE setPrintPages)
    Q_PROPERTY(QString debug READ debug WRITE setDebug)
    Q_PROPERTY(QString modelNumber READ modelNumber WRITE setModelNumber)

public:
    // A record found by a scan or made for a connection: maker, MAC and versions empty, type 255 (other
    // device), resolution and width not reported, everything else zero or absent.
    static QxPrinter printerWithName(const QString &name, const QString &UUID, const QDateTime &connectDate);
    // A record from its dictionary form. A type stored as a device-type name is read back as its number.
    static QxPrinter printerWithDictionary(const QVariantMap &dictionary);
    // The stored form: ten keys from connectedPrinterFactory to connectedPrinterWidth; absent texts and dates
    // are left out, type is decimal text, resolution and width are numbers as their getters read them.
    QVariantMap dictValue() const;

    // The name of the device type in the app's language.
    QString deviceTypeName() const;
    // The printer confirms each write, and pages go to it in acknowledged writes.
    bool enableHardDeviceFlowControl() const { return m_softwareFlags & 0x100; }

    // maker name; reply 0x81
    QString factory() const { return m_factory; }
    void setFactory(const QString &value) { m_factory = value; }
    // advertised or announced name, or reply 0x79
    QString name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    // Bluetooth device identifier; empty for Wi-Fi and PC printers
    QString UUID() const { return m_UUID; }
    void setUUID(const QString &value) { m_UUID = value; }
    // six upper-case hex pairs joined by colons; reply 0x7D
    QString MAC() const { return m_MAC; }
    void setMAC(const QString &value) { m_MAC = value; }
    // device type: 1 thermal transfer, 2 thermal, 240 consumables programmer, 255 other; reply 0x78
    quint32 type() const { return m_type; }
    void setType(quint32 value) { m_type = value; }
    // dots per inch; reply 0x71; reads 203 while not reported
    int DPI() const { return m_DPI > 0 ? m_DPI : 203; }
    void setDPI(int value) { m_DPI = value; }
    // print-head width in dots; reply 0x72; reads 384 while not reported
    int width() const { return m_width > 0 ? m_width : 384; }
    void setWidth(int value) { m_width = value; }
    // firmware version; reply 0x7C
    QString softVersion() const { return m_softVersion; }
    void setSoftVersion(const QString &value) { m_softVersion = value; }
    // hardware version "major.minor"; reply 0x7A
    QString hardVersion() const { return m_hardVersion; }
    void setHardVersion(const QString &value) { m_hardVersion = value; }
    // when the record was made for a scan or a connection
    QDateTime connectDate() const { return m_connectDate; }
    void setConnectDate(const QDateTime &value) { m_connectDate = value; }
    // signal strength of a scanned Bluetooth printer
    int RSSI() const { return m_RSSI; }
    void setRSSI(int value) { m_RSSI = value; }
    // dotted IPv4 address of a Wi-Fi or PC printer
    QString socketAddress() const { return m_socketAddress; }
    void setSocketAddress(const QString &value) { m_socketAddress = value; }
    // TCP port; reads 15216 while 0
    quint16 socketPort() const { return m_socketPort ? m_socketPort : quint16(15216); }
    void setSocketPort(quint16 value) { m_socketPort = value; }
    // the seven characters a PC printer announces, kept with the record
    QString addiInfo() const { return m_addiInfo; }
    void setAddiInfo(const QString &value) { m_addiInfo = value; }
    // the computer that shares a PC printer
    QString pcName() const { return m_pcName; }
    void setPcName(const QString &value) { m_pcName = value; }
    // reached through a computer
    bool isPCPrinter() const { return m_isPCPrinter; }
    void setIsPCPrinter(bool value) { m_isPCPrinter = value; }
    // 1-15; reply 0x43
    int printDarkness() const { return m_printDarkness; }
    void setPrintDarkness(int value) { m_printDarkness = value; }
    // 1-5; reply 0x44
    int printSpeed() const { return m_printSpeed; }
    void setPrintSpeed(int value) { m_printSpeed = value; }
    // 0 continuous, 1 holes, 2 gaps, 3 black marks; reply 0x42
    int gapType() const { return m_gapType; }
    void setGapType(int value) { m_gapType = value; }
    // continuous paper offered; reply 0x52
    bool canGapTypeNone() const { return m_canGapTypeNone; }
    void setCanGapTypeNone(bool value) { m_canGapTypeNone = value; }
    // hole paper offered; reply 0x52
    bool canGapTypeHole() const { return m_canGapTypeHole; }
    void setCanGapTypeHole(bool value) { m_canGapTypeHole = value; }
    // gap paper offered; reply 0x52
    bool canGapTypeGap() const { return m_canGapTypeGap; }
    void setCanGapTypeGap(bool value) { m_canGapTypeGap = value; }
    // black-mark paper offered; reply 0x52
    bool canGapTypeBlack() const { return m_canGapTypeBlack; }
    void setCanGapTypeBlack(bool value) { m_canGapTypeBlack = value; }
    // gap length in millimetres; reply 0x45
    double gapLength() const { return m_gapLength; }
    void setGapLength(double value) { m_gapLength = value; }
    // automatic paper output; reply 0x4D
    bool autoOutPage() const { return m_autoOutPage; }
    void setAutoOutPage(bool value) { m_autoOutPage = value; }
    // prompt tone; reply 0x4D
    bool openHintVoice() const { return m_openHintVoice; }
    void setOpenHintVoice(bool value) { m_openHintVoice = value; }
    // takes the general-flags command 0x4D; reply 0x4D
    bool canSetGenflags() const { return m_canSetGenflags; }
    void setCanSetGenflags(bool value) { m_canSetGenflags = value; }
    // motor drive mode; reply 0x47
    int motorMode() const { return m_motorMode; }
    void setMotorMode(int value) { m_motorMode = value; }
    // motor drive modes offered; reply 0x57
    QList<int> motorModes() const { return m_motorModes; }
    void setMotorModes(const QList<int> &value) { m_motorModes = value; }
    // automatic power-off in minutes; reply 0x48
    int powerOffMinute() const { return m_powerOffMinute; }
    void setPowerOffMinute(int value) { m_powerOffMinute = value; }
    // hardware flag word as eight hex digits; reply 0x84
    QString hardwareFlags() const { return m_hardwareFlags; }
    void setHardwareFlags(const QString &value) { m_hardwareFlags = value; }
    // software flag word; reply 0x84 (bits: 0x10 run-length lines, 0x40 XOR run-length lines, 0x100 flow control)
    int softwareFlags() const { return m_softwareFlags; }
    void setSoftwareFlags(int value) { m_softwareFlags = value; }
    // controller identification as hex text; reply 0x9F
    QString MCU() const { return m_MCU; }
    void setMCU(const QString &value) { m_MCU = value; }
    // shipping date; reply 0x9F
    QString shipTime() const { return m_shipTime; }
    void setShipTime(const QString &value) { m_shipTime = value; }
    // print-head temperature; reply 0x88
    double tphtm() const { return m_tphtm; }
    void setTphtm(double value) { m_tphtm = value; }
    // power reading; reply 0x88
    double power() const { return m_power; }
    void setPower(double value) { m_power = value; }
    // lines worked; reply 0x73
    int workLines() const { return m_workLines; }
    void setWorkLines(int value) { m_workLines = value; }
    // lines printed; reply 0x73
    int printLines() const { return m_printLines; }
    void setPrintLines(int value) { m_printLines = value; }
    // blank lines fed; reply 0x73
    int nullLines() const { return m_nullLines; }
    void setNullLines(int value) { m_nullLines = value; }
    // pages printed; reply 0x73
    int printPages() const { return m_printPages; }
    void setPrintPages(int value) { m_printPages = value; }
    // debug words, four groups of eight hex digits; reply 0x7F
    QString debug() const { return m_debug; }
    void setDebug(const QString &value) { m_debug = value; }
    // model number from the Bluetooth device information
    QString modelNumber() const { return m_modelNumber; }
    void setModelNumber(const QString &value) { m_modelNumber = value; }

private:
    QString m_factory;
    QString m_name;
    QString m_UUID;
    QString m_MAC;
    quint32 m_type = 0;
    int m_DPI = 0;
    int m_width = 0;
    QString m_softVersion;
    QString m_hardVersion;
    QDateTime m_connectDate;
    int m_RSSI = 0;
    QString m_socketAddress;
    quint16 m_socketPort = 0;
    QString m_addiInfo;
    QString m_pcName;
    bool m_isPCPrinter = false;
    int m_printDarkness = 0;
    int m_printSpeed = 0;
    int m_gapType = 0;
    bool m_canGapTypeNone = false;
    bool m_canGapTypeHole = false;
    bool m_canGapTypeGap = false;
    bool m_canGapTypeBlack = false;
    double m_gapLength = 0;
    bool m_autoOutPage = false;
    bool m_openHintVoice = false;
    bool m_canSetGenflags = false;
    int m_motorMode = 0;
    QList<int> m_motorModes;
    int m_powerOffMinute = 0;
    QString m_hardwareFlags;
    int m_softwareFlags = 0;
    QString m_MCU;
    QString m_shipTime;
    double m_tphtm = 0;
    double m_power = 0;
    int m_workLines = 0;
    int m_printLines = 0;
    int m_nullLines = 0;
    int m_printPages = 0;
    QString m_debug;
    QString m_modelNumber;
};
