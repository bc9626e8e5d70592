/*
 * Holds the fixed table of procedures and the lookups over it. The navigator walks
 * procedureDescriptors() in table order, Calibrate All takes the entries with a nonzero place
 * sorted by that place, and a caller with a key finds its entry by linear search. Each descriptor
 * answers for itself whether the current mode offers it and whether a given radio can take it,
 * checking the calibration database version before the band. Pointers handed out point into the
 * one static list, which lasts for the rest of the program.
 */
#include "ProcedureRegistry.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "data/FieldMap.h"
#include "data/RadioIdentity.h"
#include "procedures/advanced/AdvancedProcedure.h"
#include "procedures/bandinfo/BandInfoProcedure.h"
#include "procedures/battery/BatteryProcedure.h"
#include "procedures/deviation/DeviationProcedure.h"
#include "procedures/diagnostics/DiagnosticsProcedure.h"
#include "procedures/editsquelch/EditSquelchProcedure.h"
#include "procedures/modulation/ModulationProcedure.h"
#include "procedures/pabias/PABiasProcedure.h"
#include "procedures/power/PowerControlProcedure.h"
#include "procedures/rssi/RssiProcedure.h"
#include "procedures/squelch/SquelchProcedure.h"
#include "procedures/tcxo/TcxoProcedure.h"
#include "procedures/tuning/TuningProcedure.h"
#include "procedures/twofive/TwoFiveOffsetProcedure.h"
#include "procedures/volume/VolumeProcedure.h"

#include <algorithm>

namespace {
using Shown = ProcedureDescriptor::Shown;

// Each instantiation is a distinct plain function with the create signature, so the table can hold
// it as a function pointer.
template <class P> std::unique_ptr<Procedure> make(AppContext& ctx, SerialLink& link)
{
    return std::make_unique<P>(ctx, link);
}

// "H 400-470 MHz"; a band refined by the hardware keeps its letter: "W (B 136-174 MHz)".
QString bandName(const QString& band)
{
    const QString description = KOV::NLSFmt(BandDescription(band));
    // An empty band, or a description that already opens with the letter and a space, is shown as
    // the description alone; otherwise the radio's letter is put in front, so it stays visible.
    if (band.isEmpty() || description.startsWith(band + QLatin1Char(' ')))
        return description;
    return band + QStringLiteral(" (") + description + QLatin1Char(')');
}
} // namespace

