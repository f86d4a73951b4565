#pragma once
#include <QByteArray>
#include <QString>

// Salted SHA-256 in the stored form "<32 hex salt>:<64 hex digest>" (lower case),
// digest = SHA-256(salt bytes + UTF-8 text). Widget-free so the lock logic is testable.
class PasswordHash
{
public:
    PasswordHash() = delete;

    // A fresh 16-byte salt from the system's secure random source.
    static QString make(const QString& text);
    static QString make(const QString& text, const QByteArray& salt);
    static bool isWellFormed(const QString& stored);
    // False for anything not in the stored form; digests compared in constant time.
    static bool matches(const QString& stored, const QString& text);
    // Every byte compared, no early exit.
    static bool constantTimeEquals(const QByteArray& a, const QByteArray& b);
};
