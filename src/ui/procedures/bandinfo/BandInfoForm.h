#pragma once
// Band information (frmDisplayBandInfo): the window of BandInfoProcedure: the list of bands
// and, read-only, the band data row of the band chosen.

#include "ui/procedures/framework/ProcedureForm.h"

class QComboBox;

class BandInfoForm : public ProcedureForm {
    Q_OBJECT
public:
    BandInfoForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);

    // Chooses the entry of a band letter as the list does; false when there is none.
    bool chooseBand(const QString& letter);

private:
    QComboBox* m_band = nullptr;
};
