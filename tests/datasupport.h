#pragma once
// A private copy of the shipped working database, opened with the product's key, with
// the identity, data source and recorded messages that the data layer works with.

#include "app/Messages.h"
#include "data/BandTables.h"
#include "data/CalibrationFiles.h"
#include "data/DataSource.h"
#include "data/FieldMap.h"
#include "data/RadioIdentity.h"
#include "data/WorkingDatabase.h"
#include "data/clsItem.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

inline QString shippedFile(const char* name)
{
    return qEnvironmentVariable("KOVCAL_DATA_DIR") + QLatin1Char('/') + QLatin1String(name);
}

struct DataFixture {
    DataFixture() : db(&notices), files(db, radio, source, notices, shippedFile("Default.ocs"))
    {
        messages.setSink(&recorder);
        messages.listenTo(notices);
        path = dir.filePath(QStringLiteral("KOVCALA.kdb"));
        if (!QFile::copy(shippedFile("KOVCALA.kdb"), path))
            qFatal("shipped database missing");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!db.open(path, QStringLiteral("mavlix")))
            qFatal("cannot open database: %s", qPrintable(db.errorString()));
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    QStringList texts() const { return recorder.texts(); }
    FieldMap fieldMap() { return FieldMap(db, radio, notices); }
    // Loads path as File > Open does: each question the load stops at is asked (the
    // recorder answers) and the load tried again on Yes.
    bool load(const QString& path) { return load(files, path); }
    bool load(CalibrationFiles& with, const QString& path)
    {
        return messages.askUntilDone(
            [&](const Answers& answers) {
                return with.MapDataFromFile(path, CalibrationFiles::Origin::File, answers);
            },
            [&] { return with.question(); });
    }

    QTemporaryDir dir;
    QString path;
    RecordingMessageSink recorder;
    Messages messages;
    Notices notices;
    RadioIdentity radio;
    DataSource source;
    WorkingDatabase db;
    CalibrationFiles files;
};
