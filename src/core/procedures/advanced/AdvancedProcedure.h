#pragma once
// Advanced settings: the DSP signalling deviations typed as percentages and stored as 16-bit
// DSP levels (the speech beside CTCSS and DCS taking the rest of the deviation), and the
// scanning RSSI threshold.  It works on the working data alone and never talks to the radio.
//
// The FFSK level and the scanning threshold are for the factory; the G-Star level is offered
// only with the development flag, to a radio whose calibration database has room for it.  An
// entry not offered keeps the value the working data held, and accept writes it back.

#include "data/BandTables.h"
#include "procedures/Procedure.h"

#include <array>

class AdvancedProcedure : public Procedure {
    Q_OBJECT
public:
    AdvancedProcedure(AppContext& ctx, SerialLink& link, QObject* parent = nullptr);

    // One signalling deviation: its entry (a percentage), the kind of its conversion line,
    // its level field (M1_/M2_ prefixed) and, for CTCSS and DCS, the speech level beside it.
    struct Level {
        const char* entry;
        const char* caption;
        int minimum;
        int maximum;
        BandTables::AdvancedKind kind;
        const char* field;
        int speechKind; // -1: none
        const char* speechField;
    };
    // In the order the window shows them.
    static const std::array<Level, 6>& levels();
    // The scanning RSSI threshold, a byte.
    static constexpr const char* RssiThreshold = "txtRSSI";
    static constexpr const char* RssiField = "txtRSSIThresshold";

    // Whether the working data held a value that an offered entry does not take: it is shown
    // as it is, to be corrected before accept.
    bool startedOutOfRange() const { return m_outOfRange; }
    // The entry's caption first: "CTCSS: Please enter a value between 10 and 25".
    QString refusal(const Entry& entry) const override;

protected:
    QCoro::Task<Setup> setup() override;
    QString validate() override;
    QCoro::Task<bool> store() override;

private:
    // The conversion set of the loaded radio: 1 from hardware major version 1 on.
    int conversionSet() const;
    // Whether the radio keeps a G-Star level: later hardware with calibration database
    // version 0101 or later.
    bool storesGStar() const;
    bool writeLevel(const char* field, int kind, double percent);
    // Gives an entry the value the working data holds, noting one it does not take.
    void startFrom(const QString& name, double value);

    bool m_outOfRange = false;
};
