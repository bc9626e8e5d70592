/*
 * Shows the outcome of identifying a radio on the serial port as a status line above six labelled
 * values. The constructor creates the value labels in a fixed order into m_values, and showRadio
 * fills them by position from a list in the same order, so the two orders must stay aligned. The
 * values show a dash until a radio is identified and go back to it whenever identification fails.
 */
#include "RadioOnPortBox.h"

#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "data/RadioIdentity.h"

#include <QFormLayout>
#include <QLabel>

RadioOnPortBox::RadioOnPortBox(QWidget* parent)
    : QGroupBox(KOV::NLSFmt("Radio on the Port"), parent)
{
    setObjectName(QStringLiteral("fraPortRadio"));
    auto* form = new QFormLayout(this);
    form->setLabelAlignment(Qt::AlignRight);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(4);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblPortStatus"));
    m_status->setWordWrap(true);
    form->addRow(m_status);
    QFont bold = font();
    bold.setBold(true);
    // Each row pairs an object name with a caption; this order is the order of the values in
    // showRadio.
    const char* const rows[][2] = {
        {"lblPortBand", QT_TRANSLATE_NOOP("KOV", "Band")},
        {"lblPortBandwidth", QT_TRANSLATE_NOOP("KOV", "Hardware bandwidth")},
        {"lblPortHardwareVersion", QT_TRANSLATE_NOOP("KOV", "Hardware version")},
        {"lblPortSerialNumber", QT_TRANSLATE_NOOP("KOV", "Serial number")},
        {"lblPortCalDBVersion", QT_TRANSLATE_NOOP("KOV", "Calibration database version")},
        {"lblPortFirmwareVersion", QT_TRANSLATE_NOOP("KOV", "Firmware version")},
    };
    for (const auto& row : rows) {
        auto* l = new QLabel(QStringLiteral("—"), this);
        l->setObjectName(QLatin1String(row[0]));
        l->setFont(bold);
        // Selectable so that values such as the serial number can be copied.
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(KOV::NLSFmt(row[1]) + QLatin1Char(':'), l);
        m_values << l;
    }
}

void RadioOnPortBox::showRadio(bool ok, const QString& portName, const QString& problem,
                               const RadioIdentity& r)
{
    // There are three status cases: success names the port, a given problem text is shown as it
    // is, and otherwise a hint asks for the radio to be checked and identified again.
    if (ok)
        m_status->setText(KOV::NLSFmt("Radio identified on port %0:s.", {portName}));
    else if (!problem.isEmpty())
        m_status->setText(problem);
    else
        m_status->setText(KOV::NLSFmt("No radio answered on port %0:s. Check that the radio is "
                                      "switched on and connected, then press Identify Radio.",
                                      {portName}));
    // Only 1 reads Wide; any other value reads Narrow.
    const QString bandwidth =
        r.hardwareBandwidth == 1 ? KOV::NLSFmt("Wide") : KOV::NLSFmt("Narrow");
    // The band's range names its letter, except for the letters that share another's range.
    const QString range = KOV::NLSFmt(BandDescription(r.band));
    // A description that already begins with the band letter and a space is shown alone; otherwise
    // letter B with description D shows as "B (D)".
    const QString band = range.startsWith(r.band + QLatin1Char(' '))
                             ? range
                             : r.band + QStringLiteral(" (") + range + QLatin1Char(')');
    const QStringList values = {band,           bandwidth,      r.hardwareVersion,
                                r.serialNumber, r.calDBVersion, r.firmwareVersion};
    // On failure every value goes back to the dash, so data from an earlier radio does not linger;
    // values.value returns an empty string for any position the list lacks.
    for (qsizetype i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(ok ? values.value(i) : QStringLiteral("—"));
}
