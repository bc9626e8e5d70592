// Calibration files (.ocs with record lines, and old binary images) as a user may open
// them: loading never crashes; a load that fails changes nothing; a file that loads can be
// reported and, when it holds a whole calibration, saved and loaded again with the same
// fields and the same identity.

#include "data/CalibrationReport.h"
#include "fuzzsupport.h"

#include <QFile>
#include <cstddef>
#include <cstdint>

namespace {
fuzz::Workplace* g_work = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::application();
    g_work = new fuzz::Workplace;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Workplace& w = *g_work;
    AppContext& ctx = w.ctx;
    w.reset();

    const QString input = w.file(QStringLiteral("input.ocs"));
    {
        QFile f(input);
        FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(f.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }

    const auto fieldsBefore = ctx.db.allFields();
    const RadioIdentity radioBefore = ctx.radio;
    const DataSource sourceBefore = ctx.source;
    if (!ctx.calibrationFiles().MapDataFromFile(input)) {
        const auto fieldsAfter = ctx.db.allFields();
        FUZZ_CHECK(fieldsAfter == fieldsBefore, "%s",
                   qPrintable(fuzz::difference(fieldsBefore, fieldsAfter)));
        FUZZ_CHECK(fuzz::sameIdentity(ctx.radio, radioBefore));
        FUZZ_CHECK(fuzz::sameSource(ctx.source, sourceBefore));
        return 0;
    }

    // Whatever loaded can be reported.
    const QStringList report = CalibrationReport(ctx.db, ctx.radio, ctx.source, ctx.bands)
                                   .lines(QDateTime(QDate(2024, 1, 2), QTime(3, 4)));
    FUZZ_CHECK(!report.isEmpty());

    // Saved (when it is a whole calibration) and loaded again, it is the same calibration.
    const QString saved = w.file(QStringLiteral("saved.ocs"));
    QFile::remove(saved);
    if (!ctx.calibrationFiles().MapDataToFile(saved)) {
        FUZZ_CHECK(!QFile::exists(saved));
        return 0;
    }
    const RadioIdentity radio = ctx.radio;
    const fuzz::Fields fields = fuzz::calibrationFields(ctx.db, radio);
    // Loaded again over the shipped default data, as a user opens it after other work.
    w.reset();
    FUZZ_CHECK(ctx.calibrationFiles().MapDataFromFile(saved), "%s",
               qPrintable(w.recorder.texts().join(QLatin1Char('|'))));
    const fuzz::Fields again = fuzz::calibrationFields(ctx.db, ctx.radio);
    FUZZ_CHECK(again == fields, "%s", qPrintable(fuzz::difference(fields, again)));
    FUZZ_CHECK(fuzz::sameIdentity(ctx.radio, radio), "saved %s\nloaded %s",
               qPrintable(fuzz::identityText(radio)), qPrintable(fuzz::identityText(ctx.radio)));
    return 0;
}
