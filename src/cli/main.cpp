// kovcal: the command-line tool for production scripts and support staff.

#include "app/AppServices.h"
#include "app/CommonFunc.h"
#include "app/Nls.h"
#include "app/SafeFile.h"
#include "app/TerminationSignals.h"
#include "data/CalibrationFiles.h"
#include "data/CalibrationReport.h"
#include "data/DataSource.h"
#include "data/FieldChecks.h"
#include "data/FieldMap.h"
#include "data/RecordLines.h"
#include "data/WorkingDatabase.h"
#include "link/SerialLink.h"
#include "link/TestCommandCatalogue.h"
#include "link/TestModeSession.h"
#include "procedures/InstrumentBench.h"
#include "procedures/Procedure.h"
#include "procedures/ProcedureRegistry.h"
#include "radio/AppContext.h"
#include "radio/RadioOperations.h"
#include "radio/RadioRun.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {
const char* const Usage =
    "Usage: kovcal COMMAND [options]\n"
    "\n"
    "Commands:\n"
    "  identify --port DEV        read the radio's identity in test mode\n"
    "  send --port DEV LINE [--yes]\n"
    "                             send one test command (e.g. \"113 50\") and print the\n"
    "                             decoded reply; a command that stops the radio or erases\n"
    "                             what it recorded is sent only with --yes (or a Yes on the\n"
    "                             terminal); an error reply is a failure (exit status 1)\n"
    "  send --describe            list the test commands: number, description, parameter\n"
    "                             and which radios the diagnostics console offers them on\n"
    "  dump FILE [--yes]          load a calibration file and print its identity and\n"
    "                             calibration fields as Name=Value lines\n"
    "  edit FILE [NAME=VALUE...] [-o OUT] [--yes]\n"
    "                             load FILE, change fields (or identity values such as\n"
    "                             CalDBVersion), save to OUT (default FILE); an argument\n"
    "                             @LIST reads NAME=VALUE lines from the file LIST\n"
    "  new OUT [NAME=VALUE...]    write a calibration file from empty working data:\n"
    "                             RadioIdentCode and every calibration field must be given\n"
    "  report FILE [-o OUT]       the calibration report of FILE as text\n"
    "  read --port DEV -o FILE [--comment TEXT]\n"
    "                             read the radio and save its calibration to FILE\n"
    "  calibrate --port DEV PROCEDURE [NAME=VALUE|ACTION...] [--data FILE] [-o OUT] [--cancel]\n"
    "                             run one procedure without its window: the radio is set up\n"
    "                             as the window does, each control NAME is set to VALUE in\n"
    "                             turn (as a slider moved there or a reading typed), each\n"
    "                             ACTION done (as its button), the controls and readings\n"
    "                             are printed as NAME=VALUE lines, and the results are stored\n"
    "                             as OK stores them (or nothing, with --cancel); the fields\n"
    "                             stored are printed and saved with the calibration to OUT.\n"
    "                             The calibration is the radio's own, read first, or FILE\n"
    "  calibrate --list           list the procedures with their controls\n"
    "  program --port DEV FILE [--yes] [--no-backup] [--other-radio]\n"
    "                             program the radio from FILE; the radio's calibration is\n"
    "                             saved first and read back afterwards to verify it; when it\n"
    "                             cannot be saved the radio is not programmed, unless\n"
    "                             --no-backup is given.  FILE must be a calibration of the\n"
    "                             radio's calibration database version and band; one made\n"
    "                             for another radio (another serial number) is refused\n"
    "                             unless --other-radio is given\n"
    "\n"
    "Options:\n"
    "  --port DEV                 the radio's serial device\n"
    "  -o, --output OUT           the file to write\n"
    "  --yes                      answer Yes to questions\n"
    "  --comment TEXT             the comment read writes into the file\n"
    "  --no-backup                program even when the radio's calibration cannot be\n"
    "                             saved first\n"
    "  --describe                 with send: list the test commands\n"
    "  --list                     with calibrate: list the procedures\n"
    "  --data FILE                with calibrate: the radio's calibration, instead of reading\n"
    "                             it from the radio\n"
    "  --cancel                   with calibrate: store nothing\n"
    "  --bench FILE               with calibrate: the bench profile of the instruments that\n"
    "                             the procedures' Auto Adjust reads and drives\n"
    "  -h, --help                 show this help\n"
    "  -v, --version              show the version\n"
    "\n"
    "Without --port the port configured in the desktop program is used.\n"
    "dump, edit, new and report work on a private copy of the shipped database; questions are\n"
    "answered No unless --yes is given.\n"
    "edit and new check every NAME=VALUE before anything is written: a name that is not a\n"
    "calibration field of the file's calibration database version, a value out of its range,\n"
    "an identity the file could not be loaded with, or a calibration with fields left\n"
    "without a value is refused and the file is not written.  A fraction is rounded to the\n"
    "nearest whole number, halves to even.\n"
    "A file that fails its checks (a record line, an item's length, the calibration sum) is\n"
    "refused; one whose calibration sum alone is wrong is loaded only with --yes.\n"
    "read and program first name any program run that did not finish (the radio may hold\n"
    "part of a calibration) and the backup that puts it right.\n"
    "Exit status: 0 on success, 1 when the radio, the port, a file or a value failed or the\n"
    "radio reported an error during the run (the reason is on stderr), 2 on bad usage,\n"
    "128 + the signal after Ctrl+C or SIGTERM.\n";

int usage(const QString& problem = QString())
{
    if (!problem.isEmpty())
        std::fprintf(stderr, "kovcal: %s\n", qPrintable(problem));
    std::fputs(Usage, stderr);
    return 2;
}

