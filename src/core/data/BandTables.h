#pragma once
// Reference data the procedures need, loaded from the working database at start-up: per
// band letter the test frequencies, target power and ratios, IF offset and SINAD levels;
// the squelch limit grid; and the advanced signalling settings.

#include <QString>
#include <array>

class Notices;
class WorkingDatabase;

struct BandData {
    int highPowerValue = 0;
    std::array<double, 2> powerRatio{}; // mid, low
    long ifOffset = 0;
    std::array<double, 5> sinad{};  // NarNar, NarMed, NarWid, WidMed, WidWid
    std::array<double, 5> txFreq{}; // MHz
    std::array<double, 5> rxFreq{}; // MHz
};

struct AdvancedSetting {
    float gradient = 0;
    int constant = 0;
    int min = 0;
};

class BandTables {
public:
    // Rows of the squelch limit grid and its columns, in their stored order.
    enum SquelchRow { WidNar, MedNar, NarNar, WidWid, MedWid };
    enum SquelchColumn { MaxOpen, MaxClose, MinOpenOld, MinOpenNew, MinCloseOld, MinCloseNew };
    static const char* squelchRowName(int row);
    static const char* squelchColumnName(int column);

    // The eight kinds of advanced signalling level, in table order.
    enum AdvancedKind { CTCSS, SpeechWithCTCSS, DCS, SpeechWithDCS, DTMF, FFSK, GStar, Selcall };

    bool LoadBandData(WorkingDatabase& db, Notices* notices);
    bool LoadMaxMinSquelchThresholds(WorkingDatabase& db, Notices* notices);
    bool LoadAdvancedSettings(WorkingDatabase& db, Notices* notices);

    // The band's data; an empty entry for letters without a row.
    const BandData& band(const QString& letter) const;
    void setBand(const QString& letter, const BandData& data);
    int squelchLimit(int row, int column) const { return m_squelch[row][column]; }
    // Set 1 is for hardware major version 1 and later, set 0 for earlier hardware.
    const AdvancedSetting& advanced(int set, int kind) const { return m_advanced[set][kind]; }
    void setAdvanced(int set, int kind, const AdvancedSetting& line)
    {
        m_advanced[set][kind] = line;
    }

private:
    std::array<BandData, 26> m_bands{};
    std::array<std::array<int, 6>, 5> m_squelch{};
    std::array<std::array<AdvancedSetting, 8>, 2> m_advanced{};
};
