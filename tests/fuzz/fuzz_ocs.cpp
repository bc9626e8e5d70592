// Calibration files (.ocs with record lines, and old binary images) as a user may open
// them: loading never crashes; a load that fails changes nothing; a file that loads can be
// reported and, when it holds a whole calibration, saved with any comment and radio
// information (taken from the input itself) and loaded again with the same fields, the
// same identity and the comment and radio information as they were typed.

#include "data/CalibrationFiles.h"
#include "data/CalibrationReport.h"
#include "fuzzsupport.h"

#include <QFile>
#include <cstddef>
#include <cstdint>

namespace {
fuzz::Workplace* g_work = nullptr;

// A header text as the open dialog shows it again: its trailing line breaks gone, every line
// break (CR LF, LF or CR) a line's end, each line followed by a line break.
QString shownAgain(const QString& typed)
{
    QString t = typed;
    while (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r')))
        t.chop(1);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t + QLatin1Char('\n');
}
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
    // The technician says Yes to every question a load stops at: the most that loads.
    const Answers yes{{CalibrationFiles::CorruptItem0, CalibrationFiles::WrongCalibrationSum}};
    if (!ctx.calibrationFiles().MapDataFromFile(input, CalibrationFiles::Origin::File, yes)) {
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

    // Saved (when it is a whole calibration) with a comment and radio information made of
    // the input's own bytes, and loaded again, it is the same calibration with the same
    // texts.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString comment = QString::fromUtf8(bytes.left(bytes.size() / 2));
    const QString radioInfo = QString::fromUtf8(bytes.mid(bytes.size() / 2));
    WriteCommentsToFile(ctx.source, comment, radioInfo);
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
    FUZZ_CHECK(ctx.calibrationFiles().MapDataFromFile(saved, CalibrationFiles::Origin::File, yes),
               "%s", qPrintable(w.recorder.texts().join(QLatin1Char('|'))));
    const fuzz::Fields again = fuzz::calibrationFields(ctx.db, ctx.radio);
    FUZZ_CHECK(again == fields, "%s", qPrintable(fuzz::difference(fields, again)));
    FUZZ_CHECK(fuzz::sameIdentity(ctx.radio, radio), "saved %s\nloaded %s",
               qPrintable(fuzz::identityText(radio)), qPrintable(fuzz::identityText(ctx.radio)));
    const FileComments texts = ReadCommentsFromFile(saved);
    FUZZ_CHECK(texts.hasCommentBlock);
    FUZZ_CHECK(texts.comment == shownAgain(comment), "comment %s", qPrintable(texts.comment));
    FUZZ_CHECK(texts.radioInfo == shownAgain(radioInfo), "radio information %s",
               qPrintable(texts.radioInfo));
    return 0;
}