void printLine(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
}

// The radio commands run as coroutines; the tool blocks on them only here, at its top.
int identify(SerialLink& link)
{
    if (!QCoro::waitFor(identifyRadio(link)))
        return 1;
    const RadioIdentity& r = link.identity();
    printLine(QStringLiteral("RadioBand: ") + r.band);
    printLine(QStringLiteral("BandDescription: ") + BandDescription(r.band));
    printLine(QStringLiteral("HardwareBandwidth: ") + QString::number(r.hardwareBandwidth));
    printLine(QStringLiteral("RadioHardwareVersion: ") + r.hardwareVersion);
    printLine(QStringLiteral("RadioSerialNumber: ") + r.serialNumber);
    printLine(QStringLiteral("CalDBVersion: ") + r.calDBVersion);
    printLine(QStringLiteral("RadioFirmwareVersion: ") + r.firmwareVersion);
    return 0;
}

// The command number of a test command line: "113" of "113 50", "*" of "*12".
QString commandNumber(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char('*')))
        return QStringLiteral("*");
    return trimmed.section(QLatin1Char(' '), 0, 0);
}

QCoro::Task<int> sendCommand(SerialLink& link, QString line)
{
    if (!co_await enterTestMode(link))
        co_return 1;
    const QString reply = co_await link.converse(line);
    if (link.state().cancel || link.state().commFailure) {
        // No answer, or the tool was asked to end: a radio this line may have keyed goes
        // back to receive before the port closes.
        co_await link.stopTransmitting();
        link.CloseComms();
        co_return 1;
    }
    printLine(TestCommandCatalogue::decodeReply(reply));
    // An error reply is the radio refusing the command: said on stderr, exit status 1.
    const bool refused = reply.contains(QLatin1Char('{'));
    if (refused)
        link.reportRefusal(line, reply);
    const bool shutDown = co_await link.SendShutDownCommands();
    co_return refused || !shutDown ? 1 : 0;
}

int send(SerialLink& link, Messages& messages, const QString& line)
{
    // The commands the console asks about first (they stop the radio, or erase what it
    // recorded) go only when the question is answered: --yes, or on the terminal.
    const TestCommand* command = TestCommandCatalogue::find(commandNumber(line));
    if (command && command->isDangerous() &&
        messages.NLSMsgBox(
            KOV::NLSFmt(command->danger) + QStringLiteral("\n\n") +
                KOV::NLSFmt("Send command %0:s anyway?", {QLatin1String(command->number)}),
            Msg::YesNo | Msg::Exclamation, KOV::NLSFmt(command->description)) != Msg::Yes) {
        std::fprintf(stderr, "kovcal: %s was not sent\n", qPrintable(line));
        return 1;
    }
    return QCoro::waitFor(sendCommand(link, line));
}

// The test command catalogue for script writers, one command a line.
int describe()
{
    auto parameter = [](const TestCommand& c) {
        switch (c.kind) {
        case ParamKind::None:
            return QStringLiteral("-");
        case ParamKind::SynthFrequency:
            return QStringLiteral("ttttt T rrrrr R F");
        case ParamKind::Channel:
            return QStringLiteral("1-510, no blank");
        default: {
            const ParamRange r = TestCommandCatalogue::range(c.kind);
            return QStringLiteral("%1-%2").arg(r.minimum).arg(r.maximum);
        }
        }
    };
    auto offered = [](const TestCommand& c) {
        QString when;
        switch (c.condition) {
        case CommandCondition::Always:
            when = QStringLiteral("always");
            break;
        case CommandCondition::GStar:
            when = QStringLiteral("G-Star radios");
            break;
        case CommandCondition::Microphones:
            when = QStringLiteral("radios with two microphones");
            break;
        case CommandCondition::FactoryMode:
            when = QStringLiteral("Factory Mode");
            break;
        }
        return c.isDangerous() ? when + QStringLiteral(", asks first") : when;
    };
    auto row = [](const QString& number, const QString& description, const QString& parameter,
                  const QString& offered) {
        printLine((number.leftJustified(8) + description.leftJustified(50) +
                   parameter.leftJustified(19) + offered)
                      .trimmed());
    };
    row(QStringLiteral("Number"), QStringLiteral("Description"), QStringLiteral("Parameter"),
        QStringLiteral("Offered"));
    for (const TestCommand& c : TestCommandCatalogue::all())
        row(QLatin1String(c.number), QLatin1String(c.description), parameter(c), offered(c));
    printLine(QString());
    printLine(QStringLiteral(
        "G-Star radios: firmware 0300 or later and not trunked.  Radios with two microphones:\n"
        "bit value 4 set in the minor byte of the hardware version.  Commands that ask first\n"
        "stop the radio or erase what it recorded; the console asks before sending them.\n"
        "Channel select is sent without a blank: \"*12\"."));
    return 0;
}
// The identity values that files carry in item 0, by the names scripts use.
QString* identityValue(RadioIdentity& r, const QString& name)
{
    if (name == QLatin1String("RadioIdentCode"))
        return &r.identCode;
    if (name == QLatin1String("RadioDBVersion"))
        return &r.dbVersion;
    if (name == QLatin1String("RadioHardwareVersion"))
        return &r.hardwareVersion;
    if (name == QLatin1String("CalDBVersion"))
        return &r.calDBVersion;
    if (name == QLatin1String("RadioFirmwareVersion"))
        return &r.firmwareVersion;
    if (name == QLatin1String("RadioSerialNumber"))
        return &r.serialNumber;
    if (name == QLatin1String("RadioBand"))
        return &r.band;
    return nullptr;
}

