#pragma once
// TCXO: the radio transmits a low-power carrier on the band's first transmit test frequency
// and the technician pulls its reference oscillator onto frequency with the coarse and fine
// settings, reading the carrier on a frequency counter.  Accept stores both settings; most
// other procedures send them at their start.

#include "procedures/Procedure.h"

class TcxoProcedure : public Procedure {
    Q_OBJECT
public:
    TcxoProcedure(AppContext& ctx, SerialLink& link, QObject* parent = nullptr);
    static constexpr const char* Coarse = "sldTCXOCoarse";
    static constexpr const char* Fine = "sldTCXOFine";
    // Pulls the carrier onto frequency with the bench's frequency counter.
    static constexpr const char* AutoAdjust = "cmdAutoAdjustTCXO";

protected:
    QCoro::Task<Setup> setup() override;
    QCoro::Task<bool> exchange(Control& control, int value) override;
    QCoro::Task<bool> store() override;

private:
    QCoro::Task<> autoAdjust();
};
