/*
 * Builds the window of a VolumeProcedure. At the top is one adjust slider, made with
 * labelOnlyWithSend and checkCommFailure. Below it, a form layout lists the test frequency, shown
 * through showReading in MHz, and the test deviation, shown through showDeviation. Two fixed
 * translated texts follow, the test load and the target amplitude. The row lambda creates each
 * caption and bold value pair with the given object names and returns the value label, so it can
 * be passed straight on.
 */
#include "VolumeForm.h"

#include "app/Nls.h"
#include "procedures/volume/VolumeProcedure.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

VolumeForm::VolumeForm(AppContext& ctx, SerialLink& link, ProcedureHost& host, QWidget* parent)
    : ProcedureForm(ctx, link, host, std::make_unique<VolumeProcedure>(ctx, link), parent)
{
    auto* column = new QVBoxLayout(inside());
    // Nothing at all happens while the radio is still answering, not even the label.
    AdjustSlider* volume = addSlider(
        inside(), QLatin1String(VolumeProcedure::Volume), QStringLiteral("cmdVolAdjustHigh"),
        QStringLiteral("cmdVolAdjustLow"), {.labelOnlyWithSend = true, .checkCommFailure = true});
    volume->box->setObjectName(QStringLiteral("Frame1"));
    column->addWidget(volume->box);

    auto* info = new QFormLayout;
    // Bold is derived from the form's font, since no value label exists yet.
    QFont bold = font();
    bold.setBold(true);
    // text defaults to empty for the rows whose value is filled in by showReading or
    // showDeviation.
    auto row = [&](const char* caption, const char* captionName, const char* name,
                   const QString& text = QString()) {
        auto* c = new QLabel(KOV::NLSFmt(caption) + QLatin1Char(':'), inside());
        c->setObjectName(QLatin1String(captionName));
        auto* v = new QLabel(text, inside());
        v->setObjectName(QLatin1String(name));
        v->setFont(bold);
        info->addRow(c, v);
        return v;
    };
    showReading(QLatin1String(VolumeProcedure::TestFrequency),
                row(QT_TRANSLATE_NOOP("KOV", "Test Frequency"), "Label1", "lblTestFrequency"),
                QStringLiteral("MHz"));
    showDeviation(QLatin1String(VolumeProcedure::TestDeviation),
                  row(QT_TRANSLATE_NOOP("KOV", "Test Deviation"), "Label2", "lblTestDeviation"));
    // The load and amplitude rows are fixed texts; nothing here binds them to the procedure.
    row(QT_TRANSLATE_NOOP("KOV", "Test Load"), "Label3", "lblTestLoad", KOV::NLSFmt("16 ohms"));
    row(QT_TRANSLATE_NOOP("KOV", "Target Amplitude"), "Label4", "lblTargetAmplitude",
        KOV::NLSFmt("8 Vpp"));
    column->addLayout(info);
    column->addStretch(1);
}
