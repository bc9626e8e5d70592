-- Reference rows shipped in the working calibration database: band data per band
-- letter, the squelch limit grid and the advanced signalling level conversions.
--
-- EditBandData: five test frequencies per band, spread evenly across the band from
-- 100 kHz above its lower edge to 100 kHz below its upper edge, on a 25 kHz raster so
-- the synthesizer values (Hz / 6250) come out whole; the same points are used for
-- receive and transmit. IF_Offset is the receiver first IF (21.4 MHz) in Hz,
-- low-side injection (-21400000) on every band except A, which uses high-side
-- injection to keep the local oscillator above 66 MHz. High_Power_Value is the PA
-- quiescent current increase in mA the PA bias procedure sets at high power (more
-- for the low bands, less for 800/900 MHz); the mid and low power gate biases are
-- the high-power bias times Mid_Power_Ratio and Low_Power_Ratio (0.9 / 0.8 as a
-- rule, 0.85 / 0.7 for the U, V, W and X hardware variants, 0.95 / 0.85 for the
-- 800/900 MHz bands). The SINAD_ columns are the RF level reduction in dB, from the
-- 12 dB SINAD opening level to the closing level (squelch hysteresis), per
-- modulation / hardware bandwidth: narrower channels get less hysteresis.
--
-- EditSquelchData / OriginalSquelchData: one row, identical in both tables, of
-- threshold limits (0-255) for the squelch adjustment sliders. Open limits sit above
-- close limits, wide hardware above narrow, wider modulation above narrower; the
-- "New" minimums (later serial numbers) are 20 steps above the "Old" ones.
--
-- EditAdvancedSettings: level = (percent - Min) * Gradient + Constant, an unsigned
-- 16-bit DSP level. Min sits just below each box's valid percentage range and every
-- percentage 0..100 maps inside 0..32767. Rows 1-8 are hardware major 1 and later,
-- rows 9-16 the earlier hardware (lower DSP scaling), each in the order CTCSS,
-- speech with CTCSS, DCS, speech with DCS, DTMF, FFSK, G-Star, Selcall.

-- Band data
INSERT INTO EditBandData (Band, Description, High_Power_Value, Mid_Power_Ratio, Low_Power_Ratio, IF_Offset, SINAD_Nar_Nar, SINAD_Nar_Med, SINAD_Nar_Wid, SINAD_Wid_Med, SINAD_Wid_Wid, Rx_Freq_0, Rx_Freq_1, Rx_Freq_2, Rx_Freq_3, Rx_Freq_4, Tx_Freq_0, Tx_Freq_1, Tx_Freq_2, Tx_Freq_3, Tx_Freq_4)
    VALUES ('A', 'A 66-88 MHz', 250, 0.9, 0.8, 21400000, 2.0, 2.5, 3.0, 3.0, 3.5, 66.1, 71.55, 77.0, 82.45, 87.9, 66.1, 71.55, 77.0, 82.45, 87.9);
INSERT INTO EditBandData (Band, Description, High_Power_Value, Mid_Power_Ratio, Low_Power_Ratio, IF_Offset, SINAD_Nar_Nar, SINAD_Nar_Med, SINAD_Nar_Wid, SINAD_Wid_Med, SINAD_Wid_Wid, Rx_Freq_0, Rx_Freq_1, Rx_Freq_2, Rx_Freq_3, Rx_Freq_4, Tx_Freq_0, Tx_Freq_1, Tx_Freq_2, Tx_Freq_3, Tx_Freq_4)
    VALUES ('B', 'B 136-174 MHz', 200, 0.9, 0.8, -21400000, 2.0, 2.5, 3.0, 3.0, 3.5, 136.1, 145.55, 155.0, 164.45, 173.9, 136.1, 145.55, 155.0, 164.45, 173.9);
INSERT INTO EditBandData (Band, Description, High_Power_Value, Mid_Power_Ratio, Low_Power_Ratio, IF_Offset, SINAD_Nar_Nar, SINAD_Nar_Med, SINAD_Nar_Wid, SINAD_Wid_Med, SINAD_Wid_Wid, Rx_Freq_0, Rx_Freq_1, Rx_Freq_2, Rx_Freq_3, Rx_Freq_4, Tx_Freq_0, Tx_Freq_1, Tx_Freq_2, Tx_Freq_3, Tx_Freq_4)
    VALUES ('C', 'C 174-225 MHz', 200, 0.9, 0.8, -21400000, 2.0, 2.5, 3.0, 3.0, 3.5, 174.1, 186.8, 199.5, 212.2, 224.9, 174.1, 186.8, 199.5, 212.2, 224.9);
