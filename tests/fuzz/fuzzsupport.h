#pragma once
// What the fuzz targets share: one Qt application object for the whole process, a check
// that stops the run with a message (libFuzzer keeps the input that caused it), and the
// working data of a program (a private copy of the shipped database, opened once per
// process: its key derivation costs far more than one input).

#include "../identitytext.h"
#include "app/MessageSink.h"
#include "data/FieldMap.h"
#include "radio/AppContext.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

// Stops the run on a broken promise; libFuzzer saves the input as a crash.
#define FUZZ_CHECK(condition, ...)                                                                 \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", __FILE__, __LINE__,           \
                         #condition);                                                              \
            std::fprintf(stderr, "" __VA_ARGS__);                                                  \
            std::fprintf(stderr, "\n");                                                            \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace fuzz {

inline QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "kovfuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The shipped data: KOVCAL_DATA_DIR when set, else the build tree's.
inline QString shippedDataDir()
{
    const QString fromEnvironment = qEnvironmentVariable("KOVCAL_DATA_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(KOV_FUZZ_DATA_DIR) : fromEnvironment;
}

// A program's state as the desktop program and kovcal have it, over a private copy of the
// shipped database, with the messages recorded instead of shown.
struct Workplace {
    Workplace() : ctx(AppPaths(shippedDataDir(), user.path()))
    {
        ctx.messages.setSink(&recorder);
        QString why;
        if (!user.isValid() || !ctx.openDatabase(&why)) {
            std::fprintf(stderr, "fuzz: no working database: %s\n", qPrintable(why));
            std::exit(1);
        }
        ctx.db.setThrowAway(); // a private copy: nothing to keep safe on disk
        ctx.loadReferenceData();
    }
    // Back to the data every input starts from: Default.ocs loaded, nothing recorded.
    void reset()
    {
        ctx.radio = RadioIdentity{};
        ctx.portRadio = RadioIdentity{};
        ctx.source = DataSource{};
        ctx.link = LinkState{};
        FUZZ_CHECK(ctx.db.clearFields());
        FUZZ_CHECK(ctx.loadDefaultData());
        recorder.clear();
    }
    QString file(const QString& name) const { return user.filePath(name); }

    QTemporaryDir user;
    RecordingMessageSink recorder;
    AppContext ctx;
};

using Fields = QList<QPair<QString, QString>>;

// What differs between two sets of fields, for the message of a failed check.
inline QString difference(const Fields& a, const Fields& b)
{
    QStringList out;
    for (const auto& [name, value] : a)
        if (!b.contains(qMakePair(name, value)))
            out << QStringLiteral("-%1=%2").arg(name, value);
    for (const auto& [name, value] : b)
        if (!a.contains(qMakePair(name, value)))
            out << QStringLiteral("+%1=%2").arg(name, value);
    return out.join(QLatin1Char(' '));
}

// The fields of the calibration item of the radio's version that a file carries as they
// are (the ones the item works out when it is built are left out), with their values.
inline Fields calibrationFields(WorkingDatabase& db, const RadioIdentity& radio)
{
    Fields out;
    for (const ItemField& f : calibrationItemLayout(calDBVersionNumber(radio.calDBVersion)))
        if (!isComputedCalibrationField(f.name, radio))
            out.append({f.name, db.ReadFieldFromAppsDB(f.name)});
    return out;
}

using ::identityText;

inline bool sameIdentity(const RadioIdentity& a, const RadioIdentity& b)
{
    return a.band == b.band && a.bandVariant == b.bandVariant && a.tier == b.tier &&
           a.model == b.model && a.hardwareBandwidth == b.hardwareBandwidth &&
           a.hardwareVersion == b.hardwareVersion && a.hwMajor == b.hwMajor &&
           a.hwMinor == b.hwMinor && a.serialNumber == b.serialNumber &&
           a.calDBVersion == b.calDBVersion && a.firmwareVersion == b.firmwareVersion &&
           a.identCode == b.identCode && a.dbVersion == b.dbVersion;
}

inline bool sameSource(const DataSource& a, const DataSource& b)
{
    return a.fileComment == b.fileComment && a.fileRadioInfo == b.fileRadioInfo &&
           a.currentStatus == b.currentStatus && a.currentFile == b.currentFile &&
           a.isOldFormatFile == b.isOldFormatFile && a.paBiasCalibrated == b.paBiasCalibrated;
}

} // namespace fuzz
