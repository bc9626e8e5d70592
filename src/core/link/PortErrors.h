#pragma once
// The one place where serial-port failures become the notices a technician is told.

#include "app/Notices.h"

#include <QSerialPort>

namespace PortError {
// Numbers of the run-time errors the link reports (those of a serial comms control).
inline constexpr int PermissionDenied = 70;  // the device exists but this user may not open it
inline constexpr int InvalidPort = 8002;     // no such port
inline constexpr int PortAlreadyOpen = 8005; // another program holds the port
inline constexpr int DeviceNotOpen = 8012;   // the device could not be opened
inline constexpr int PortNotOpen = 8018;     // operation valid only when the port is open
} // namespace PortError

// Turns a QSerialPort failure on device into a run-time error.
RunError portRunError(QSerialPort::SerialPortError error, const QString& device,
                      const QString& errorString);

// Shows the message for a link failure: "already in use", "does not exist", the
// permission hint, nothing for the harmless numbers, else the generic error report.
// device, when given, is named in the "does not exist" message: the technician sees which
// device the program looked for.
void ReportCommsError(Notices& notices, const RunError& error, const QString& procedureName,
                      const QString& portName, const QString& device = QString());
// What the Specifications view says of a port that could not be opened.
QString portProblemText(const RunError& error, const QString& device);
