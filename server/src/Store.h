#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <mutex>
#include <optional>

// Where the server keeps everything (users, sessions, tokens, records,
// keys), through Qt Sql: one SQLite file, or a PostgreSQL database that
// several server processes may share. Every thread gets a connection of its
// own; writes run in transactions that serialise a user's changes.
class Store {
public:
    enum class Dialect { Sqlite, Postgres };

    struct Location {
        Dialect dialect = Dialect::Sqlite;
        QString sqliteFile;
        QString host;
        int port = -1;
        QString user;
        QString password;
        QString database;
        // libpq keywords from the URL's query ("sslmode=require;...").
        QString options;

        // For log lines: never the password.
        QString describe() const;
    };

    // "postgresql://user[:password]@host[:port]/database[?host=/socket/dir&sslmode=...]".
    static std::optional<Location> postgresLocation(const QString& url, QString* error);
    static Location sqliteLocation(const QString& directory);

    explicit Store(const Location& location);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    Dialect dialect() const { return m_location.dialect; }
    const Location& location() const { return m_location; }

    // Connects and brings the schema up to date; false with the reason.
    bool open(QString* error);
    // This thread's connection, opened on first use.
    QSqlDatabase db();
    // Closes this thread's connection; worker threads call it before they end.
    void releaseThreadConnection();

    // Runs `work` in one transaction and commits when it returns true; a
    // failed statement or a false result rolls everything back. Writes hold
    // the database's write lock (SQLite) for the whole transaction.
    bool write(const std::function<bool(QSqlDatabase&)>& work);
    // A read-only transaction: every statement sees one snapshot.
    bool read(const std::function<bool(QSqlDatabase&)>& work);
    // A consistent copy of the SQLite database in `file` (which must not
    // exist yet), taken while the server may be writing; PostgreSQL is copied
    // with its own tools. False with the reason.
    bool backupTo(const QString& file, QString* error);
    // Appended to a SELECT in a write: on PostgreSQL it locks the rows read
    // (of the table `alias` names in a join) until the commit, so others
    // wait; SQLite has only one writer at a time anyway.
    QString lockRow(const QString& alias = {}) const;

private:
    bool configure(QSqlDatabase& db, QString* error);
    bool run(const std::function<bool(QSqlDatabase&)>& work, const char* begin);
    QString connectionName() const;

    Location m_location;
    QString m_prefix;
    // One writer at a time in this process: waiting on the mutex is quicker
    // than SQLite's busy loop, which sleeps up to 100 ms between tries.
    std::mutex m_sqliteWriter;
};
