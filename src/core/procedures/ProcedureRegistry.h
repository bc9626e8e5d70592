#pragma once
// The one list of the program's procedures: what the navigator shows (in its order), what
// Calibrate All runs (in its own order) and on which radios, the name of each window and
// its help topic.  The navigator, Calibrate All, the windows, kovcal and the tests all read
// it; a procedure is added here and nowhere else.

#include <QList>
#include <QString>
#include <memory>

struct AppContext;
struct RadioIdentity;
class Procedure;
class SerialLink;

struct ProcedureDescriptor {
    // Who sees it in the navigator.
    enum class Shown { Always, FactoryOnly, FactoryDevelopment };

    const char* key;      // navigator key, help topic and kovcal's name: "FrontEndTuning"
    const char* caption;  // the navigator's caption (translation key)
    const char* formName; // the window's object name ("frmTuning"); empty: not a window
    Shown shown = Shown::Always;
    // Its place in Calibrate All (1 first), 0 when Calibrate All does not run it.  The order
    // is the one a bench is best changed over in: the battery reading first, the
    // transmitter's bias and reference before anything that transmits on them, the receiver,
    // then modulation and power last.
    int calibrateAllPlace = 0;
    // The oldest calibration database version with room for its results (101 is "0101");
    // 0 when every version has.
    int minimumCalDBVersion = 0;
    // The band letters (as the hardware refines them) of the radios it is for; empty: all.
    const char* bands = "";
    // Makes the procedure without a window (kovcal calibrate, the tests); its window shows
    // one made here too.  Only the radio data page of the main window, which is no
    // procedure, has none.
    std::unique_ptr<Procedure> (*create)(AppContext& ctx, SerialLink& link) = nullptr;

    QString keyText() const { return QLatin1String(key); }
    // Whether Customer or Factory Mode (and the development flag) offer it.
    bool offered(bool factoryMode, bool development) const;
    // Why this radio cannot take it (translated), or empty when it can.
    QString unsuitableFor(const RadioIdentity& radio) const;
};

// Every procedure, in the navigator's order.
const QList<ProcedureDescriptor>& procedureDescriptors();
// The procedure of that key; nullptr when there is none.
const ProcedureDescriptor* findProcedure(const QString& key);
// The procedures Calibrate All runs, in its order.
QList<const ProcedureDescriptor*> calibrateAllProcedures();