INSERT INTO EditBandData (Band, Description, High_Power_Value, Mid_Power_Ratio, Low_Power_Ratio, IF_Offset, SINAD_Nar_Nar, SINAD_Nar_Med, SINAD_Nar_Wid, SINAD_Wid_Med, SINAD_Wid_Wid, Rx_Freq_0, Rx_Freq_1, Rx_Freq_2, Rx_Freq_3, Rx_Freq_4, Tx_Freq_0, Tx_Freq_1, Tx_Freq_2, Tx_Freq_3, Tx_Freq_4)
    VALUES ('D', 'D 220-270 MHz', 180, 0.9, 0.8, -21400000, 2.0, 2.5, 3.0, 3.0, 3.5, 220.1, 232.55, 245.0, 257.45, 269.9, 220.1, 232.55, 245.0, 257.45, 269.9);
INSERT INTO EditBandData (Band, Description, High_Power_Value, Mid_Power_Ratio, Low_Power_Ratio, IF_Offset, SINAD_Nar_Nar, SINAD_Nar_Med, SINAD_Nar_Wid, SINAD_Wid_Med, SINAD_Wid_Wid, Rx_Freq_0, Rx_Freq_1, Rx_Freq_2, Rx_Freq_3, Rx_Freq_4, Tx_Freq_0, Tx_Freq_1, Tx_Freq_2, Tx_Freq_3, Tx_Freq_4)
    VALUES ('E', 'E 270-310 MHz', 170, 0.9, 0.8, -21400000, 2.0, 2.5, 3.0, 3.0, 3.5, 270.1, 280.05, 290.0, 299.95, 309.9, 270.1, 280.05, 290.0, 299.95, 309.9);
INSERT INTO EditBandData (Band, Description, High_Power_Value, Mid_Power_Ratio, Low_Power_Ratio, IF_Offset, SINAD_Nar_Nar, SINAD_Nar_Med, SINAD_Nar_Wid, SINAD_Wid_Med, SINAD_Wid_Wid, Rx_Freq_0, Rx_Freq_1, Rx_Freq_2, Rx_Freq_3, Rx_Freq_4, Tx_Freq_0, Tx_Freq_1, Tx_Freq_2, Tx_Freq_3, Tx_Freq_4)
    VALUES ('F', 'F 290-340 MHz', 170, 0.9, 0.8, -21400000, 2.0, 2.5, 3.0, 3.0, 3.5, 290.1, 302.55, 315.0, 327.45, 339.9, 290.1, 302.55, 315.0, 327.45, 339.9);
INSERT INTO EditBandData (Band, Description, High_Power_Value, Mid_Power_Ratio, Low_Power_Ratio, IF_Offset, SINAD_Nar_Nar, SINAD_Nar_Med, SINAD_Nar_Wid, SINAD_Wid_Med, SINAD_Wid_Wid, Rx_Freq_0, Rx_Freq_1, Rx_Freq_2, Rx_Freq_3, Rx_Freq_4, Tx_Freq_0, Tx_Freq_1, Tx_Freq_2, Tx_Freq_3, Tx_Freq_4)
    VALUES ('G', 'G 336-400 MHz', 160, 0.9, 0.8, -21400000, 2.0, 2.5, 3.0, 3.0, 3.5, 336.1, 352.05, 368.0, 383.95, 399.9, 336.1, 352.05, 368.0, 383.95, 399.9);
INSERT INTO EditBandData (Band, Description, High_Power_Value, Mid_Power_Ratio, Low_Power_Ratio, IF_Offset, SINAD_Nar_Nar, SINAD_Nar_Med, SINAD_Nar_Wid, SINAD_Wid_Med, SINAD_Wid_Wid, Rx_Freq_0, Rx_Freq_1, Rx_Freq_2, Rx_Freq_3, Rx_Freq_4, Tx_Freq_0, Tx_Freq_1, Tx_Freq_2, Tx_Freq_3, Tx_Freq_4)
    VALUES ('H', 'H 400-470 MHz', 150, 0.9, 0.8, -21400000, 2.0, 2.5, 3.0, 3.0, 3.5, 400.1, 417.55, 435.0, 452.45, 469.9, 400.1, 417.55, 435.0, 452.45, 469.9);
