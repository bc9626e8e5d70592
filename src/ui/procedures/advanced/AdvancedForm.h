#pragma once
// Advanced settings (frmAdvanced): the DSP signalling deviations typed as percentages and
// stored as 16-bit DSP levels, and the scanning RSSI threshold.  A data window: it never
// talks to the radio.

#include "ui/procedures/framework/ProcedureForm.h"

#include <vector>

class QGroupBox;
class QLabel;

class AdvancedForm : public ProcedureForm {
    Q_OBJECT
public:
    AdvancedForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent = nullptr);
    static ProcedureInfo procedureInfo();

    // What one signalling deviation is: names, limits, the kind of its conversion line, its
    // level field (M1_/M2_ prefixed) and, for CTCSS and DCS, the speech level beside it.
    struct RowLayout;

protected:
    QCoro::Task<Setup> setupProcedure() override;
    bool validateAdjustments() override;
    QCoro::Task<bool> storeResults() override;

private:
    // One signalling deviation's widgets in the window.
    struct Row {
        QLabel* label = nullptr;
        ReadingBox* box = nullptr;
        QLabel* units = nullptr;
        const RowLayout* layout = nullptr;
        bool shown = true; // in this mode and for this radio
    };
    // The conversion set of the loaded radio: 1 from hardware major version 1 on.
    int conversionSet() const;
    // Whether the radio keeps a G-Star level: later hardware with calibration database
    // version 0101 or later.
    bool storesGStar() const;
    bool writeLevel(const char* field, int kind, double percent);
    // Says that the box of that caption takes whole numbers from minimum to maximum.
    void refuseEntry(const QString& caption, int minimum, int maximum);

    std::vector<Row> m_rows;
    ReadingBox* m_rssi = nullptr;
    QGroupBox* m_rssiFrame = nullptr;
    QLabel* m_outOfRange = nullptr;
};
