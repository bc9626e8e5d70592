#pragma once
// Band information: the band data row of a band chosen from a list, read-only, starting at
// the band of the loaded radio: its test frequencies, RF power reduction of the squelch, IF
// offset, PA bias current and power ratios, each as the technician reads it.  It stores
// nothing and never talks to the radio.

#include "procedures/Procedure.h"

class BandInfoProcedure : public Procedure {
    Q_OBJECT
public:
    BandInfoProcedure(AppContext& ctx, SerialLink& link, QObject* parent = nullptr);

    // The band chosen: an entry of bandEntries(), numbered from 0.
    static constexpr const char* Band = "cboBand";
    // The list's entries, in order: "A 66-88 MHz" ... "Z 440-470 MHz".
    static const QStringList& bandEntries();
    // The entry of a band letter; -1 when there is none.
    static int entryOf(const QString& letter);
    // The letter of the entry the list opens on for a radio of band letter with the
    // hardware minor byte and product code (RadioIdentCode) given.
    static QString startingBand(const QString& band, int hardwareMinor, const QString& identCode);
    // The columns of EditBandData shown, each a text of the procedure by its column's name
    // ("Description", "Rx_Freq_0", ...).
    static const QStringList& columns();

protected:
    QCoro::Task<Setup> setup() override;

private:
    QCoro::Task<bool> selectBand(int index);
    // Shows the row of the band of entry index; a band without a row leaves what was shown.
    void show(int index);
};