const QList<ProcedureDescriptor>& procedureDescriptors()
{
    // Built once, on the first call, as a function-local static; QT_TRANSLATE_NOOP only marks each
    // caption for extraction and leaves it untranslated here. Fields left out take the defaults of
    // ProcedureDescriptor, so Specifications is always offered, is not run by Calibrate All and
    // has no create function.
    static const QList<ProcedureDescriptor> list = {
        {"Specifications", QT_TRANSLATE_NOOP("KOV", "Specifications"), ""},
        {"BatteryThresholds", QT_TRANSLATE_NOOP("KOV", "Battery Thresholds"), "frmBattery",
         Shown::Always, 1, 0, "", make<BatteryProcedure>},
        {"PABias", QT_TRANSLATE_NOOP("KOV", "PA Bias Calibration"), "frmPABias", Shown::FactoryOnly,
         2, 0, "", make<PABiasProcedure>},
        {"TCXO", QT_TRANSLATE_NOOP("KOV", "TCXO Calibration"), "frmTCXO", Shown::Always, 3, 0, "",
         make<TcxoProcedure>},
        // The offsets live in calibration items from version 0101 on, and only the 136-174
        // MHz radios pull their reference oscillator for it (a "W" radio has no offset).
        {"25Offset", QT_TRANSLATE_NOOP("KOV", "2.5kHz Offset"), "frmTwoFiveOffset", Shown::Always,
         4, 101, "B", make<TwoFiveOffsetProcedure>},
        {"FrontEndTuning", QT_TRANSLATE_NOOP("KOV", "Front End Tuning"), "frmTuning", Shown::Always,
         5, 0, "", make<TuningProcedure>},
        {"MaximumVolumeThreshold", QT_TRANSLATE_NOOP("KOV", "Max Volume Threshold"), "frmVolume",
         Shown::Always, 6, 0, "", make<VolumeProcedure>},
        {"RSSIThreshold", QT_TRANSLATE_NOOP("KOV", "RSSI Threshold"), "frmRSSI", Shown::Always, 7,
         0, "", make<RssiProcedure>},
        {"SquelchThreshold", QT_TRANSLATE_NOOP("KOV", "Squelch Threshold"), "frmSquelch",
         Shown::Always, 8, 0, "", make<SquelchProcedure>},
        {"ModulationBalance", QT_TRANSLATE_NOOP("KOV", "Modulation Balance"), "frmModulation",
         Shown::Always, 9, 0, "", make<ModulationProcedure>},
        {"MaximumDeviation", QT_TRANSLATE_NOOP("KOV", "Maximum Deviation"), "frmDeviation",
         Shown::Always, 10, 0, "", make<DeviationProcedure>},
        {"PowerControl", QT_TRANSLATE_NOOP("KOV", "Power Control"), "frmPower", Shown::Always, 11,
         0, "", make<PowerControlProcedure>},
        {"AdvancedSettings", QT_TRANSLATE_NOOP("KOV", "Advanced Settings"), "frmAdvanced",
         Shown::FactoryOnly, 0, 0, "", make<AdvancedProcedure>},
        {"Diagnostics", QT_TRANSLATE_NOOP("KOV", "Diagnostics"), "frmDiagnostics", Shown::Always, 0,
         0, "", make<DiagnosticsProcedure>},
        {"DispBand", QT_TRANSLATE_NOOP("KOV", "Display Band Info"), "frmDisplayBandInfo",
         Shown::FactoryDevelopment, 0, 0, "", make<BandInfoProcedure>},
        {"EditSquelch", QT_TRANSLATE_NOOP("KOV", "Edit Squelch Values"), "frmEditSquelch",
         Shown::FactoryDevelopment, 0, 0, "", make<EditSquelchProcedure>},
    };
    return list;
}

const ProcedureDescriptor* findProcedure(const QString& key)
{
    // Compares the key against each entry's key in table order; the keys are distinct, so the
    // first match is the only one.
    for (const ProcedureDescriptor& d : procedureDescriptors())
        if (key == QLatin1String(d.key))
            return &d;
    return nullptr;
}

QList<const ProcedureDescriptor*> calibrateAllProcedures()
{
    QList<const ProcedureDescriptor*> run;
    // Entries with place 0 are left out. The places in use run 1 to 11 without repeats, so
    // std::sort gives the same order every time even though it is not stable.
    for (const ProcedureDescriptor& d : procedureDescriptors())
        if (d.calibrateAllPlace > 0)
            run << &d;
    std::sort(run.begin(), run.end(), [](const auto* a, const auto* b) {
        return a->calibrateAllPlace < b->calibrateAllPlace;
    });
    return run;
}

bool ProcedureDescriptor::offered(bool factoryMode, bool development) const
{
    switch (shown) {
    case Shown::Always:
        return true;
    case Shown::FactoryOnly:
        return factoryMode;
    case Shown::FactoryDevelopment:
        return factoryMode && development;
    }
    // Reached only for a value outside the three enumerators, which is then never offered.
    return false;
}

QString ProcedureDescriptor::unsuitableFor(const RadioIdentity& radio) const
{
    // For example, the 2.5kHz Offset needs 101; a radio whose version reads as 100 is refused here
    // with its version string, or "Unknown" when the string is empty, and its band is not checked.
    if (minimumCalDBVersion > 0 && calDBVersionNumber(radio.calDBVersion) < minimumCalDBVersion)
        return KOV::NLSFmt(
            "the radio's calibration database version %0:s has no room for it",
            {radio.calDBVersion.isEmpty() ? KOV::NLSFmt("Unknown") : radio.calDBVersion});
    const QString band = applyHardwareRefinement(radio.band, radio.hwMinor);
    // A nonempty bands list needs a single-letter refined band that appears in it: with bands "B",
    // a B radio refined to "W" is refused, and so is an empty band.
    if (*bands && (band.size() != 1 || !QLatin1String(bands).contains(band)))
        return KOV::NLSFmt("the radio's band %0:s does not support it", {bandName(band)});
    return QString();
}
