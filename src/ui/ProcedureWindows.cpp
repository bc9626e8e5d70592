/*
 * Maps a procedure key to a function that constructs that procedure's form and calls it with the
 * context, link, host and parent. Every factory is an instance of make<Form>, so all the forms
 * share one constructor shape; a key absent from the table yields nullptr.
 */
#include "ProcedureWindows.h"

#include "ui/diagnostics/DiagnosticsForm.h"
#include "ui/procedures/advanced/AdvancedForm.h"
#include "ui/procedures/bandinfo/BandInfoForm.h"
#include "ui/procedures/battery/BatteryForm.h"
#include "ui/procedures/deviation/DeviationForm.h"
#include "ui/procedures/editsquelch/EditSquelchForm.h"
#include "ui/procedures/modulation/ModulationForm.h"
#include "ui/procedures/pabias/PABiasForm.h"
#include "ui/procedures/power/PowerControlForm.h"
#include "ui/procedures/rssi/RssiForm.h"
#include "ui/procedures/squelch/SquelchForm.h"
#include "ui/procedures/tcxo/TCXOForm.h"
#include "ui/procedures/tuning/TuningForm.h"
#include "ui/procedures/twofive/TwoFiveOffsetForm.h"
#include "ui/procedures/volume/VolumeForm.h"

#include <QHash>

namespace {
using Factory = ProcedureForm* (*)(AppContext&, SerialLink&, ProcedureHost&, QWidget*);

// Each instantiation is a plain function with the Factory signature, which lets one table hold
// unrelated form classes.
template <class Form>
ProcedureForm* make(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
{
    return new Form(ctx, link, host, parent);
}
} // namespace

// The table is a function-local static, built on the first call and shared by every later one.
ProcedureForm* createProcedureWindow(const QString& key, AppContext& ctx, SerialLink& link,
                                     ProcedureHost& host, QWidget* parent)
{
    // Each window names its procedure's key itself (ProcedureInfo::nodeKey), which the
    // tests hold against this table.
    static const QHash<QString, Factory> windows = {
        {QStringLiteral("BatteryThresholds"), make<BatteryForm>},
        {QStringLiteral("PABias"), make<PABiasForm>},
        {QStringLiteral("TCXO"), make<TCXOForm>},
        {QStringLiteral("25Offset"), make<TwoFiveOffsetForm>},
        {QStringLiteral("FrontEndTuning"), make<TuningForm>},
        {QStringLiteral("MaximumVolumeThreshold"), make<VolumeForm>},
        {QStringLiteral("RSSIThreshold"), make<RssiForm>},
        {QStringLiteral("SquelchThreshold"), make<SquelchForm>},
        {QStringLiteral("ModulationBalance"), make<ModulationForm>},
        {QStringLiteral("MaximumDeviation"), make<DeviationForm>},
        {QStringLiteral("PowerControl"), make<PowerControlForm>},
        {QStringLiteral("AdvancedSettings"), make<AdvancedForm>},
        {QStringLiteral("Diagnostics"), make<DiagnosticsForm>},
        {QStringLiteral("DispBand"), make<BandInfoForm>},
        {QStringLiteral("EditSquelch"), make<EditSquelchForm>},
    };
    // value gives a null Factory for a key not in the table, hence the check; keys must match
    // exactly, case included.
    const Factory factory = windows.value(key);
    return factory ? factory(ctx, link, host, parent) : nullptr;
}
