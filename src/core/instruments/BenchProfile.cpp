/*
 * Reads and writes a bench profile as an INI file with one group per instrument role, holding its
 * address, time-out in milliseconds, the supply's nominal voltage and overrides of the role's
 * default commands. load rejects the whole file at the first problem, with a sentence naming it in
 * *why, so a partly valid profile is never returned. save writes the keys in the form load reads,
 * and settings and set read and replace one role's entry.
 */
#include "BenchProfile.h"

#include "app/Nls.h"

#include <QFileInfo>
#include <QSettings>

namespace {
// A value as written: QSettings reads an unquoted value with commas as a list.
QString text(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString().trimmed();
}

// Lists the command keys a role accepts, as "command.x, command.y", for the message about a
// command the role does not know.
QString commandKeys(InstrumentRole role)
{
    QStringList keys;
    for (const QString& key : defaultCommands(role).keys())
        keys.append(QStringLiteral("command.") + key);
    return keys.join(QStringLiteral(", "));
}
} // namespace

std::optional<BenchProfile> BenchProfile::load(const QString& path, QString* why)
{
    // Sets *why when a place for it was given and yields an empty result, so each check can return
    // it directly.
    auto problem = [why](const QString& text) {
        if (why)
            *why = text;
        return std::nullopt;
    };
    if (!QFileInfo(path).isFile() || !QFileInfo(path).isReadable())
        return problem(KOV::NLSFmt("The bench profile %0:s cannot be read.", {path}));
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return problem(KOV::NLSFmt("The bench profile %0:s cannot be read.", {path}));
    // Keys above every group belong to no instrument and are refused rather than ignored.
    if (!file.childKeys().isEmpty())
        return problem(KOV::NLSFmt("The bench profile %0:s has settings outside an instrument's "
                                   "group: %1:s",
                                   {path, file.childKeys().join(QStringLiteral(", "))}));
    QStringList known;
    for (InstrumentRole r : instrumentRoles())
        known.append(roleGroup(r));

    BenchProfile profile;
    for (const QString& group : file.childGroups()) {
        const auto role = roleForGroup(group);
        if (!role)
            return problem(KOV::NLSFmt("The bench profile %0:s names an unknown instrument "
                                       "[%1:s]; the instruments are %2:s.",
                                       {path, group, known.join(QStringLiteral(", "))}));
        const QString name = roleName(*role);
        const QMap<QString, QString> commands = defaultCommands(*role);
        InstrumentSettings s;
        file.beginGroup(group);
        // allKeys also returns keys in subgroups as "command/x", which is why both separators are
        // accepted below.
        for (const QString& key : file.allKeys()) {
            const QString value = text(file.value(key));
            bool ok = false;
            if (key == QLatin1String("address")) {
                s.address = value;
            } else if (key == QLatin1String("timeout_ms")) {
                const int ms = value.toInt(&ok);
                // Zero and negative times are refused; "1500" gives 1500 ms. When the key is
                // absent the time-out InstrumentSettings starts with stays.
                if (!ok || ms <= 0)
                    return problem(KOV::NLSFmt("The bench profile %0:s gives the %1:s a time-out "
                                               "that is not a number of milliseconds: %2:s",
                                               {path, name, value}));
                s.timeout = std::chrono::milliseconds(ms);
            } else if (key == QLatin1String("nominal_volts") && *role == InstrumentRole::Supply) {
                const auto volts = parseScpiNumber(value);
                if (!volts || *volts <= 0)
                    return problem(KOV::NLSFmt("The bench profile %0:s gives the %1:s a nominal "
                                               "voltage that is not a number of volts: %2:s",
                                               {path, name, value}));
                s.nominalVolts = *volts;
            } else if (key.startsWith(QLatin1String("command/")) ||
                       key.startsWith(QLatin1String("command."))) {
                // Both prefixes are eight characters, so "command.x" and "command/x" both give
                // "x", which must be one of the role's default commands and have a value.
                const QString which = key.mid(8);
                if (!commands.contains(which) || value.isEmpty())
                    return problem(KOV::NLSFmt("The bench profile %0:s has the setting %1:s, "
                                               "which the %2:s does not know (its commands are "
                                               "%3:s).",
                                               {path, key, name, commandKeys(*role)}));
                s.commands.insert(which, value);
            } else {
                return problem(KOV::NLSFmt("The bench profile %0:s has the setting %1:s, which "
                                           "the %2:s does not know.",
                                           {path, key, name}));
            }
        }
        file.endGroup();
        // Checked after the loop, so a group with no address key at all is also caught.
        if (s.address.isEmpty())
            return problem(
                KOV::NLSFmt("The bench profile %0:s gives the %1:s no address.", {path, name}));
        if (!InstrumentAddress::parse(s.address))
            return problem(
                KOV::NLSFmt("The bench profile %0:s: %1:s",
                            {path, instrumentErrorText(InstrumentError::Kind::BadAddress, name,
                                                       s.address, {}, {}, s.timeout)}));
        profile.m_roles.insert(*role, s);
    }
    return profile;
}

bool BenchProfile::save(const QString& path, QString* why) const
{
    QSettings file(path, QSettings::IniFormat);
    // Clearing first means a role taken out of the profile does not remain in the file.
    file.clear();
    for (auto it = m_roles.cbegin(); it != m_roles.cend(); ++it) {
        file.beginGroup(roleGroup(it.key()));
        file.setValue(QStringLiteral("address"), it->address);
        file.setValue(QStringLiteral("timeout_ms"), qlonglong(it->timeout.count()));
        if (it.key() == InstrumentRole::Supply)
            file.setValue(QStringLiteral("nominal_volts"), scpiNumber(it->nominalVolts));
        for (auto c = it->commands.cbegin(); c != it->commands.cend(); ++c)
            file.setValue(QStringLiteral("command.") + c.key(), c.value());
        file.endGroup();
    }
    // sync flushes to disk, so a write failure shows in status() before returning.
    file.sync();
    if (file.status() != QSettings::NoError) {
        if (why)
            *why = KOV::NLSFmt("The bench profile %0:s cannot be written.", {path});
        return false;
    }
    return true;
}

std::optional<InstrumentSettings> BenchProfile::settings(InstrumentRole role) const
{
    const auto it = m_roles.constFind(role);
    if (it == m_roles.constEnd())
        return std::nullopt;
    // A copy: changing it does not change the profile, and set() is the way to replace a role's
    // settings.
    return *it;
}

void BenchProfile::set(InstrumentRole role, const InstrumentSettings& settings)
{
    m_roles.insert(role, settings);
}
