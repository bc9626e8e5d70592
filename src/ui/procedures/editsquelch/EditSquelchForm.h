#pragma once
// Edit squelch values (frmEditSquelch): the window of EditSquelchProcedure: the grid of limits
// within which the squelch threshold procedure may set the radio's thresholds, one box per
// column of EditSquelchData, with a reset to the shipped values.  A data window: it never
// talks to the radio.

#include "ui/procedures/framework/ProcedureForm.h"

class EditSquelchForm : public ProcedureForm {
    Q_OBJECT
public:
    EditSquelchForm(AppContext& ctx, SerialLink& link, ProcedureHost& host,
                    QWidget* parent = nullptr);

    // The boxes of the grid, row by row.
    QList<ReadingBox*> boxes() const { return m_boxes; }
    // The column of EditSquelchData a box of the grid stands for.
    static QString columnOf(const QWidget* box);
    // Reset to Original Settings: asks, then shows the shipped values (nothing is stored
    // until OK).
    void reset();

private:
    QList<ReadingBox*> m_boxes;
};
