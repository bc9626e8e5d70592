#pragma once
// The map between the radio's calibration items and the named calibration fields of the
// working database: ItemCalData for the calibration item (its layout depends on the
// calibration database version) and Item0 for the identity item.

#include <QList>
#include <QString>
#include <QStringList>

class clsItem;
class Notices;
class WorkingDatabase;
struct RadioIdentity;

// One whole-byte field of the calibration item.
struct ItemField {
    QString name;
    int byte;
};

// The calibration item's fields in byte order for a version (101 for "0101"), checksum
// bytes last.  The 2.5 kHz offset fields are included from version 101 on.
QList<ItemField> calibrationItemLayout(int version);

// The calibration database version as a number ("0101" -> 101; 0 when not a number).
int calDBVersionNumber(const QString& calDBVersion);

// The band letter a product code gives when item 0 is read: its 5th character "A".."K";
// "H" for "Y" and "Z" (the two halves of band H) and for anything else.
QString bandOfProductCode(const QString& code);
// The product code as item 0 keeps it: the unrefined band letter in character 5 and, for
// a code written with "Y" or "Z" there, the half of band H ("L" or "H") in character 9.
QString normalisedProductCode(const QString& code);
// The band of a calibration from its item 0: the product code's band letter refined, as
// the radio's own identity is (refineBand), by the band variant in character 9 and the
// minor byte of the hardware version.  A band B radio's calibration made on the special
// hardware is "W", whose tuning constants and 2.5 kHz bytes the radio treats as its own.
QString calibrationBand(const QString& productCode, const QString& hardwareVersion);

// True for the fields that ItemCalData works out itself when it builds the item: the two
// checksum bytes, the low level expansion threshold (from ActualMaxVolume) and, for every
// band but B, the six 2.5 kHz offset bytes (always 0).
bool isComputedCalibrationField(const QString& field, const RadioIdentity& radio);

// The calibration fields of the radio's calibration database version that the working
// data does not define (never written, or empty), in item order; the computed fields
// above are left out.  Empty for a version without a calibration item (see
// CalibrationFiles::calibrationProblem, which checks the version too).
QStringList missingCalibrationFields(WorkingDatabase& db, const RadioIdentity& radio);

class FieldMap {
public:
    FieldMap(WorkingDatabase& db, RadioIdentity& radio, Notices& notices)
        : m_db(db), m_radio(radio), m_notices(notices)
    {
    }

    // toItem: fills a fresh, all-zero item 99 from the database (recomputing the low
    // level expansion threshold and the checksum); otherwise stores the item's bytes.
    bool ItemCalData(clsItem& item, bool toItem);
    // toItem: builds item 0 from the identity; otherwise sets the identity from the item.
    // False when its database is too new, or when the item is corrupt (no product code)
    // and corruptAccepted is not set: stoppedAtCorruptItem0() then tells, and the caller
    // may ask the technician whether to load it anyway.
    bool Item0(clsItem& item, bool toItem, bool corruptAccepted = false);
    bool stoppedAtCorruptItem0() const { return m_stoppedAtCorruptItem0; }

private:
    WorkingDatabase& m_db;
    RadioIdentity& m_radio;
    Notices& m_notices;
    bool m_stoppedAtCorruptItem0 = false;
};
