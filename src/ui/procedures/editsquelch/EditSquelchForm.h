#pragma once
// Edit squelch values (frmEditSquelch): the grid of limits within which the squelch
// threshold procedure may set the radio's thresholds, one box per column of
// EditSquelchData, with a reset to the shipped values.  A data window: it never talks to
// the radio.

#include "ui/procedures/framework/ProcedureForm.h"

class EditSquelchForm : public ProcedureForm {
    Q_OBJECT
public:
    EditSquelchForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                    QWidget* parent = nullptr);
    static ProcedureInfo procedureInfo();

    // The boxes of the grid, each carrying the name of its column.
    QList<ReadingBox*> boxes() const { return m_boxes; }
    static QString columnOf(const QWidget* box);
    // Reset to Original Settings: asks, then shows the shipped values (nothing is stored
    // until OK).
    void reset();

protected:
    QCoro::Task<Setup> setupProcedure() override;
    QCoro::Task<bool> storeResults() override;

private:
    // Shows the first row of EditSquelchData (or of OriginalSquelchData).
    bool fillFrom(bool original);
    void reloadLimits();

    QList<ReadingBox*> m_boxes;
    bool m_saved = false;
};
