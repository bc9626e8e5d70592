#pragma once
// Keeps one running copy of the program per user: a lock file in the runtime folder,
// which a crashed copy does not keep locked (stale locks are taken over).

#include <QLockFile>
#include <memory>

class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath);
    static QString defaultLockPath();
    // True when this process now holds the lock.
    bool acquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};
