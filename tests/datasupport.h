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
    DataFixture() : db(&messages), files(db, radio, source, messages, shippedFile("Default.ocs"))
    {
        messages.setSink(&recorder);
        path = dir.filePath(QStringLiteral("KOVCALA.kdb"));
        if (!QFile::copy(shippedFile("KOVCALA.kdb"), path))
            qFatal("shipped database missing");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!db.open(path, QStringLiteral("mavlix")))
            qFatal("cannot open database: %s", qPrintable(db.errorString()));
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    QStringList texts() const { return recorder.texts(); }
    FieldMap fieldMap() { return FieldMap(db, radio, messages); }

    QTemporaryDir dir;
    QString path;
    RecordingMessageSink recorder;
    Messages messages;
    RadioIdentity radio;
    DataSource source;
    WorkingDatabase db;
    CalibrationFiles files;
};
