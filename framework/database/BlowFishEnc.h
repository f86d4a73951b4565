#pragma once
#include "framework/database/EncryptionInterface.h"
#include "framework/database/StorageProblem.h"

#include <QString>
#include <QtGlobal>

// Blowfish in electronic codebook mode with the legacy files' block layout: each 8-byte
// block is two 32-bit halves stored little-endian (bytes 0-3 left, 4-7 right).
// The key schedule runs once, in the constructor; the tables are read-only afterwards.
class BlowFishEnc : public EncryptionInterface
{
public:
    // key: zero-terminated; only the first 99 bytes are used. An empty key is refused:
    // the object is then not valid and encrypt/decrypt do nothing and return 0.
    explicit BlowFishEnc(const char* key);
    ~BlowFishEnc() override;

    bool isValid() const { return m_valid; }

    // What turning a legacy file into the plain one came to.
    struct Deciphered {
        enum class Outcome {
            Done,
            NotRead,      // the source could not be read (or the key is empty)
            NotWritten    // the target could not be written; problem says why
        };
        Outcome outcome = Outcome::NotRead;
        StorageProblem::Kind problem = StorageProblem::Kind::Unknown;
        explicit operator bool() const { return outcome == Outcome::Done; }
    };

    unsigned int encrypt(const unsigned char* in, unsigned int length, unsigned char* out) override;
    unsigned int decrypt(const unsigned char* in, unsigned int length, unsigned char* out) override;

private:
    quint32 f(quint32 x) const;
    void encipherBlock(quint32& left, quint32& right) const;
    void decipherBlock(quint32& left, quint32& right) const;
    // One 8-byte block in place, in the legacy layout.
    void encipherAt(unsigned char* block) const;
    void decipherAt(unsigned char* block) const;

    quint32* pArray = nullptr;  // 18 words
    quint32* sBoxes = nullptr;  // 4 x 256 words, box 0 first
    bool m_valid = false;
};

// Turns a legacy ".ebb" file back into the plain database file, deciphering in pieces of
// 1024 bytes with one cipher object. Trailing zero bytes are padding only when the result
// is not a whole number of 512-byte pages, and then at most 7 are dropped. A damaged file
// whose length is no multiple of 8 has its partial last block deciphered zero-padded. Writes
// the target only on success. The first form uses the legacy key setting.
[[nodiscard]] BlowFishEnc::Deciphered decipherLegacyFile(const QString& sourcePath, const QString& targetPath);
[[nodiscard]] BlowFishEnc::Deciphered decipherLegacyFile(
    const QString& sourcePath, const QString& targetPath, const QByteArray& key);