INSERT INTO EditBandData (Band, Description, High_Power_Value, Mid_Power_Ratio, Low_Power_Ratio, IF_Offset, SINAD_Nar_Nar, SINAD_Nar_Med, SINAD_Nar_Wid, SINAD_Wid_Med, SINAD_Wid_Wid, Rx_Freq_0, Rx_Freq_1, Rx_Freq_2, Rx_Freq_3, Rx_Freq_4, Tx_Freq_0, Tx_Freq_1, Tx_Freq_2, Tx_Freq_3, Tx_Freq_4)
    VALUES ('I', 'I 450-530 MHz', 150, 0.9, 0.8, -21400000, 2.0, 2.5, 3.0, 3.0, 3.5, 450.1, 470.05, 490.0, 509.95, 529.9, 450.1, 470.05, 490.0, 509.95, 529.9);
INSERT INTO EditBandData (Band, Description, High_Power_Value, Mid_Power_Ratio, Low_Power_Ratio, IF_Offset, SINAD_Nar_Nar, SINAD_Nar_Med, SINAD_Nar_Wid, SINAD_Wid_Med, SINAD_Wid_Wid, Rx_Freq_0, Rx_Freq_1, Rx_Freq_2, Rx_Freq_3, Rx_Freq_4, Tx_Freq_0, Tx_Freq_1, Tx_Freq_2, Tx_Freq_3, Tx_Freq_4)
    VALUES ('J', 'J 806-870 MHz', 120, 0.95, 0.85, -21400000, 2.0, 2.5, 3.0, 3.0, 3.5, 806.1, 822.05, 838.0, 853.95, 869.9, 806.1, 822.05, 838.0, 853.95, 869.9);
INSERT INTO EditBandData (Band, Description, High_Power_Value, Mid_Power_Ratio, Low_Power_Ratio, IF_Offset, SINAD_Nar_Nar, SINAD_Nar_Med, SINAD_Nar_Wid, SINAD_Wid_Med, SINAD_Wid_Wid, Rx_Freq_0, Rx_Freq_1, Rx_Freq_2, Rx_Freq_3, Rx_Freq_4, Tx_Freq_0, Tx_Freq_1, Tx_Freq_2, Tx_Freq_3, Tx_Freq_4)
    VALUES ('K', 'K 896-941 MHz', 120, 0.95, 0.85, -21400000, 2.0, 2.5, 3.0, 3.0, 3.5, 896.1, 907.3, 918.5, 929.7, 940.9, 896.1, 907.3, 918.5, 929.7, 940.9);
INSERT INTO EditBandData (Band, Description, High_Power_Value, Mid_Power_Ratio, Low_Power_Ratio, IF_Offset, SINAD_Nar_Nar, SINAD_Nar_Med, SINAD_Nar_Wid, SINAD_Wid_Med, SINAD_Wid_Wid, Rx_Freq_0, Rx_Freq_1, Rx_Freq_2, Rx_Freq_3, Rx_Freq_4, Tx_Freq_0, Tx_Freq_1, Tx_Freq_2, Tx_Freq_3, Tx_Freq_4)
    VALUES ('U', 'H 400-470 MHz', 150, 0.85, 0.7, -21400000, 2.0, 2.5, 3.0, 3.0, 3.5, 400.1, 417.55, 435.0, 452.45, 469.9, 400.1, 417.55, 435.0, 452.45, 469.9);
INSERT INTO EditBandData (Band, Description, High_Power_Value, Mid_Power_Ratio, Low_Power_Ratio, IF_Offset, SINAD_Nar_Nar, SINAD_Nar_Med, SINAD_Nar_Wid, SINAD_Wid_Med, SINAD_Wid_Wid, Rx_Freq_0, Rx_Freq_1, Rx_Freq_2, Rx_Freq_3, Rx_Freq_4, Tx_Freq_0, Tx_Freq_1, Tx_Freq_2, Tx_Freq_3, Tx_Freq_4)
    VALUES ('V', 'I 450-530 MHz', 150, 0.85, 0.7, -21400000, 2.0, 2.5, 3.0, 3.0, 3.5, 450.1, 470.05, 490.0, 509.95, 529.9, 450.1, 470.05, 490.0, 509.95, 529.9);
