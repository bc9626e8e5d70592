#pragma once
// Keeps one running copy of the program per user: an advisory lock on a file in the runtime
// folder.  The system lets go of it when the copy holding it ends, however it ends, so a
// crashed copy never keeps the next one out and there is no stale lock to judge.

#include <QString>

class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    static QString defaultLockPath();
    // False when another copy holds the lock; true when this one now holds it, or when no
    // lock file can be made at all.
    bool acquire();

private:
    QString m_path;
    int m_fd = -1;
};
