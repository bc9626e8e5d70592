#pragma once
// The encrypted database library (SQLCipher), loaded when the first database is opened
// rather than with the program: it and the cryptography library under it are a tenth of
// what the main window waits for at start-up, and the window needs neither to appear.

#include <QString>
#include <optional>
#include <sqlcipher/sqlite3.h>

namespace SqlCipherLibrary {

// The functions the program calls, by their names without the sqlite3_ prefix.
struct Api {
    decltype(&::sqlite3_open_v2) open_v2;
    decltype(&::sqlite3_close) close;
    decltype(&::sqlite3_key) key;
    decltype(&::sqlite3_exec) exec;
    decltype(&::sqlite3_errmsg) errmsg;
    decltype(&::sqlite3_errcode) errcode;
    decltype(&::sqlite3_prepare_v2) prepare_v2;
    decltype(&::sqlite3_step) step;
    decltype(&::sqlite3_finalize) finalize;
    decltype(&::sqlite3_bind_text) bind_text;
    decltype(&::sqlite3_column_text) column_text;
    decltype(&::sqlite3_column_int) column_int;
    decltype(&::sqlite3_column_count) column_count;
    decltype(&::sqlite3_column_name) column_name;
    decltype(&::sqlite3_changes) changes;
};

// Loads the library of that name and finds every function; on failure says which library or
// function is missing in *why (a plain SQLite, without encryption, lacks sqlite3_key).
std::optional<Api> load(const char* name, QString* why = nullptr);

// The library the program was built with, loaded once; nullptr (with *why) when it cannot be.
const Api* api(QString* why = nullptr);

} // namespace SqlCipherLibrary
