#pragma once
// Band information (frmDisplayBandInfo): the band data row of a band chosen from a list,
// read-only, starting at the band of the loaded radio: its test frequencies, RF power
// reduction of the squelch, IF offset, PA bias current and power ratios.

#include "ui/procedures/framework/ProcedureForm.h"

class QComboBox;
class QLineEdit;

class BandInfoForm : public ProcedureForm {
    Q_OBJECT
public:
    BandInfoForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);
    static ProcedureInfo procedureInfo();

    // The list's entries, in order: "A 66-88 MHz" ... "Z 440-470 MHz".
    static const QStringList& bandEntries();
    // The letter of the entry the window opens on for a radio of band letter with the
    // hardware minor byte and product code (RadioIdentCode) given.
    static QString startingBand(const QString& band, int hardwareMinor, const QString& identCode);
    // Chooses the entry of a band letter as the list does; false when there is none.
    bool chooseBand(const QString& letter);

protected:
    QCoro::Task<Setup> setupProcedure() override;

private:
    // Shows the row of the band of the chosen entry; a band without a row leaves what was
    // shown.
    void UpdateInfo();

    QComboBox* m_band = nullptr;
    QMap<QString, QLineEdit*> m_columns; // column name -> its box
};
