/*
 * Maps QSerialPort failures onto the link's run-time error numbers, and turns those numbers into
 * the notices and port descriptions a technician sees. portRunError is applied when a port fails
 * to open. Its RunError then goes to ReportCommsError, which shows a notice, or to
 * portProblemText, which gives a one-line description. ReportCommsError reuses portProblemText to
 * name the missing device.
 */
#include "PortErrors.h"

#include "app/Nls.h"

#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

namespace {
// QSerialPort reports both "no permission" and "locked by another program" as a
// permission error; only the device file's access rights tell them apart.
bool lacksPermission(const QString& device)
{
    // canonicalFilePath resolves symbolic links and is empty when the file does not exist. In that
    // case a permission error is treated as a port already in use.
    const QByteArray path = QFileInfo(device).canonicalFilePath().toLocal8Bit();
    if (path.isEmpty())
        return false;
    // errno is read only when access fails, because of the short-circuit. Any failure other than
    // EACCES does not count as a lack of permission.
    return ::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES;
}
} // namespace

RunError portRunError(QSerialPort::SerialPortError error, const QString& device,
                      const QString& errorString)
{
    switch (error) {
    case QSerialPort::NoError:
        return {0, QString()};
    case QSerialPort::DeviceNotFoundError:
        return {PortError::InvalidPort, errorString};
    case QSerialPort::PermissionError:
        if (lacksPermission(device))
            return {PortError::PermissionDenied, errorString};
        return {PortError::PortAlreadyOpen, errorString};
    case QSerialPort::OpenError:
        return {PortError::PortAlreadyOpen, errorString};
    case QSerialPort::NotOpenError:
        return {PortError::PortNotOpen, errorString};
    default:
        // Any other QSerialPort error is numbered 8000 plus its enumerator value and ends up in
        // the generic error report.
        return {8000 + int(error), errorString};
    }
}

void ReportCommsError(Notices& notices, const RunError& error, const QString& procedureName,
                      const QString& portName, const QString& device)
{
    switch (error.number) {
    // These numbers show no notice at all.
    case 0:
    case 524:
    case 3426:
        return;
    case PortError::PortAlreadyOpen:
        notices.tell(
            KOV::NLSFmt("Communication port %0:s is already in use, please select another port.",
                        {portName}),
            Msg::Critical);
        return;
    case PortError::InvalidPort:
    case PortError::DeviceNotOpen:
        notices.tell(
            KOV::NLSFmt("A communication port has been selected that does not "
                        "exist on the PC, please select another port.") +
                (device.isEmpty() ? QString() : QLatin1Char('\n') + portProblemText(error, device)),
            Msg::Critical);
        return;
    case PortError::PermissionDenied:
        notices.tell(
            KOV::NLSFmt("You do not have permission to use communication port %0:s. Add your "
                        "user to the 'dialout' group (sudo usermod -aG dialout $USER), then log "
                        "out and in again.",
                        {portName}),
            Msg::Critical);
        return;
    default:
        // Numbers not listed above go to the general error report, which is labelled with the
        // procedure name.
        notices.reportError(error, procedureName);
    }
}

QString portProblemText(const RunError& error, const QString& device)
{
    switch (error.number) {
    case PortError::InvalidPort:
    case PortError::DeviceNotOpen:
        return KOV::NLSFmt("The serial port %0:s does not exist.", {device});
    case PortError::PermissionDenied:
        return KOV::NLSFmt("Permission denied on the serial port %0:s: add your user to the "
                           "'dialout' group.",
                           {device});
    case PortError::PortAlreadyOpen:
        return KOV::NLSFmt("The serial port %0:s is in use by another program.", {device});
    default:
        // The fallback text carries the system's description held in the RunError.
        return KOV::NLSFmt("The serial port %0:s cannot be opened: %1:s",
                           {device, error.description});
    }
}
