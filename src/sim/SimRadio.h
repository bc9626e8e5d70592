#pragma once
// A simulated Nerra radio: a pure state machine from the bytes the PC sends to the
// bytes the radio answers.  It knows the attention handshake ("^" answered by "v"), test
// mode ("%", prompt "-") with every catalogue command, and programming mode ("#", prompt
// ">") with item requests ("r" + item number) answered in record lines and record writes
// ("w" + line) checked against the line's check byte.
//
// Test mode replies: reading commands answer "<data>\r-", the others "-" alone; an
// unknown command or a bad parameter answers "{C01}\r-" or "{C02}\r-".
//
// Physics: the radio carries hidden characteristics drawn from its serial number
// (SimCharacter.h) and sits on a simulated test bench (SimBench.h); the relations are in
// SimPhysics.h.  What test mode reads back:
//  - RSSI (63): 200 at the best front-end tuning setting with the signal generator at its
//    default -100 dBm, one count less per setting of distance, never below 20; rising
//    with the generator level.  With the default sawtooth front end the best setting is
//    128 until a receive synthesizer value is loaded (101); then it is 40 + (receive value
//    mod 176).
//  - Mute status (25): "1" (open) once the signal's quieting reaches the opening level of
//    the squelch threshold (118), "0" again when it falls below the closing level.  The
//    squelch looks again after every command line and every change on the bench, each
//    time with a new sample of its jitter (squelch_noise_db), so that near the boundary
//    the status read is not the same every time.
//  - L1 and L2 thresholds (64, 65): lblL1_RSSI and lblL2_RSSI of the calibration memory.
//  - Battery (46): the bench supply voltage times the radio's battery_counts_per_volt
//    (29..31), rounded.
//  - Temperature (47): a constant 128.
//  - Set transmit to low, mid, high, max or no power (34, 135, 35, 36, 137): the power
//    setting and gate bias the calibration memory gives for the transmit frequency.
//
// Calibration memory at power-on (defaultCalibration): what a new radio of its band and
// calibration database version holds from the factory, worked out for a radio of the
// design's nominal characteristics: the calibration frequencies at the band's transmit test
// frequencies 0..3, the power, front end tuning and modulation balance lines through the
// settings that radio needs at the test frequencies, deviation limits for 4.75 kHz (wide),
// TCXO 128 / 128, the 2.5 kHz pull of band B, squelch thresholds at 12 dB SINAD, PA biases
// for a 150 mA rise, maximum volume for 8 Vpp, the RSSI readings at -116 and -88 dBm,
// battery thresholds at 6.2, 6.7, 6.5 and 7.6 V, the signalling levels of new radios, and
// the 16-bit sum.
//
// Programming mode: record zero (r00) in its 48-, 58- or 66-digit form, the band item
// (r2A, r40 on tier-2 radios), the serial item (r27, r3D) and the calibration item (r2C,
// r47) whose bytes end with their 16-bit sum.  Writes to the calibration record change
// the calibration memory; writes to record 00 are acknowledged and change nothing.

#include "SimBench.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

struct SimConfig {
    QString band = QStringLiteral("H");    // "A".."K"
    QString variant = QStringLiteral("0"); // variant character of the radio-type byte
    std::optional<int> typeByte;           // overrides band and variant when set
    int hardwareBandwidth = 1;             // 1 wide, 2 narrow
    QString hardwareVersion = QStringLiteral("0104");
    quint32 serial = 0x01E240; // 24-bit value; 10000000 + this is shown
    QString calDBVersion = QStringLiteral("0103");
    QString firmwareVersion = QStringLiteral("0310");
    QString dbVersion = QStringLiteral("0200");
    QString dspVersion = QStringLiteral("0105");
    QString modelCode = QStringLiteral("41");
    QChar productChar = QLatin1Char('0'); // the band item's product-code character
    int recordZeroDigits = 58;            // 48, 58 or 66
    double supplyVolts = 7.5;             // the bench supply at start
    bool startInTestMode = false;
    // Hidden characteristics that replace the ones drawn from the serial number, by name
    // (see SimCharacter.h).
    QMap<QString, double> character;
    // Where the front end peaks (see SimPhysics.h).
    FrontEnd frontEnd = FrontEnd::Varactor;