// The working data of one command: a private copy of the shipped database and a private
// item file, so that a script never touches the desktop program's working data.  The folder
// is noted as this run's before it is made: should the run be killed, the next start of
// kovcal or kovcala removes it.
struct Workspace {
    QString dir;

    Workspace() = default;
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    ~Workspace()
    {
        if (!dir.isEmpty())
            QDir(dir).removeRecursively();
    }

    bool open(AppContext& ctx)
    {
        QString why;
        dir = ctx.leftovers.makePrivateFolder(QDir::tempPath(), &why);
        if (dir.isEmpty()) {
            std::fprintf(stderr, "kovcal: cannot make a private copy of the shipped database: %s\n",
                         qPrintable(why));
            return false;
        }
        // The shipped database copied as the desktop program makes its working copy.
        if (!ctx.openPrivateDatabase(dir, &why)) {
            if (ctx.databaseFault() == AppContext::DatabaseFault::WrongKey)
                std::fprintf(stderr, "kovcal: %s\n", qPrintable(why));
            else
                std::fprintf(stderr, "kovcal: cannot open the database: %s\n", qPrintable(why));
            return false;
        }
        // A private copy thrown away at the end: no need to wait for the disk.
        ctx.db.setThrowAway();
        ctx.paths.setTempDataFile(QDir(dir).filePath(QLatin1String(StringTable::TempDataFile)));
        // The reference data the procedures work with, as the desktop program loads it.
        ctx.bands.LoadBandData(ctx.db, &ctx.notices);
        // The limits of the squelch thresholds, which give their sliders their ranges, and
        // the conversion lines of the advanced settings.
        ctx.bands.LoadMaxMinSquelchThresholds(ctx.db, &ctx.notices);
        ctx.bands.LoadAdvancedSettings(ctx.db, &ctx.notices);
        return true;
    }
};

// False, with the reason on stderr, when the calibration file at path is not one to load:
// not a regular file, or larger than any calibration file.
bool calibrationFileReadable(const QString& path)
{
    QString why;
    if (readBoundedFile(path, &why))
        return true;
    std::fprintf(stderr, "kovcal: %s\n", qPrintable(why));
    return false;
}

