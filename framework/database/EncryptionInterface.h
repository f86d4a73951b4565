#pragma once
#include <cstddef>

// Block cipher seam for the legacy database files. Holds the key text; the derived
// constructor fills it, and it is wiped when the object goes away.
class EncryptionInterface
{
public:
    static constexpr std::size_t KeySize = 100; // at most 99 key bytes and a zero byte

    EncryptionInterface();
    virtual ~EncryptionInterface();
    EncryptionInterface(const EncryptionInterface&) = delete;
    EncryptionInterface& operator=(const EncryptionInterface&) = delete;

    // Both may work in place (in == out) and read no input byte past length. decrypt writes
    // exactly length bytes and returns length; encrypt writes and returns the length rounded
    // up to 8 (the cipher text of a zero-padded last block), so its output must hold that.
    virtual unsigned int encrypt(const unsigned char* in, unsigned int length, unsigned char* out) = 0;
    virtual unsigned int decrypt(const unsigned char* in, unsigned int length, unsigned char* out) = 0;

protected:
    unsigned char key[KeySize];
};