INSERT INTO EditBandData (Band, Description, High_Power_Value, Mid_Power_Ratio, Low_Power_Ratio, IF_Offset, SINAD_Nar_Nar, SINAD_Nar_Med, SINAD_Nar_Wid, SINAD_Wid_Med, SINAD_Wid_Wid, Rx_Freq_0, Rx_Freq_1, Rx_Freq_2, Rx_Freq_3, Rx_Freq_4, Tx_Freq_0, Tx_Freq_1, Tx_Freq_2, Tx_Freq_3, Tx_Freq_4)
    VALUES ('W', 'B 136-174 MHz', 200, 0.85, 0.7, -21400000, 2.0, 2.5, 3.0, 3.0, 3.5, 136.1, 145.55, 155.0, 164.45, 173.9, 136.1, 145.55, 155.0, 164.45, 173.9);
INSERT INTO EditBandData (Band, Description, High_Power_Value, Mid_Power_Ratio, Low_Power_Ratio, IF_Offset, SINAD_Nar_Nar, SINAD_Nar_Med, SINAD_Nar_Wid, SINAD_Wid_Med, SINAD_Wid_Wid, Rx_Freq_0, Rx_Freq_1, Rx_Freq_2, Rx_Freq_3, Rx_Freq_4, Tx_Freq_0, Tx_Freq_1, Tx_Freq_2, Tx_Freq_3, Tx_Freq_4)
    VALUES ('X', 'I 450-530 MHz', 150, 0.85, 0.7, -21400000, 2.0, 2.5, 3.0, 3.0, 3.5, 450.1, 470.05, 490.0, 509.95, 529.9, 450.1, 470.05, 490.0, 509.95, 529.9);
INSERT INTO EditBandData (Band, Description, High_Power_Value, Mid_Power_Ratio, Low_Power_Ratio, IF_Offset, SINAD_Nar_Nar, SINAD_Nar_Med, SINAD_Nar_Wid, SINAD_Wid_Med, SINAD_Wid_Wid, Rx_Freq_0, Rx_Freq_1, Rx_Freq_2, Rx_Freq_3, Rx_Freq_4, Tx_Freq_0, Tx_Freq_1, Tx_Freq_2, Tx_Freq_3, Tx_Freq_4)
    VALUES ('Y', 'HL 400-440 MHz', 150, 0.9, 0.8, -21400000, 2.0, 2.5, 3.0, 3.0, 3.5, 400.1, 410.05, 420.0, 429.95, 439.9, 400.1, 410.05, 420.0, 429.95, 439.9);
INSERT INTO EditBandData (Band, Description, High_Power_Value, Mid_Power_Ratio, Low_Power_Ratio, IF_Offset, SINAD_Nar_Nar, SINAD_Nar_Med, SINAD_Nar_Wid, SINAD_Wid_Med, SINAD_Wid_Wid, Rx_Freq_0, Rx_Freq_1, Rx_Freq_2, Rx_Freq_3, Rx_Freq_4, Tx_Freq_0, Tx_Freq_1, Tx_Freq_2, Tx_Freq_3, Tx_Freq_4)
    VALUES ('Z', 'HH 440-470 MHz', 150, 0.9, 0.8, -21400000, 2.0, 2.5, 3.0, 3.0, 3.5, 440.1, 447.55, 455.0, 462.45, 469.9, 440.1, 447.55, 455.0, 462.45, 469.9);