// Progress of a run on stderr, one line per step.
struct ConsoleObserver : RunObserver {
    int maximum = 0;
    QString status;
    void setStatus(const QString& text) override
    {
        status = text;
        if (!text.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    void setProgressMaximum(int m) override { maximum = m; }
    void setProgress(int v) override
    {
        if (maximum > 0 && v > 0)
            std::fprintf(stderr, "  %d/%d\n", v, maximum);
    }
    void showIdentity(const Identity& i) override
    {
        std::fprintf(stderr, "%s  %s  %s  %s\n", qPrintable(i.productCode), qPrintable(i.model),
                     qPrintable(i.band), qPrintable(i.tier));
    }
};

// False, with the reason on stderr, when a file cannot be written at path: checked before
// the radio is contacted, not after the whole radio has been read.
bool outputWritable(const QString& path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    QString problem;
    if (info.isDir())
        problem = QStringLiteral("it is a folder");
    else if (!folder.isDir())
        problem = QStringLiteral("the folder %1 does not exist").arg(folder.filePath());
    else if (!folder.isWritable() || (info.exists() && !info.isWritable()))
        problem = QStringLiteral("permission denied");
    if (problem.isEmpty())
        return true;
    std::fprintf(stderr, "kovcal: cannot write %s: %s\n", qPrintable(path), qPrintable(problem));
    return false;
}

// Exit status 1 when the radio reported an error during the run, even if the data was kept.
int radioErrorsStatus(const AppContext& ctx)
{
    if (ctx.link.errorReplies == 0)
        return 0;
    std::fprintf(stderr, "kovcal: the radio reported %d error(s) during the run (see above)\n",
                 ctx.link.errorReplies);
    return 1;
}

// Loads a calibration file into the working data; a question the load stops at is
// answered by --yes or on the terminal (No when there is none).
bool loadFile(AppContext& ctx, const QString& path)
{
    CalibrationFiles files = ctx.calibrationFiles();
    return ctx.messages.askUntilDone(
        [&](const Answers& answers) {
            return files.MapDataFromFile(path, CalibrationFiles::Origin::File, answers);
        },
        [&] { return files.question(); });
}

int readRadio(AppContext& ctx, SerialLink& link, const QString& out, const QString& comment)
{
    if (out.isEmpty())
        return usage(QStringLiteral("read needs -o FILE"));
    if (!outputWritable(out))
        return 1;
    ConsoleObserver observer;
    // The run lives in the coroutine's frame for as long as the read takes.
    auto runWindow = [&](RadioRun::Operation) -> QCoro::Task<bool> {
        RadioRun run(link, observer, ctx.paths.tempDataFile());
        co_return co_await run.read();
    };
    // FILE is written only from a complete, checked read: anything else could later be
    // loaded or programmed as if it were a radio's calibration.
    if (!QCoro::waitFor(RadioOperations(ctx, link).readRadio(runWindow)))
        return 1;
    WriteCommentsToFile(ctx.source, comment,
                        radioInformationText(ctx.radio, QDateTime::currentDateTime()));
    if (ctx.link.calChecksumFailed) {
        const QString failed = out + QStringLiteral(".failed");
        ctx.calibrationFiles().MapDataToFile(failed);
        std::fprintf(stderr,
                     "kovcal: the calibration read failed its checksum; %s was not written "
                     "(what was received is in %s, for inspection only)\n",
                     qPrintable(out), qPrintable(failed));
        return 1;
    }
    if (!ctx.calibrationFiles().MapDataToFile(out))
        return 1;
    return radioErrorsStatus(ctx);
}

int report(AppContext& ctx, const QString& file, const QString& out)
{
    if (!loadFile(ctx, file))
        return 1;
    ctx.source.currentFile = file;
    const QStringList lines = CalibrationReport(ctx.db, ctx.radio, ctx.source, ctx.bands)
                                  .lines(QDateTime::currentDateTime());
    const QByteArray text = lines.join(QLatin1Char('\n')).toUtf8() + '\n';
    if (out.isEmpty()) {
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return 0;
    }
    QString error;
    if (!writeFileAtomically(out, text, &error)) {
        std::fprintf(stderr, "kovcal: cannot write %s: %s\n", qPrintable(out), qPrintable(error));
        return 1;
    }
    return 0;
}

int programRadio(AppContext& ctx, SerialLink& link, const QString& file, bool noBackup,
                 bool otherRadio)
{
    if (!loadFile(ctx, file))
        return 1;
    RadioOperations operations(ctx, link);
    if (!operations.workingDataComplete() || !ctx.messages.ask(RadioOperations::programQuestion()))
        return 1;
    ConsoleObserver observer;
    QString backup;
    Question refused;
    auto runWindow = [&](RadioRun::Operation) -> QCoro::Task<bool> {
        RadioRun run(link, observer, ctx.paths.tempDataFile());
        CalibrationFiles files = ctx.calibrationFiles();
        const bool done = co_await run.program(
            {ctx.db, files, ctx.radio, ctx.bands}, ctx.backupDir(),
            noBackup ? RadioRun::WithoutBackup::Proceed : RadioRun::WithoutBackup::Refuse,
            otherRadio ? RadioRun::OtherRadio::Proceed : RadioRun::OtherRadio::Refuse);
        backup = run.backupFile();
        refused = run.question();
        // Nobody is asked here: the options answer (--no-backup, --other-radio).
        if (refused.isPending())
            ctx.messages.tell(run.refusal());
        co_return done;
    };
    const bool ok = QCoro::waitFor(operations.programRadio(runWindow));
    if (!backup.isEmpty())
        std::fprintf(stderr, "The radio's previous calibration is saved in %s\n",
                     qPrintable(backup));
    if (refused.which == RadioRun::ProgramOtherRadio)
        std::fprintf(stderr, "kovcal: give --other-radio to program it with the other radio's "
                             "calibration\n");
    return ok ? radioErrorsStatus(ctx) : 1;
}

int dump(AppContext& ctx, const QString& file)
{
    if (!loadFile(ctx, file))
        return 1;
    const RadioIdentity& r = ctx.radio;
    const QList<QPair<const char*, QString>> identity = {
        {"RadioIdentCode", r.identCode},
        {"RadioDBVersion", r.dbVersion},
        {"RadioHardwareVersion", r.hardwareVersion},
        {"CalDBVersion", r.calDBVersion},
        {"RadioFirmwareVersion", r.firmwareVersion},
        {"RadioSerialNumber", r.serialNumber},
        {"RadioBand", r.band}};
    for (const auto& [name, value] : identity)
        printLine(QLatin1String(name) + QLatin1Char('=') + value);
    QList<QPair<QString, QString>> fields = ctx.db.allFields();
    for (const ItemField& f : calibrationItemLayout(calDBVersionNumber(r.calDBVersion))) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (fields[i].first.compare(f.name, Qt::CaseInsensitive) == 0) {
                printLine(fields[i].first + QLatin1Char('=') + fields[i].second);
                fields.removeAt(i);
                break;
            }
        }
    }
    for (const auto& [name, value] : fields)
        printLine(name + QLatin1Char('=') + value);
    return 0;
}

struct Assignment {
    QString name;
    QString value;
};

// Reads NAME=VALUE arguments, and @LIST files of such lines, in order; false, with the
// reason on stderr, on a bad argument or a list that cannot be read.  A list may name
// further lists, to a depth no script needs, so that a list naming itself comes to an end.
bool readAssignments(const QStringList& arguments, QList<Assignment>* out, int depth = 0)
{
    constexpr int MaxListDepth = 8;
    for (const QString& a : arguments) {
        if (a.startsWith(QLatin1Char('@'))) {
            if (depth == MaxListDepth) {
                std::fprintf(
                    stderr, "kovcal: %s\n",
                    qPrintable(KOV::NLSFmt("%0:s: a list may name further lists at most %1:s deep.",
                                           {a, QString::number(MaxListDepth)})));
                return false;
            }
            QString why;
            const auto bytes = readBoundedFile(a.mid(1), &why);
            if (!bytes) {
                std::fprintf(stderr, "kovcal: %s\n", qPrintable(why));
                return false;
            }
            QStringList lines;
            for (const QByteArray& l : bytes->split('\n')) {
                const QString line = QString::fromUtf8(l).trimmed();
                if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
                    lines << line;
            }
            if (!readAssignments(lines, out, depth + 1))
                return false;
            continue;
        }
        const qsizetype eq = a.indexOf(QLatin1Char('='));
        if (eq <= 0) {
            std::fprintf(stderr, "kovcal: expected NAME=VALUE, got '%s'\n", qPrintable(a));
            return false;
        }
        out->append({a.left(eq).trimmed(), a.mid(eq + 1).trimmed()});
    }
    return true;
}

bool refuse(const QString& problem)
{
    std::fprintf(stderr, "kovcal: %s\n", problem.toLocal8Bit().constData());
    return false;
}

