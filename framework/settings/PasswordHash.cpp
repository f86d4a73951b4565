/*
 * Makes and checks salted password digests. Both make() and matches() go through digest(), so the
 * salt and text are hashed in the same order when storing and when checking.
 */
#include "framework/settings/PasswordHash.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {
constexpr int SaltBytes = 16;

QByteArray digest(const QByteArray& salt, const QString& text)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(salt);
    h.addData(text.toUtf8());
    return h.result();
}
}

QString PasswordHash::make(const QString& text)
{
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    // Fills the 16 bytes as four 32-bit numbers, so SaltBytes must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltBytes / 4);
    return make(text, salt);
}

// The salt must be 16 bytes long; with another length matches() rejects the result.
QString PasswordHash::make(const QString& text, const QByteArray& salt)
{
    return QString::fromLatin1(salt.toHex()) + QLatin1Char(':') + QString::fromLatin1(digest(salt, text).toHex());
}

bool PasswordHash::isWellFormed(const QString& stored)
{
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{32}:[0-9a-f]{64}$"));
    return form.match(stored).hasMatch();
}

bool PasswordHash::matches(const QString& stored, const QString& text)
{
    if (!isWellFormed(stored))
        return false;
    // Characters 0 to 31 are the salt, 32 is the colon, and the digest starts at 33.
    const QByteArray salt = QByteArray::fromHex(stored.left(32).toLatin1());
    const QByteArray expected = QByteArray::fromHex(stored.mid(33).toLatin1());
    return constantTimeEquals(digest(salt, text), expected);
}

bool PasswordHash::constantTimeEquals(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    // One differing bit stays set in 'diff': 0x12 against 0x13 leaves 1, whatever follows.
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