-- Squelch limits (shipped and editable copies)
INSERT INTO EditSquelchData (
    WidNarMaxOpen, WidNarMinOpenNew, WidNarMinOpenOld, WidNarMaxClose, WidNarMinCloseNew, WidNarMinCloseOld,
    MedNarMaxOpen, MedNarMinOpenNew, MedNarMinOpenOld, MedNarMaxClose, MedNarMinCloseNew, MedNarMinCloseOld,
    NarNarMaxOpen, NarNarMinOpenNew, NarNarMinOpenOld, NarNarMaxClose, NarNarMinCloseNew, NarNarMinCloseOld,
    WidWidMaxOpen, WidWidMinOpenNew, WidWidMinOpenOld, WidWidMaxClose, WidWidMinCloseNew, WidWidMinCloseOld,
    MedWidMaxOpen, MedWidMinOpenNew, MedWidMinOpenOld, MedWidMaxClose, MedWidMinCloseNew, MedWidMinCloseOld
) VALUES (
    200, 110, 90, 180, 95, 75,
    190, 100, 80, 170, 85, 65,
    180, 90, 70, 160, 75, 55,
    210, 120, 100, 190, 105, 85,
    200, 110, 90, 180, 95, 75
);
INSERT INTO OriginalSquelchData (
    WidNarMaxOpen, WidNarMinOpenNew, WidNarMinOpenOld, WidNarMaxClose, WidNarMinCloseNew, WidNarMinCloseOld,
    MedNarMaxOpen, MedNarMinOpenNew, MedNarMinOpenOld, MedNarMaxClose, MedNarMinCloseNew, MedNarMinCloseOld,
    NarNarMaxOpen, NarNarMinOpenNew, NarNarMinOpenOld, NarNarMaxClose, NarNarMinCloseNew, NarNarMinCloseOld,
    WidWidMaxOpen, WidWidMinOpenNew, WidWidMinOpenOld, WidWidMaxClose, WidWidMinCloseNew, WidWidMinCloseOld,
    MedWidMaxOpen, MedWidMinOpenNew, MedWidMinOpenOld, MedWidMaxClose, MedWidMinCloseNew, MedWidMinCloseOld
) VALUES (
    200, 110, 90, 180, 95, 75,
    190, 100, 80, 170, 85, 65,
    180, 90, 70, 160, 75, 55,
    210, 120, 100, 190, 105, 85,
    200, 110, 90, 180, 95, 75
);

-- Advanced signalling level conversions
-- Hardware major 1 and later
INSERT INTO EditAdvancedSettings (RowOrder, Gradient, Constant, Min) VALUES (1, 180.0, 1000, 5);  -- CTCSS
INSERT INTO EditAdvancedSettings (RowOrder, Gradient, Constant, Min) VALUES (2, 240.0, 16800, 70);  -- speech with CTCSS
INSERT INTO EditAdvancedSettings (RowOrder, Gradient, Constant, Min) VALUES (3, 160.0, 900, 5);  -- DCS
INSERT INTO EditAdvancedSettings (RowOrder, Gradient, Constant, Min) VALUES (4, 235.0, 16500, 70);  -- speech with DCS
INSERT INTO EditAdvancedSettings (RowOrder, Gradient, Constant, Min) VALUES (5, 250.0, 11500, 45);  -- DTMF
INSERT INTO EditAdvancedSettings (RowOrder, Gradient, Constant, Min) VALUES (6, 260.0, 10600, 40);  -- FFSK
INSERT INTO EditAdvancedSettings (RowOrder, Gradient, Constant, Min) VALUES (7, 255.0, 10400, 40);  -- G-Star
INSERT INTO EditAdvancedSettings (RowOrder, Gradient, Constant, Min) VALUES (8, 245.0, 11200, 45);  -- Selcall
-- Earlier hardware
INSERT INTO EditAdvancedSettings (RowOrder, Gradient, Constant, Min) VALUES (9, 150.0, 850, 5);  -- CTCSS
INSERT INTO EditAdvancedSettings (RowOrder, Gradient, Constant, Min) VALUES (10, 200.0, 14000, 70);  -- speech with CTCSS
INSERT INTO EditAdvancedSettings (RowOrder, Gradient, Constant, Min) VALUES (11, 135.0, 775, 5);  -- DCS
INSERT INTO EditAdvancedSettings (RowOrder, Gradient, Constant, Min) VALUES (12, 195.0, 13700, 70);  -- speech with DCS
INSERT INTO EditAdvancedSettings (RowOrder, Gradient, Constant, Min) VALUES (13, 210.0, 9650, 45);  -- DTMF
INSERT INTO EditAdvancedSettings (RowOrder, Gradient, Constant, Min) VALUES (14, 215.0, 8800, 40);  -- FFSK
INSERT INTO EditAdvancedSettings (RowOrder, Gradient, Constant, Min) VALUES (15, 210.0, 8600, 40);  -- G-Star
INSERT INTO EditAdvancedSettings (RowOrder, Gradient, Constant, Min) VALUES (16, 205.0, 9400, 45);  -- Selcall

-- Version of the shipped reference data.  A working copy older than the shipped
-- database is replaced by it at start-up; raise this whenever the rows above change.
PRAGMA user_version = 1;
