/*
 * Builds the calibration report as a list of text lines, reading each value from the working
 * database by field name and the radio's identity, band and source file from the objects given to
 * the constructor. lines() runs top to bottom: the file name and date, a note for old binary
 * images, the radio information, then every calibration value grouped under headers and blank
 * lines. Which rows appear depends on the calibration database version: 101 and above adds the 2.5
 * kHz offsets and the G-Star level, and 102 and above adds the actual maximum volume and the DSP
 * low level expansion threshold. The static helpers set the fixed-pitch layout, and localeOf picks
 * the locale that writes the date.
 */
#include "CalibrationReport.h"

#include "BandTables.h"
#include "DataSource.h"
#include "FieldMap.h"
#include "WorkingDatabase.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "data/RadioIdentity.h"

#include <QFileInfo>
#include <QLocale>
#include <functional>

QString CalibrationReport::SetIndent(const QString& label, const QString& value, bool colon)
{
    // The value starts at the same column on every item line, so the report lines up in a
    // fixed-pitch font; with colon false the caller's value must carry its own separation.
    return padToColumns(label, 35) + (colon ? QStringLiteral(": ") : QString()) + value;
}

QString CalibrationReport::header(const QString& title)
{
    return QStringLiteral("*** ") + title + QStringLiteral(" ***");
}

QString CalibrationReport::rule()
{
    return QString(73, QLatin1Char('_'));
}

QLocale CalibrationReport::localeOf(const QString& language)
{
    // An empty language means the untranslated texts, which are English.
    const QLocale wanted = language.isEmpty() ? QLocale(QLocale::English) : QLocale(language);
    const QLocale own;
    // Only the language is compared, so the technician's country conventions survive: own fr_CA
    // with language "fr" gives fr_CA, while own de_DE with "fr" gives plain French.
    return own.language() == wanted.language() ? own : wanted;
}

