#pragma once
// Squelch thresholds: the radio receives on test frequency 0, and per test deviation the
// technician finds the threshold that just opens the mute at 12 dB SINAD and the one that
// just closes it with the signal lowered by the band's reduction, with the two sliders or
// with the automatic searches.  The thresholds are stored as they are (country) and counted
// from the slider minimums (city); those of a test deviation left are kept on the way.

#include "SquelchMath.h"
#include "procedures/Procedure.h"

class SquelchProcedure : public Procedure {
    Q_OBJECT
public:
    SquelchProcedure(AppContext& ctx, SerialLink& link, QObject* parent = nullptr);
    // The thresholds (test command 118) that open and close the mute.
    static constexpr const char* MuteOpen = "sldMuteOpenAdjust";
    static constexpr const char* MuteClose = "sldMuteCloseAdjust";
    // 0 narrow (1.5 kHz, narrow hardware only), 1 medium (2.4 kHz), 2 wide (3.0 kHz).
    static constexpr const char* TestDeviation = "optTestDeviation";
    // The automatic searches of the opening and the closing threshold.
    static constexpr const char* AutosetOpen = "cmdAutoAdjustMuteOpen";
    static constexpr const char* AutosetClose = "cmdAutoAdjustMuteClose";
    // The generator's frequency in MHz, how far it is lowered for the closing level in dB,
    // and the mute as last read (1 open, 0 closed).
    static constexpr const char* TestFrequency = "TestFrequency";
    static constexpr const char* SinadReduction = "SINADReduction";
    static constexpr const char* MuteStatus = "MuteStatus";

    // The test deviation (Squelch::Deviation) the radio is set to.
    int deviation() const { return m_deviation; }

signals:
    // An automatic search tries its pass'th threshold (1..passes).
    void autosetPass(int pass, int passes);
    // An automatic search has come to an outcome the technician is told of (found, found
    // outside the limits, or failed), to be called back to the bench.
    void autosetEnded();

protected:
    QCoro::Task<Setup> setup() override;
    QCoro::Task<bool> exchange(Control& control, int value) override;
    QString validate() override;
    QCoro::Task<bool> store() override;

private:
    // The mute status (25, read after a short pause), kept as the MuteStatus reading.
    // Failed: the radio did not answer or answered with an error (read() has said so);
    // Unreadable: an answer that is neither open nor closed ("Error in ReturnMuteStatus"
    // said, the reading closed).
    enum class Mute { Open, Closed, Unreadable, Failed };
    QCoro::Task<Mute> muteStatus();
    QCoro::Task<bool> changeDeviation(int option);
    // How one try of an automatic search ended.
    enum class Try { Open, Closed, Stopped, Unreadable, Failed };
    // One pass of a search: the threshold tried from the reset state until the vote
    // (Squelch::PassVote) decides, then the reset sent again.
    QCoro::Task<Try> tryThreshold(const Squelch::AutosetSearch& search, bool opening);
    QCoro::Task<> runAutoset(bool opening);
    // Sends the control's threshold (and reads the mute status at it): after a search the
    // radio holds what the slider shows.  False when the radio did not take it.
    QCoro::Task<bool> sendThreshold(Control& control, bool readStatus);
    // The slider limits and the SINAD reduction of the current test deviation.
    void applyLimitRow();
    // The sliders at the stored country thresholds of the current test deviation.
    void loadThresholds();
    // The four stored thresholds (country and city) of the current test deviation.
    void writeThresholds();
    QString fieldName(const char* kind, const char* place) const;

    int m_deviation = Squelch::Medium;
    bool m_newLimits = false;
    Squelch::SliderLimits m_limits;
};