// Applies NAME=VALUE assignments (and @LIST files of them) to the working data; false,
// with the problem on stderr, on a bad argument.  Every value is checked before the file
// is written, so that what is written loads back as it was given: a name must be an
// identity value or a calibration field of the calibration database version, and a value
// must fit.  A line that restates what the working data holds changes nothing and is
// accepted, so that the lines dump prints can be given back.
bool assign(AppContext& ctx, const QStringList& arguments)
{
    QList<Assignment> assignments;
    if (!readAssignments(arguments, &assignments))
        return false;

    // The identity first: the calibration database version decides which fields exist,
    // and the band how a tuning constant goes into its byte.
    RadioIdentity radio = ctx.radio;
    const QString band = QStringLiteral("RadioBand");
    std::optional<QString> bandGiven;
    bool codeChanged = false;
    for (const Assignment& a : assignments) {
        if (a.name == band) {
            bandGiven = a.value;
            continue;
        }
        QString* value = identityValue(radio, a.name);
        if (!value || *value == a.value)
            continue;
        if (const QString problem = identityValueProblem(a.name, a.value); !problem.isEmpty())
            return refuse(problem);
        *value = a.value;
        codeChanged = codeChanged || a.name == QLatin1String("RadioIdentCode");
    }
    // What loading the file will make of it.
    if (codeChanged) {
        const ModelInfo model = decodeModelCode(radio.identCode.mid(6, 2), nullptr);
        radio.model = model.model;
        radio.tier = model.tier;
    }
    radio.hwMajor = radio.hardwareVersion.left(2).toInt();
    radio.hwMinor = ConHexByteToInt(radio.hardwareVersion.right(2)).value_or(0);
    // Without these item 0 does not load at all.
    for (const char* name : {"RadioIdentCode", "CalDBVersion"}) {
        const QString n = QLatin1String(name);
        if (const QString problem = identityValueProblem(n, *identityValue(radio, n));
            !problem.isEmpty())
            return refuse(problem);
    }
    // The band follows from the product code and the hardware version (a band B radio on
    // special hardware is W), as loading item 0 works it out.
    radio.band = calibrationBand(radio.identCode, radio.hardwareVersion);
    radio.identCode = normalisedProductCode(radio.identCode);
    radio.bandVariant = radio.identCode.mid(8, 1);
    if (bandGiven && *bandGiven != radio.band)
        return refuse(KOV::NLSFmt("%0:s follows from %1:s and must be %2:s, not %3:s.",
                                  {band, QStringLiteral("RadioIdentCode, RadioHardwareVersion"),
                                   radio.band, *bandGiven}));

    const QList<ItemField> layout = calibrationItemLayout(calDBVersionNumber(radio.calDBVersion));
    for (const Assignment& a : assignments) {
        if (a.name == band || identityValue(radio, a.name))
            continue;
        const QString held = ctx.db.ReadFieldFromAppsDB(a.name);
        if (held != QLatin1String("X") && held == a.value)
            continue;
        // Field names are matched without regard to case, as the working data does.
        const auto field = std::find_if(layout.cbegin(), layout.cend(), [&a](const ItemField& f) {
            return f.name.compare(a.name, Qt::CaseInsensitive) == 0;
        });
        if (field == layout.cend())
            return refuse(
                KOV::NLSFmt("%0:s is not a calibration field of calibration database version %1:s.",
                            {a.name, radio.calDBVersion}));
        if (isComputedCalibrationField(field->name, radio))
            return refuse(
                KOV::NLSFmt("%0:s is worked out when the calibration is written and cannot be set.",
                            {field->name}));
        if (const QString problem = calibrationValueProblem(field->name, a.value, radio);
            !problem.isEmpty())
            return refuse(problem);
        // Only the private working data changes: nothing is written to a file until every
        // assignment has passed.
        if (!ctx.db.WriteFieldToAppsDB(field->name, a.value))
            return false;
    }
    ctx.radio = radio;
    return true;
}

int edit(AppContext& ctx, const QString& file, const QStringList& assignments, const QString& out)
{
    if (!loadFile(ctx, file))
        return 1;
    const FileComments comments = ReadCommentsFromFile(file);
    WriteCommentsToFile(ctx.source, comments.comment, comments.radioInfo);
    if (!assign(ctx, assignments))
        return 1;
    return ctx.calibrationFiles().MapDataToFile(out.isEmpty() ? file : out) ? 0 : 1;
}

int create(AppContext& ctx, const QString& out, const QStringList& assignments)
{
    ctx.radio.calDBVersion = QStringLiteral("0103");
    ctx.radio.tier = 1;
    ctx.radio.firmwareVersion = QStringLiteral("Unknown");
    ctx.radio.serialNumber = QStringLiteral("Unknown");
    if (!assign(ctx, assignments))
        return 1;
    return ctx.calibrationFiles().MapDataToFile(out) ? 0 : 1;
}

// The procedures and their controls, for scripts: one line per procedure (its name, whether
// it runs without its window, its caption), then one per control.
int listProcedures(AppContext& ctx, SerialLink& link)
{
    for (const ProcedureDescriptor& d : procedureDescriptors()) {
        if (!*d.formName)
            continue; // the radio data page of the main window calibrates nothing
        const bool scriptable = d.create && d.create(ctx, link)->info().storesResults;
        printLine(QStringLiteral("%1\t%2\t%3")
                      .arg(d.keyText(),
                           scriptable ? QStringLiteral("calibrate") : QStringLiteral("window"),
                           KOV::NLSFmt(d.caption)));
        if (!scriptable)
            continue;
        const std::unique_ptr<Procedure> p = d.create(ctx, link);
        for (const Procedure::Control& c : p->controls())
            printLine(QStringLiteral("  %1=%2..%3\t%4")
                          .arg(c.key(), QString::number(c.minimum), QString::number(c.maximum),
                               c.caption ? KOV::NLSFmt(c.caption) : QString()));
        for (const Procedure::Choice& c : p->choices())
            printLine(QStringLiteral("  %1=%2..%3")
                          .arg(c.key(), QString::number(c.first),
                               QString::number(c.first + c.count - 1)));
        for (const Procedure::Action& a : p->actions())
            printLine(QStringLiteral("  %1\t%2")
                          .arg(a.key(), KOV::NLSFmt(a.caption).remove(QLatin1Char('&'))));
        for (const Procedure::Entry& e : p->entries())
            printLine(QStringLiteral("  %1=%2..%3\t%4")
                          .arg(e.key(), QString::number(e.minimum, 'f', e.whole ? 0 : 2),
                               QString::number(e.maximum, 'f', e.whole ? 0 : 2),
                               e.caption ? KOV::NLSFmt(e.caption) : QString()));
    }
    return 0;
}

