#pragma once
// Squelch thresholds (frmSquelch): per test deviation the technician finds the threshold
// that just opens the mute at 12 dB SINAD and the one that just closes it with the signal
// lowered by the band's reduction, with the sliders or with the automatic searches.  The
// thresholds are stored as they are (country) and counted from the slider minimums (city).

#include "procedures/squelch/SquelchMath.h"
#include "ui/procedures/framework/ProcedureForm.h"

class QLabel;

class SquelchForm : public ProcedureForm {
    Q_OBJECT
public:
    SquelchForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);
    static ProcedureInfo procedureInfo();

    // The automatic searches, as their buttons run them.
    QCoro::Task<> autosetOpen();
    QCoro::Task<> autosetClose();
    // Chooses a test deviation (Squelch::Deviation) as its option button does.
    QCoro::Task<> selectDeviation(int deviation);
    int currentDeviation() const { return m_deviation; }

protected:
    QCoro::Task<Setup> setupProcedure() override;
    QCoro::Task<bool> sliderExchange(AdjustSlider& slider, int value) override;
    bool validateAdjustments() override;
    QCoro::Task<bool> storeResults() override;

private:
    // The mute status (25, read after a short pause), shown in its label.  Failed: the
    // radio did not answer or answered with an error (its message shown); Unreadable: an
    // answer that is neither open nor closed ("Error in ReturnMuteStatus" shown).
    enum class Mute { Open, Closed, Unreadable, Failed };
    QCoro::Task<Mute> muteStatus();
    QCoro::Task<bool> changeDeviation(int option);
    // How one try of an automatic search ended.
    enum class Try { Open, Closed, Stopped, Unreadable, Failed };
    // One pass of a search: the threshold tried from the reset state until the vote
    // (Squelch::PassVote) decides, then the reset sent again.
    QCoro::Task<Try> tryThreshold(const Squelch::AutosetSearch& search, bool opening);
    QCoro::Task<> runAutoset(bool opening);
    // Sends the slider's threshold (and reads the mute status at it): after a search the
    // radio holds what the slider shows.  False when the radio did not take it.
    QCoro::Task<bool> sendSliderThreshold(AdjustSlider* slider, bool readStatus);
    void applyLimitRow();
    void loadSliders();
    // False, with the message, when the closing threshold lies too far below the opening one.
    bool thresholdsAcceptable();
    // The four stored thresholds (country and city) of the current deviation.
    void writeThresholds();
    QString fieldName(const char* kind, const char* place) const;

    AdjustSlider* m_open = nullptr;
    AdjustSlider* m_close = nullptr;
    OptionGroup* m_deviations = nullptr;
    QLabel* m_testFrequency = nullptr;
    QLabel* m_reduction = nullptr;
    QLabel* m_muteStatus = nullptr;
    QPushButton* m_autoOpen = nullptr;
    QPushButton* m_autoClose = nullptr;
    QPushButton* m_stop = nullptr;
    QWidget* m_adjustments = nullptr;
    int m_deviation = Squelch::Medium;
    bool m_newLimits = false;
    Squelch::SliderLimits m_limits;
};