QStringList CalibrationReport::lines(const QDateTime& when, const QLocale& locale) const
{
    const QString unknown = KOV::NLSFmt("Unknown");
    // An empty value and the stored word "Unknown" both print as the translated "Unknown".
    auto known = [&unknown](const QString& v) {
        return v.isEmpty() || v == QLatin1String("Unknown") ? unknown : v;
    };
    // The QT_TRANSLATE_NOOP labels only mark texts for the translation tools; item translates them
    // at run time through NLSFmt.
    auto item = [](const char* label, const QString& value) {
        return SetIndent(KOV::NLSFmt(label), value);
    };
    auto field = [this](const QString& name) { return m_db.ReadFieldFromAppsDB(name); };
    // Calls value for indexes 0 to 3 and joins the four results with three spaces, for the
    // per-frequency rows.
    auto four = [](const std::function<QString(int)>& value) {
        QStringList v;
        for (int i = 0; i < 4; ++i)
            v << value(i);
        return v.join(QStringLiteral("   "));
    };
    // Each gradient is read from a pair of fields: q "HighPower" and i 2 read M1_HighPower2 and
    // M2_HighPower2.
    auto gradients = [&](const QString& q) {
        return four([&](int i) {
            return QString::number(m_db.ReadTwoByteGradFromAppsDB(
                QStringLiteral("M1_%1%2").arg(q).arg(i), QStringLiteral("M2_%1%2").arg(q).arg(i)));
        });
    };
    // The intercept for q and i is the single field C_<q><i>, for example C_HighPower2.
    auto intercepts = [&](const QString& q) {
        return four([&](int i) { return field(QStringLiteral("C_%1%2").arg(q).arg(i)); });
    };
    // Single gradients use the field pair M1_<q> and M2_<q>, with no index.
    auto gradient = [&](const QString& q) {
        return QString::number(
            m_db.ReadTwoByteGradFromAppsDB(QStringLiteral("M1_") + q, QStringLiteral("M2_") + q));
    };
    // Same field pair as gradient, but read as a plain two-byte value.
    auto twoByte = [&](const QString& q) {
        return QString::number(
            m_db.ReadTwoByteFromAppsDB(QStringLiteral("M1_") + q, QStringLiteral("M2_") + q));
    };
    // The version decides which of the later rows exist, so a report for an older calibration item
    // leaves out fields its item does not have.
    const int version = calDBVersionNumber(m_radio.calDBVersion);

    QStringList out;
    out << item(QT_TRANSLATE_NOOP("KOV", "File Name"),
                m_source.currentFile.isEmpty() ? unknown
                                               : QFileInfo(m_source.currentFile).fileName())
        << item(QT_TRANSLATE_NOOP("KOV", "Date"),
                // The month and day by name, as the report's language writes them.
                locale.toString(when.date(), QLocale::LongFormat) + QLatin1Char(' ') +
                    locale.toString(when.time(), QLocale::ShortFormat))
        << rule() << blank();
    out << header(QStringLiteral("KOV ") + KOV::NLSFmt("Calibration Database")) << blank();
    // Old binary images carry no radio information of their own, so the report warns that the
    // values belong to one radio only.
    if (m_source.isOldFormatFile)
        out << QStringLiteral("***       ") + KOV::NLSFmt("Note: Data is from a DOS file") +
                   QStringLiteral("       ***")
            << KOV::NLSFmt("It is only valid for the radio it was read out of.") << blank();

    out << header(KOV::NLSFmt("Radio Information"));
    out << item(QT_TRANSLATE_NOOP("KOV", "Radio Model"), known(m_radio.identCode))
        << item(QT_TRANSLATE_NOOP("KOV", "Radio Serial Number"), known(m_radio.serialNumber))
        << item(QT_TRANSLATE_NOOP("KOV", "Radio Hardware Version"), known(m_radio.hardwareVersion))
        << item(QT_TRANSLATE_NOOP("KOV", "Radio Firmware Version"), known(m_radio.firmwareVersion))
        << item(QT_TRANSLATE_NOOP("KOV", "Radio Database Version"),
                known(m_radio.dbVersion.left(4)))
        << item(QT_TRANSLATE_NOOP("KOV", "Radio Calibration Version"), known(m_radio.calDBVersion))
        << item(QT_TRANSLATE_NOOP("KOV", "Frequency Band"),
                KOV::NLSFmt(BandDescription(m_radio.band)));
    // The product code's sixth character is the band item's product-code character.
    const QString productChar = m_radio.identCode.mid(5, 1);
    // A sixth character other than "1" or "2", including none when the code is shorter, prints as
    // unknown.
    out << item(QT_TRANSLATE_NOOP("KOV", "Bandwidth"),
                productChar == QLatin1String("1")   ? KOV::NLSFmt("Wide Band")
                : productChar == QLatin1String("2") ? KOV::NLSFmt("Universal Band")
                                                    : unknown);
    const BandData& band = m_bands.band(m_radio.band);
    // The test frequencies print only when a band is known and its table has a first transmit
    // frequency above zero; otherwise one "Frequencies" row says unknown.
    if (!m_radio.band.isEmpty() && band.txFreq[0] > 0) {
        QString freqs;
        // Each frequency is preceded by three spaces, which stands in for the ": " that SetIndent
        // leaves out here.
        for (double f : band.txFreq)
            freqs += QStringLiteral("   ") + ConvertDecimalNumberToNative(QString::number(f));
        out << SetIndent(KOV::NLSFmt("Test Frequencies (in MHz)"), freqs, false);
    } else {
        out << item(QT_TRANSLATE_NOOP("KOV", "Frequencies"), unknown);
    }
    out << blank();

    out << header(KOV::NLSFmt("Database Information"));
    out << item(QT_TRANSLATE_NOOP("KOV", "Calibration Frequencies"), four([&](int i) {
                    const QString n = QString::number(i);
                    // Each calibration frequency is read from three fields, M1_CalibFreqN to
                    // M3_CalibFreqN, for N from 0 to 3.
                    return QString::number(m_db.ReadThreeByteFromAppsDB(
                        QStringLiteral("M1_CalibFreq") + n, QStringLiteral("M2_CalibFreq") + n,
                        QStringLiteral("M3_CalibFreq") + n));
                }));
    // Each row holds the field-name stem, then the gradient label and the intercept label; the
    // stem builds the names read by gradients and intercepts.
    const char* const segments[][3] = {
        {"HighPower", QT_TRANSLATE_NOOP("KOV", "High Power gradients"),
         QT_TRANSLATE_NOOP("KOV", "High Power intercepts")},
        {"MidPower", QT_TRANSLATE_NOOP("KOV", "Mid Power gradients"),
         QT_TRANSLATE_NOOP("KOV", "Mid Power intercepts")},
        {"LowPower", QT_TRANSLATE_NOOP("KOV", "Low Power gradients"),
         QT_TRANSLATE_NOOP("KOV", "Low Power intercepts")},
        {"ModBalance", QT_TRANSLATE_NOOP("KOV", "Mod Balance gradients"),
         QT_TRANSLATE_NOOP("KOV", "Mod Balance intercepts")},
        {"TestFreq", QT_TRANSLATE_NOOP("KOV", "RX Tune gradients"),
         QT_TRANSLATE_NOOP("KOV", "RX Tune intercepts")},
    };
    for (const auto& s : segments)
        out << item(s[1], gradients(QLatin1String(s[0])))
            << item(s[2], intercepts(QLatin1String(s[0])));
    // Each deviation reads gradient M1_/M2_<stem>DeviationGradient and intercept
    // C_<stem>DeviationConst, e.g. C_NarrowDeviationConst.
    const char* const deviations[][3] = {
        {"Narrow", QT_TRANSLATE_NOOP("KOV", "Narrow Deviation gradient"),
         QT_TRANSLATE_NOOP("KOV", "Narrow Deviation intercept")},
        {"Medium", QT_TRANSLATE_NOOP("KOV", "Medium Deviation gradient"),
         QT_TRANSLATE_NOOP("KOV", "Medium Deviation intercept")},
        {"Wide", QT_TRANSLATE_NOOP("KOV", "Wide Deviation gradient"),
         QT_TRANSLATE_NOOP("KOV", "Wide Deviation intercept")},
    };
    for (const auto& d : deviations)
        out << item(d[1], gradient(QLatin1String(d[0]) + QStringLiteral("DeviationGradient")))
            << item(d[2], field(QStringLiteral("C_") + QLatin1String(d[0]) +
                                QStringLiteral("DeviationConst")));

    // These four rows appear only for version 101 and above.
    if (version >= 101)
        out << blank()
            << item(QT_TRANSLATE_NOOP("KOV", "Tx Frequency 2.5kHz gradient"),
                    gradient(QStringLiteral("TxFrequency25Offset")))
            << item(QT_TRANSLATE_NOOP("KOV", "Tx Frequency 2.5kHz intercept"),
                    field(QStringLiteral("C_TxFrequency25Offset")))
            << item(QT_TRANSLATE_NOOP("KOV", "Rx Frequency 2.5kHz gradient"),
                    gradient(QStringLiteral("RxFrequency25Offset")))
            << item(QT_TRANSLATE_NOOP("KOV", "Rx Frequency 2.5kHz intercept"),
                    field(QStringLiteral("C_RxFrequency25Offset")));

    out << blank();
    // Each row holds the label first and then the field name read for it.
    const char* const squelch[][2] = {
        {QT_TRANSLATE_NOOP("KOV", "Open Narrow Country Squelch"),
         "OpenNarrowCountrySquelchThreshold"},
        {QT_TRANSLATE_NOOP("KOV", "Open Medium Country Squelch"),
         "OpenMediumCountrySquelchThreshold"},
        {QT_TRANSLATE_NOOP("KOV", "Open Wide Country Squelch"), "OpenWideCountrySquelchThreshold"},
        {QT_TRANSLATE_NOOP("KOV", "Close Narrow Country Squelch"),
         "ClosedNarrowCountrySquelchThreshold"},
        {QT_TRANSLATE_NOOP("KOV", "Close Medium Country Squelch"),
         "ClosedMediumCountrySquelchThreshold"},
        {QT_TRANSLATE_NOOP("KOV", "Close Wide Country Squelch"),
         "ClosedWideCountrySquelchThreshold"},
        {QT_TRANSLATE_NOOP("KOV", "Open Narrow City Squelch"), "OpenNarrowCitySquelchThreshold"},
        {QT_TRANSLATE_NOOP("KOV", "Open Medium City Squelch"), "OpenMediumCitySquelchThreshold"},
        {QT_TRANSLATE_NOOP("KOV", "Open Wide City Squelch"), "OpenWideCitySquelchThreshold"},
        {QT_TRANSLATE_NOOP("KOV", "Close Narrow City Squelch"), "ClosedNarrowCitySquelchThreshold"},
        {QT_TRANSLATE_NOOP("KOV", "Close Medium City Squelch"), "ClosedMediumCitySquelchThreshold"},
        {QT_TRANSLATE_NOOP("KOV", "Close Wide City Squelch"), "ClosedWideCitySquelchThreshold"},
    };
    for (const auto& s : squelch)
        out << item(s[0], field(QLatin1String(s[1])));

    out << blank()
        << item(QT_TRANSLATE_NOOP("KOV", "Calculated Maximum Volume"),
                field(QStringLiteral("CalculatedMaxVolume")));
    // The actual maximum volume and the DSP low level expansion threshold are printed only for
    // version 102 and above.
    if (version >= 102)
        out << item(QT_TRANSLATE_NOOP("KOV", "Actual Maximum Volume"),
                    field(QStringLiteral("ActualMaxVolume")))
            << blank()
            << item(QT_TRANSLATE_NOOP("KOV", "DSP Low Level Expansion Threshold"),
                    twoByte(QStringLiteral("DSP_LLE_Threshold")));
    out << blank()
        << item(QT_TRANSLATE_NOOP("KOV", "Scanning RSSI Threshold"),
                field(QStringLiteral("txtRSSIThresshold")));

    out << blank();
    // The DSP levels are two-byte values, read from the M1_ and M2_ pair built on each stem.
    const char* const dsp[][2] = {
        {QT_TRANSLATE_NOOP("KOV", "DSP Speech Level With CTCSS"), "DSPSpeechLevelWithCTCSS"},
        {QT_TRANSLATE_NOOP("KOV", "DSP Speech Level With DCS"), "DSPSpeechLevelWithDCS"},
        {QT_TRANSLATE_NOOP("KOV", "DSP CTCSS Level"), "DSP_CTCSSLevel"},
        {QT_TRANSLATE_NOOP("KOV", "DSP DCS Level"), "DSP_DCSLevel"},
        {QT_TRANSLATE_NOOP("KOV", "DSP Selcall Level"), "DSPSelcallLevel"},
        {QT_TRANSLATE_NOOP("KOV", "DSP DTMF Level"), "DSP_DTMFLevel"},
        {QT_TRANSLATE_NOOP("KOV", "DSP FFSK Level"), "DSP_FFSKLevel"},
    };
    for (const auto& d : dsp)
        out << item(d[0], twoByte(QLatin1String(d[1])));
    // The G-Star level row appears only for version 101 and above.
    if (version >= 101)
        out << item(QT_TRANSLATE_NOOP("KOV", "DSP G-Star Level"),
                    twoByte(QStringLiteral("DSP_GStarLevel")));

    out << blank()
        << item(QT_TRANSLATE_NOOP("KOV", "RSSI L0 threshold"), field(QStringLiteral("lblL1_RSSI")))
        << item(QT_TRANSLATE_NOOP("KOV", "RSSI L2 threshold"), field(QStringLiteral("lblL2_RSSI")));
    out << blank()
        << item(QT_TRANSLATE_NOOP("KOV", "TCXO Coarse value"), field(QStringLiteral("TCXOCoarse")))
        << item(QT_TRANSLATE_NOOP("KOV", "TCXO Fine value"), field(QStringLiteral("TCXOFine")))
        << item(QT_TRANSLATE_NOOP("KOV", "Low Battery Off threshold"),
                field(QStringLiteral("LowBattOff")))
        << item(QT_TRANSLATE_NOOP("KOV", "Low Battery Rx threshold"),
                field(QStringLiteral("LowBattRx")))
        << item(QT_TRANSLATE_NOOP("KOV", "Low Battery Tx threshold"),
                field(QStringLiteral("LowBattTx")))
        << item(QT_TRANSLATE_NOOP("KOV", "High Battery Rx threshold"),
                field(QStringLiteral("HighBattRx")));
    out << blank()
        << item(QT_TRANSLATE_NOOP("KOV", "Battery Temperature reference"), QStringLiteral("20"));
    out << blank()
        << item(QT_TRANSLATE_NOOP("KOV", "Low Power PA bias"),
                field(QStringLiteral("DBLowPowerPA")))
        << item(QT_TRANSLATE_NOOP("KOV", "Medium Power PA bias"),
                field(QStringLiteral("DBMidPowerPA")))
        << item(QT_TRANSLATE_NOOP("KOV", "High Power PA bias"),
                field(QStringLiteral("DBHighPowerPA")));
    // The report ends with two blank lines, each a single space as blank() returns.
    out << blank() << blank();
    return out;
}