// A control set (a slider: a whole number), an entry typed (a reading: "." for decimals) or
// an action done (a button), in the order given.
struct Setting {
    enum Kind { Control, Entry, Action, Choice };
    QString name;
    double value = 0;
    Kind kind = Control;
};

// What a procedure had to say on the way, on stderr.
void printFailure(const Procedure& p)
{
    const Procedure::Failure& f = p.failure();
    if (!f.isEmpty())
        std::fprintf(stderr, "kovcal: %s\n", qPrintable(f.message.text.trimmed()));
    else if (!p.status().isEmpty())
        std::fprintf(stderr, "kovcal: %s\n", qPrintable(p.status()));
    else if (p.outcome() != Procedure::Outcome::Accepted)
        std::fprintf(stderr, "kovcal: %s ended without storing anything\n", p.descriptor().key);
}

QCoro::Task<int> runProcedure(AppContext& ctx, SerialLink& link,
                              const ProcedureDescriptor& descriptor, QList<Setting> settings,
                              bool cancel, BenchInstruments* instruments)
{
    const std::unique_ptr<Procedure> p = descriptor.create(ctx, link);
    p->setBench(instruments);
    QObject::connect(p.get(), &Procedure::notice, [](const QString& text, int) {
        std::fprintf(stderr, "kovcal: %s\n", qPrintable(text.trimmed()));
    });
    QObject::connect(p.get(), &Procedure::noteAdded,
                     [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
    // Results go only into the calibration of the radio on the port.
    p->readFirst = [](const RadioIdentity& port) {
        std::fprintf(stderr,
                     "kovcal: the calibration given is not that of the radio on the port "
                     "(serial number %s, band %s); leave out --data to read the radio's own\n",
                     qPrintable(port.serialNumber), qPrintable(port.band));
        return false;
    };
    co_await p->start();
    const auto waitIdle = [&p]() -> QCoro::Task<> {
        while (p->isBusy() && !p->isFinished())
            co_await qCoro(p.get(), &Procedure::sequenceEnded);
    };
    for (const Setting& s : settings) {
        if (p->isFinished())
            break;
        if (s.kind == Setting::Entry) {
            // Only a box this radio and this mode offer takes a value.
            if (!p->entry(s.name)->offered) {
                std::fprintf(stderr, "kovcal: %s is not offered for this radio in this mode\n",
                             qPrintable(p->entry(s.name)->key()));
                co_await p->cancel();
                co_return 1;
            }
            co_await p->approach(s.name);
            p->enter(s.name, s.value);
        } else if (s.kind == Setting::Action) {
            co_await p->perform(s.name);
        } else if (s.kind == Setting::Choice) {
            // Only an option this radio has (a narrow channel on narrow hardware).
            const Procedure::Choice* c = p->choice(s.name);
            if (!c->offered.value(int(s.value) - c->first)) {
                std::fprintf(stderr, "kovcal: %s=%d is not offered for this radio\n",
                             qPrintable(c->key()), int(s.value));
                co_await p->cancel();
                co_return 1;
            }
            co_await p->choose(s.name, int(s.value));
        } else {
            const Procedure::Control* c = p->control(s.name);
            if (s.value < c->minimum || s.value > c->maximum) {
                std::fprintf(stderr,
                             "kovcal: %s takes a whole number from %d to %d on this radio\n",
                             qPrintable(c->key()), c->minimum, c->maximum);
                co_await p->cancel();
                co_return 1;
            }
            p->set(s.name, int(s.value));
            co_await waitIdle();
        }
    }
    // A procedure that reads the radio again and again takes one reading after the last
    // setting, as a technician waits for the display before OK.
    int polls = 0;
    QObject::connect(p.get(), &Procedure::polled, p.get(), [&polls] { ++polls; });
    while (p->polls() && polls == 0 && !p->isFinished())
        co_await qCoro(p.get(), &Procedure::sequenceEnded);
    if (p->isFinished()) {
        printFailure(*p);
        co_return 1;
    }
    for (const Procedure::Control& c : p->controls())
        printLine(QStringLiteral("%1=%2").arg(c.key(), QString::number(c.value)));
    for (const Procedure::Choice& c : p->choices())
        printLine(QStringLiteral("%1=%2").arg(c.key(), QString::number(c.chosen)));
    for (const Procedure::Entry& e : p->entries())
        if (e.value)
            printLine(QStringLiteral("%1=%2").arg(e.key(), QString::number(*e.value, 'g', 12)));
    for (auto it = p->readings().cbegin(); it != p->readings().cend(); ++it)
        printLine(QStringLiteral("%1=%2").arg(it.key(), QString::number(it.value(), 'g', 12)));
    if (cancel || !co_await p->accept()) {
        co_await p->cancel();
        co_return cancel && p->outcome() == Procedure::Outcome::Cancelled ? 0 : 1;
    }
    if (p->outcome() != Procedure::Outcome::Accepted) {
        printFailure(*p);
        co_return 1;
    }
    // The fields the procedure stored, as the window's OK stores them.
    for (const auto& [name, value] : p->storedFields())
        printLine(QStringLiteral("stored %1=%2").arg(name, value));
    co_return 0;
}

// The instruments of a bench profile, opened and identified (each said on stderr, for the
// record); nullptr with the problem said.
std::unique_ptr<Bench> openBench(const QString& file)
{
    QString why;
    const std::optional<BenchProfile> profile = BenchProfile::load(file, &why);
    if (!profile) {
        std::fprintf(stderr, "kovcal: %s\n", qPrintable(why));
        return nullptr;
    }
    auto bench = std::make_unique<Bench>(*profile);
    if (!QCoro::waitFor(bench->open())) {
        std::fprintf(stderr, "kovcal: %s\n", qPrintable(bench->error().text));
        return nullptr;
    }
    for (InstrumentRole role : instrumentRoles())
        if (const Instrument* i = bench->instrument(role))
            std::fprintf(stderr, "%s: %s (%s)\n", qPrintable(roleName(role)),
                         qPrintable(i->identity()), qPrintable(i->address()));
    return bench;
}

int calibrate(AppContext& ctx, SerialLink& link, const QStringList& args, const QString& data,
              const QString& out, bool cancel, const QString& benchFile)
{
    const ProcedureDescriptor* d = findProcedure(args.value(1));
    if (!d || !*d->formName) {
        for (const ProcedureDescriptor& c : procedureDescriptors())
            if (c.keyText().compare(args.value(1), Qt::CaseInsensitive) == 0)
                d = &c;
    }
    if (!d || !*d->formName)
        return usage(QStringLiteral("no procedure %1 (kovcal calibrate --list names them)")
                         .arg(args.value(1)));
    if (!d->create(ctx, link)->info().storesResults) {
        // The console's command-line form is kovcal send.
        const bool console = QLatin1String(d->key) == QLatin1String("Diagnostics");
        std::fprintf(stderr, "kovcal: %s calibrates nothing%s\n", d->key,
                     console ? "; kovcal send sends a test command" : "");
        return 1;
    }
    // Every setting is checked against its control before the radio is touched.
    QList<Setting> settings;
    {
        const std::unique_ptr<Procedure> probe = d->create(ctx, link);
        for (const QString& a : args.mid(2)) {
            const QString key = a.section(QLatin1Char('='), 0, 0);
            const QString text = a.section(QLatin1Char('='), 1);
            bool number = false;
            if (const Procedure::Control* c = probe->controlByKey(key); c && a.contains('=')) {
                // A slider's range may depend on the radio: checked again once it is set up.
                const int value = text.toInt(&number);
                if (!number || value < 0 || value > 255)
                    return usage(
                        QStringLiteral("%1 takes a whole number from 0 to 255").arg(c->key()));
                settings << Setting{c->name, double(value)};
            } else if (const Procedure::Entry* e = probe->entryByKey(key); e && a.contains('=')) {
                // "." whatever the locale; a whole-number entry takes no fraction.
                const double value = e->whole ? text.toInt(&number) : text.toDouble(&number);
                if (!number || !Procedure::takes(*e, value))
                    return usage(QStringLiteral("%1 takes a %2 from %3 to %4")
                                     .arg(key,
                                          e->whole ? QStringLiteral("whole number")
                                                   : QStringLiteral("number"),
                                          QString::number(e->minimum),
                                          QString::number(e->maximum)));
                settings << Setting{e->name, value, Setting::Entry};
            } else if (const Procedure::Choice* c = probe->choice(key); c && a.contains('=')) {
                const int value = text.toInt(&number);
                if (!number || value < c->first || value >= c->first + c->count)
                    return usage(QStringLiteral("%1 takes an option from %2 to %3")
                                     .arg(key, QString::number(c->first),
                                          QString::number(c->first + c->count - 1)));
                settings << Setting{c->name, double(value), Setting::Choice};
            } else if (const Procedure::Action* act = probe->action(a)) {
                settings << Setting{act->name, 0, Setting::Action};
            } else {
                return usage(QStringLiteral("%1 has no control %2").arg(d->keyText(), key));
            }
        }
    }
    if (!out.isEmpty() && !outputWritable(out))
        return 1;
    if (!data.isEmpty() && (!calibrationFileReadable(data) || !loadFile(ctx, data)))
        return 1;
    std::unique_ptr<Bench> bench;
    std::unique_ptr<InstrumentBench> instruments;
    if (!benchFile.isEmpty()) {
        bench = openBench(benchFile);
        if (!bench)
            return 1;
        instruments = std::make_unique<InstrumentBench>(*bench);
    }
    if (data.isEmpty()) {
        ConsoleObserver observer;
        auto runWindow = [&](RadioRun::Operation) -> QCoro::Task<bool> {
            RadioRun run(link, observer, ctx.paths.tempDataFile());
            co_return co_await run.read();
        };
        if (!QCoro::waitFor(RadioOperations(ctx, link).readRadio(runWindow)))
            return 1;
    }
    const int rc = QCoro::waitFor(runProcedure(ctx, link, *d, settings, cancel, instruments.get()));
    if (bench) {
        // The generator off and the supply at its nominal voltage, whatever happened.
        QCoro::waitFor(instruments->makeSafe());
        QCoro::waitFor(bench->close());
    }
    if (rc != 0 || cancel || out.isEmpty())
        return rc;
    WriteCommentsToFile(ctx.source, ctx.source.fileComment,
                        radioInformationText(ctx.radio, QDateTime::currentDateTime()));
    return ctx.calibrationFiles().MapDataToFile(out) ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QLatin1String(StringTable::Organisation));
    QCoreApplication::setApplicationName(QStringLiteral("KOV"));
    QCoreApplication::setApplicationVersion(AppGetVersion(true));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("KOV Calibration command-line tool"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Serial device."),
                                  QStringLiteral("DEV"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Output file."), QStringLiteral("OUT"));
    const QCommandLineOption yes(QStringLiteral("yes"), QStringLiteral("Answer Yes to questions."));
    const QCommandLineOption comment(QStringLiteral("comment"), QStringLiteral("File comment."),
                                     QStringLiteral("TEXT"));
    const QCommandLineOption describeOption(QStringLiteral("describe"),
                                            QStringLiteral("List the test commands."));
    const QCommandLineOption noBackup(
        QStringLiteral("no-backup"),
        QStringLiteral("Program even when the radio's calibration cannot be saved first."));
    const QCommandLineOption otherRadio(
        QStringLiteral("other-radio"),
        QStringLiteral("Program a calibration made for another radio (another serial number)."));
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("List the procedures."));
    const QCommandLineOption data(QStringLiteral("data"),
                                  QStringLiteral("The radio's calibration, from a file."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption benchOption(QStringLiteral("bench"),
                                         QStringLiteral("Bench profile of the instruments."),
                                         QStringLiteral("FILE"));
    const QCommandLineOption cancelOption(QStringLiteral("cancel"),
                                          QStringLiteral("Store nothing."));
    p.addOptions({port, help, version, output, yes, comment, noBackup, otherRadio, describeOption,
                  list, data, cancelOption, benchOption});
    p.addPositionalArgument(QStringLiteral("command"), QStringLiteral("identify or send"));
    if (!p.parse(app.arguments()))
        return usage(p.errorText());
    if (p.isSet(help)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (p.isSet(version)) {
        std::printf("kovcal %s\n", qPrintable(AppGetVersion(true)));
        return 0;
    }
    const QStringList args = p.positionalArguments();
    if (args.isEmpty())
        return usage();

    AppContext ctx(AppPaths::locate());
    ctx.removeWhatKilledRunsLeft();
    ConsoleMessageSink sink;
    sink.setAnswerYes(p.isSet(yes));
    ctx.messages.setSink(&sink);
    SetDecimalSymbol();
    SerialLink link(ctx.notices, ctx.link, ctx.portRadio);
    link.setPort(p.isSet(port) ? PortChoice::fromDevice(p.value(port)) : ctx.configuredPort());
    link.setTraceDirectory(ctx.paths.traceDir());

    const QString command = args.first();
    const bool oneFile = command == QLatin1String("dump") || command == QLatin1String("report");
    if (oneFile || command == QLatin1String("edit") || command == QLatin1String("new")) {
        if (args.size() < 2 || (oneFile && args.size() != 2))
            return usage(QStringLiteral("%1 needs a file").arg(command));
        if (command != QLatin1String("new") && !calibrationFileReadable(args.at(1)))
            return 1;
        Workspace ws;
        if (!ws.open(ctx))
            return 1;
        if (command == QLatin1String("dump"))
            return dump(ctx, args.at(1));
        if (command == QLatin1String("report"))
            return report(ctx, args.at(1), p.value(output));
        if (command == QLatin1String("edit"))
            return edit(ctx, args.at(1), args.mid(2), p.value(output));
        return create(ctx, args.at(1), args.mid(2));
    }
    if (command == QLatin1String("send") && args.size() == 1 && p.isSet(describeOption))
        return describe();
    if (command == QLatin1String("calibrate") && args.size() == 1 && p.isSet(list))
        return listProcedures(ctx, link);
    const bool read = command == QLatin1String("read") && args.size() == 1;
    const bool program = command == QLatin1String("program") && args.size() == 2;
    const bool identifying = command == QLatin1String("identify") && args.size() == 1;
    const bool sending =
        command == QLatin1String("send") && args.size() == 2 && !p.isSet(describeOption);
    const bool calibrating = command == QLatin1String("calibrate") && args.size() >= 2;
    if (read || program || identifying || sending || calibrating) {
        // Ctrl+C, SIGTERM or SIGHUP end the conversation with the radio at once (a radio put
        // in transmit is put back to receive first) and let the tool return normally, so
        // that its private copy of the database is removed as after any run.  Commands that
        // do not talk to the radio keep the default: they end at once.
        TerminationSignals ending([&link](int) { link.requestCancel(); });
        int rc = 0;
        if (identifying) {
            rc = identify(link);
        } else if (sending) {
            rc = send(link, ctx.messages, args.at(1));
        } else {
            // A program run that was cut short, by this tool or the desktop program, is
            // named before the radio is touched again.
            RadioOperations(ctx, link).reportUnfinishedProgramRuns(
                RadioOperations::Face::CommandLine);
            if (program && !calibrationFileReadable(args.at(1)))
                return 1;
            Workspace ws;
            if (!ws.open(ctx))
                return 1;
            if (read)
                rc = readRadio(ctx, link, p.value(output), p.value(comment));
            else if (program)
                rc = programRadio(ctx, link, args.at(1), p.isSet(noBackup), p.isSet(otherRadio));
            else
                rc = calibrate(ctx, link, args, p.value(data), p.value(output),
                               p.isSet(cancelOption), p.value(benchOption));
        }
        return ending.received() ? 128 + ending.received() : rc;
    }
    return usage(
        QStringLiteral("unknown command or wrong arguments: %1").arg(args.join(QLatin1Char(' '))));
}
