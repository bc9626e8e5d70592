// kovmkdb: builds the shipped, password-protected calibration database from readable SQL
// files at build time.  The key comes from the environment (KOVMKDB_KEY) so that it is
// not echoed with the command line.

#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: KOVMKDB_KEY=... kovmkdb OUTPUT SQLFILE...\n");
        return 2;
    }
    // An unset or empty key is refused, so the database is never keyed with an empty string.
    const char* key = std::getenv("KOVMKDB_KEY");
    if (!key || !*key) {
        std::fprintf(stderr, "kovmkdb: KOVMKDB_KEY is not set\n");
        return 2;
    }
    const std::string output = argv[1];
    // The database is built under OUTPUT.tmp, and any leftover from an earlier run is deleted
    // first so the SQL does not meet an old database's tables. OUTPUT only appears, by rename,
    // once everything committed.
    const std::string temp = output + ".tmp";
    std::remove(temp.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(temp.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "kovmkdb: cannot create %s\n", temp.c_str());
        return 1;
    }
    // The key is applied before any SQL runs on the new connection.
    sqlite3_key(db, key, int(std::string(key).size()));
    // All files run in one transaction, so an error in any of them commits nothing.
    std::string sql = "BEGIN;\n";
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i]);
        if (!in) {
            std::fprintf(stderr, "kovmkdb: cannot read %s\n", argv[i]);
            return 1;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        // The newline keeps a file that ends in a "--" comment without a newline from commenting
        // out the start of the next file.
        sql += ss.str() + "\n";
    }
    sql += "COMMIT;\n";
    char* error = nullptr;
    // Statements run in order, and execution stops at the first error.
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "kovmkdb: %s\n", error ? error : "SQL error");
        sqlite3_free(error);
        sqlite3_close(db);
        std::remove(temp.c_str());
        return 1;
    }
    sqlite3_close(db);
    if (std::rename(temp.c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "kovmkdb: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
