-- The working calibration database: named calibration fields of the radio or file
-- loaded, and the band, squelch-limit and advanced-settings tables the program ships.

CREATE TABLE StaticDataTable (
    FieldID TEXT NOT NULL COLLATE NOCASE,
    TheData TEXT
);
CREATE UNIQUE INDEX StaticDataIndex ON StaticDataTable (FieldID COLLATE NOCASE);

CREATE TABLE EditBandData (
    Band TEXT NOT NULL,
    Description TEXT,
    High_Power_Value REAL,
    Mid_Power_Ratio REAL,
    Low_Power_Ratio REAL,
    IF_Offset REAL,
    SINAD_Nar_Nar REAL,
    SINAD_Nar_Med REAL,
    SINAD_Nar_Wid REAL,
    SINAD_Wid_Med REAL,
    SINAD_Wid_Wid REAL,
    Tx_Freq_0 REAL, Tx_Freq_1 REAL, Tx_Freq_2 REAL, Tx_Freq_3 REAL, Tx_Freq_4 REAL,
    Rx_Freq_0 REAL, Rx_Freq_1 REAL, Rx_Freq_2 REAL, Rx_Freq_3 REAL, Rx_Freq_4 REAL
);
CREATE UNIQUE INDEX BandIndex ON EditBandData (Band);

CREATE TABLE EditSquelchData (
    WidNarMaxOpen INTEGER, WidNarMinOpenNew INTEGER, WidNarMinOpenOld INTEGER,
    WidNarMaxClose INTEGER, WidNarMinCloseNew INTEGER, WidNarMinCloseOld INTEGER,
    MedNarMaxOpen INTEGER, MedNarMinOpenNew INTEGER, MedNarMinOpenOld INTEGER,
    MedNarMaxClose INTEGER, MedNarMinCloseNew INTEGER, MedNarMinCloseOld INTEGER,
    NarNarMaxOpen INTEGER, NarNarMinOpenNew INTEGER, NarNarMinOpenOld INTEGER,
    NarNarMaxClose INTEGER, NarNarMinCloseNew INTEGER, NarNarMinCloseOld INTEGER,
    WidWidMaxOpen INTEGER, WidWidMinOpenNew INTEGER, WidWidMinOpenOld INTEGER,
    WidWidMaxClose INTEGER, WidWidMinCloseNew INTEGER, WidWidMinCloseOld INTEGER,
    MedWidMaxOpen INTEGER, MedWidMinOpenNew INTEGER, MedWidMinOpenOld INTEGER,
    MedWidMaxClose INTEGER, MedWidMinCloseNew INTEGER, MedWidMinCloseOld INTEGER
);
CREATE TABLE OriginalSquelchData AS SELECT * FROM EditSquelchData WHERE 0;

CREATE TABLE EditAdvancedSettings (
    RowOrder INTEGER PRIMARY KEY,
    Gradient REAL,
    Constant REAL,
    Min REAL
);
