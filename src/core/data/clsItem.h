#pragma once
// One item of the radio's calibration database held in memory: its number, its length
// and its bytes as upper-case hexadecimal digit pairs, with byte and bit-field access.
// Item 0 is the identity item; item 99 is this program's key for the calibration item,
// whose length follows the calibration database version.

#include <QString>

class Notices;

class clsItem {
public:
    explicit clsItem(Notices* notices = nullptr) : m_notices(notices) {}

    static constexpr int IdentityItem = 0;
    static constexpr int CalibrationItem = 99;
    // The calibration item's length for a calibration database version, 0 when unknown.
    static int calibrationItemSize(const QString& calDBVersion);

    // Sets the number and the length for that number (item 99 by calDBVersion).
    void InitialiseItem(int itemNumber, const QString& calDBVersion = QString());
    // Appends the item's length in zero bytes.
    void CreateItem();

    // Reads a bit field (lowest bit bitPos, mask aligned to bit 0; mask 8 = whole byte):
    // as decimal text, or as the one character with that code.  Empty after an error.
    QString GetByte(bool asNumber, int bytePos, int bitPos, int mask) const;
    // Adds value << bitPos into the byte; the field's bits must still be zero.  A number
    // with a fraction is rounded to the nearest whole number, halves to even; a value that
    // is not a number or does not fit is reported and nothing is written.
    bool SetByte(const QString& value, bool isNumber, int bytePos, int bitPos, int width);
    // Two upper-case hexadecimal digits to 0..255; other characters count 0.
    int HexStringToInteger(const QString& text) const;

    QString strItem() const { return m_data; }
    void setStrItem(const QString& data) { m_data = data; }
    int intItemNumber() const { return m_number; }
    void setIntItemNumber(int n) { m_number = n; }
    int intItemsize() const { return m_size; }
    void setIntItemsize(int n) { m_size = n; }
    int intItemRecordSize() const { return m_size; }
    void setIntItemRecordSize(int n) { m_size = n; }
    // The number of whole bytes the data holds.
    int byteCount() const { return int(m_data.size() / 2); }

private:
    void report(const char* text) const;
    Notices* m_notices;
    int m_number = 0;
    int m_size = 0;
    QString m_data;
};