    // Faults.
    bool silent = false;            // never answers anything
    bool garbled = false;           // every answer arrives as garbage characters
    bool loneCrC01 = false;         // in test mode a lone CR answers "{C01}" without prompt
    int dropAfterLines = -1;        // stops answering after this many command lines
    int loseLine = 0;               // 1-based command line lost on the way (0: none)
    int stallAfterRecordLines = -1; // programming mode: quiet after sending this many record lines
    int corruptLine = 0;            // 1-based calibration line sent with a wrong check byte
    int nonHexItem = -1;            // first line of this item sent with a "-" among its digits
    bool wrongSum = false;          // the calibration item's 16-bit sum is off by one
    bool forgetWrites = false;      // acknowledges record writes without storing them
    bool unreadable = false;        // the calibration item cannot be read until written
    QMap<QString, QString> errorReplies; // "^" or a command number -> "{X37}"
    int errorLine = 0;                   // 1-based command line answered with errorLineCode
    QString errorLineCode;

    // The radio-type byte the configuration stands for.
    unsigned char radioTypeByte() const;

    // Parses one "--fault" value: silent, garbled, lonecr-c01, drop:N, lose:N, error:CMD:CODE,
    // errorat:N:CODE, stall:N, badline:K, badsum, forget.
    bool addFault(const QString& fault, QString* error = nullptr);
    static QString faultHelp();
    // Parses one "--character" value NAME=VALUE.
    bool setCharacter(const QString& assignment, QString* error = nullptr);
    // The serial number the radio reports: 10000000 + the 24-bit value.
    long serialNumber() const { return 10000000L + long(serial & 0xFFFFFF); }
    // The band letter the program works with once it has read the radio's identity:
    // "A".."K", "Y"/"Z" for the low and high splits of band H, "V", "W", "X" for hardware
    // variants of bands I and B.
    QString programBand() const;
};

class SimRadio {
public:
    enum class Mode { Normal, Attention, Test, Programming };

    explicit SimRadio(SimConfig config = {});
    // Feeds bytes from the PC; returns what the radio answers.
    QByteArray receive(const QByteArray& bytes);

    Mode mode() const { return m_mode; }
    const SimConfig& config() const { return m_config; }
    // Every byte received so far, for tests that check what was (not) sent.
    const QByteArray& received() const { return m_received; }
    // The tier of the configured model code (2 for trunked radios).
    int tier() const;
    // The 9-character product code of record zero.
    QString identCode() const;
    // Calibration memory: the calibration item's bytes, its 16-bit sum last.
    QByteArray calibrationMemory() const { return m_calibration; }
    void setCalibrationMemory(const QByteArray& bytes) { m_calibration = bytes; }
    // The calibration item a new radio of this configuration holds (see above), with its
    // sum; two zero bytes for a calibration database version that has no item.
    static QByteArray defaultCalibration(const SimConfig& config);
    // The same for a default band H radio of this version.
    static QByteArray defaultCalibration(const QString& calDBVersion);
    // Number of record writes accepted so far.
    int writesAccepted() const { return m_writes; }
    int rssi() const;

    // The hidden characteristics, and the physics and bench they give.
    const RadioCharacter& character() const { return m_character; }
    RadioPhysics physics() const;
    // Volume pot steps: 100 below serial number 14018295, 200 from there on.
    int volumeSteps() const;
    const RadioTestState& testState() const { return m_state; }
    const BenchControls& benchControls() const { return m_bench; }
    void setBenchControls(const BenchControls& controls);
    // What every instrument of the bench reads now.
    BenchReadings readings() const;
    // The instruments read again a moment later: a meter that jitters shows its next
    // reading (the technician who averages a reading looks several times).
    BenchReadings sampleReadings();

private:
    QByteArray handleTestLine(const QByteArray& line);
    QByteArray handleProgLine(const QByteArray& line);
    QByteArray itemLines(int itemNumber, const QByteArray& bytes);
    QByteArray recordZero() const;
    QByteArray reply(const QByteArray& data) const;
    QByteArray errorReply(const char* code) const;
    QByteArray output(QByteArray bytes) const;
    QByteArray testCommand(int number, int value, const QString& param);
    QByteArray synthesizer(const QString& param);
    void transmitAtCalibratedPower(int command);
    int storedByte(const char* field, int absent) const;
    // The squelch follows every change of signal, threshold or channel width.
    void settleMute();

    SimConfig m_config;
    Mode m_mode = Mode::Normal;
    QByteArray m_line;
    QByteArray m_received;
    int m_lines = 0;
    RadioCharacter m_character;
    BandDesign m_design;
    RadioTestState m_state;
    BenchControls m_bench;
    QByteArray m_calibration;
    int m_recordLinesSent = 0;
    int m_writes = 0;
    // How many times the radio and its bench have been looked at: the sample number of
    // every jitter.
    quint64 m_samples = 0;
};
