#pragma once
// The window of each procedure of the registry (ProcedureRegistry.h).

#include <QString>

struct AppContext;
class ProcedureForm;
class ProcedureHost;
class QWidget;
class SerialLink;

// A new window for the procedure of that key; nullptr when the procedure has none (the
// radio data page is shown in the main window itself) or there is no such procedure.
ProcedureForm* createProcedureWindow(const QString& key, AppContext& ctx, SerialLink& link,
                                     ProcedureHost& host, QWidget* parent);
