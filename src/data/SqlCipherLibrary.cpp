/*
 * Loads the SQLCipher shared library at run time with dlopen and looks up the sqlite3 functions
 * the program calls into an Api table. api() does the load once and keeps the outcome, success or
 * failure with its reason, for every later call.
 */
#include "SqlCipherLibrary.h"

#include <dlfcn.h>

namespace SqlCipherLibrary {

std::optional<Api> load(const char* name, QString* why)
{
    const auto fail = [&](const QString& reason) {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    // RTLD_NOW resolves all symbols at once; RTLD_LOCAL keeps the library's symbols out of the
    // global namespace.
    void* library = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return fail(QString::fromLocal8Bit(::dlerror()));
    Api api{};
    bool complete = true;
    QString missing;
    const auto find = [&](auto& function, const char* symbol) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(library, symbol));
        // Only the first missing symbol is named in the reason.
        if (!function && complete) {
            complete = false;
            missing = QString::fromLatin1(symbol);
        }
    };
    find(api.open_v2, "sqlite3_open_v2");
    find(api.close, "sqlite3_close");
    find(api.key, "sqlite3_key");
    find(api.exec, "sqlite3_exec");
    find(api.errmsg, "sqlite3_errmsg");
    find(api.errcode, "sqlite3_errcode");
    find(api.prepare_v2, "sqlite3_prepare_v2");
    find(api.step, "sqlite3_step");
    find(api.finalize, "sqlite3_finalize");
    find(api.bind_text, "sqlite3_bind_text");
    find(api.column_text, "sqlite3_column_text");
    find(api.column_int, "sqlite3_column_int");
    find(api.column_count, "sqlite3_column_count");
    find(api.column_name, "sqlite3_column_name");
    find(api.changes, "sqlite3_changes");
    // A library that lacks any function is closed again and counts as not loaded.
    if (!complete) {
        ::dlclose(library);
        return fail(
            QStringLiteral("%1 has no function %2").arg(QString::fromLocal8Bit(name), missing));
    }
    return api; // the library stays loaded for the life of the program
}

const Api* api(QString* why)
{
    // These statics are set up on the first call only, so a failed load is never tried again.
    static QString reason;
    static const std::optional<Api> loaded = load(KOV_SQLCIPHER_LIBRARY, &reason);
    if (!loaded && why)
        *why = reason;
    return loaded ? &*loaded : nullptr;
}

} // namespace SqlCipherLibrary
