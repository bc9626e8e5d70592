#pragma once
// The Test Bench window of the simulated radio: the instruments a bench technician
// watches while calibrating (RF power meter, supply current meter, frequency counter,
// deviation meter, SINAD meter, audio voltmeter across the 16 ohm load, and what the
// radio itself reports) in large readouts, and the controls of the signal generator, the
// audio generator into the Tx audio input and the adjustable supply.  It owns only its
// widgets; the bench itself lives in the PtyHost, whose observer tells it of every change
// of a reading as it happens.

#include <QWidget>

class PtyHost;
class QCheckBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
struct BenchControls;
struct BenchReadings;

class TestBenchWindow : public QWidget {
    Q_OBJECT
public:
    explicit TestBenchWindow(PtyHost& host, QWidget* parent = nullptr);
    ~TestBenchWindow() override;
    // Reads the bench now (the host's observer has this done whenever a reading changes).
    void refresh();

    // As large as its instruments, within the screen: on a small screen (800 x 600) they
    // scroll, and the window never reaches past the screen's edges.
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QRect screenArea() const;
    void keepOnScreen();
    QWidget* m_content = nullptr;
    bool m_fitted = false;
    struct Readout {
        QGroupBox* box = nullptr;
        QLabel* value = nullptr;
        QLabel* unit = nullptr;
    };
    Readout addReadout(QGridLayout* grid, int row, int column, const char* name, int columns = 1);
    void retranslateUi();
    void showReadings(const BenchReadings& readings);
    void showControls();
    void applyControls();
    BenchControls widgetControls() const;

    PtyHost& m_host;
    quint64 m_seen = 0;
    bool m_shown = false;

    Readout m_power, m_current, m_carrier, m_deviation, m_sinad, m_audio;
    QGroupBox* m_radioBox = nullptr;
    QLabel* m_transmit = nullptr;
    QLabel* m_mute = nullptr;
    QLabel* m_rssiCaption = nullptr;
    QLabel* m_rssi = nullptr;
    QLabel* m_batteryCaption = nullptr;
    QLabel* m_battery = nullptr;

    QGroupBox* m_generatorBox = nullptr;
    QCheckBox* m_generatorOn = nullptr;
    QLabel* m_levelCaption = nullptr;
    QDoubleSpinBox* m_level = nullptr;
    QLabel* m_deviationCaption = nullptr;
    QDoubleSpinBox* m_generatorDeviation = nullptr;
    QLabel* m_frequencyCaption = nullptr;
    QLabel* m_frequency = nullptr;

    QGroupBox* m_audioBox = nullptr;
    QLabel* m_toneCaption = nullptr;
    QRadioButton* m_tone70 = nullptr;
    QRadioButton* m_tone1k = nullptr;
    QRadioButton* m_tone7k = nullptr;
    QLabel* m_txAudioCaption = nullptr;
    QDoubleSpinBox* m_txAudio = nullptr;

    QGroupBox* m_supplyBox = nullptr;
    QLabel* m_voltageCaption = nullptr;
    QDoubleSpinBox* m_supply = nullptr;

    QLabel* m_note = nullptr;
};
