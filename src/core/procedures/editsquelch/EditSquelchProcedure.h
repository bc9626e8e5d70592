#pragma once
// Edit squelch values: the grid of limits within which the squelch threshold procedure may
// set the radio's thresholds, a whole number from 0 to 255 per column of the first row of
// EditSquelchData, with a reset to the shipped values (OriginalSquelchData).  Accept stores
// the grid and the limits in use are read again, as they are after cancel.  It works on the
// working data alone and never talks to the radio.

#include "procedures/Procedure.h"

class EditSquelchProcedure : public Procedure {
    Q_OBJECT
public:
    EditSquelchProcedure(AppContext& ctx, SerialLink& link, QObject* parent = nullptr);

    // The grid: rows by modulation and hardware bandwidth, columns by limit.
    static constexpr int Rows = 5;
    static constexpr int Columns = 6;
    // The entry of a cell: "txtWN0" (Wide / Narrow, Max Open).
    static QString entryName(int row, int column);
    static const char* rowCaption(int row);
    static const char* columnCaption(int column);
    // The column of EditSquelchData an entry stands for ("txtMN5": "MedNarMinCloseOld");
    // empty for a name that is no cell of the grid.
    static QString columnOf(const QString& entryName);
    // Shows the shipped values (nothing is stored until accept).
    static constexpr const char* Reset = "cmdReset";

protected:
    QCoro::Task<Setup> setup() override;
    QCoro::Task<bool> store() override;

private:
    // Takes the first row of EditSquelchData (or of OriginalSquelchData).
    bool fillFrom(bool original);
    void reloadLimits();
};
