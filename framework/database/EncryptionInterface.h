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

    // Both may work in place (in == out), read and write exactly length bytes and return
    // length. A partial last block is taken zero-padded and only its first bytes are kept, so
    // data meant to be deciphered again is padded to whole 8-byte blocks by the caller.
    virtual unsigned int encrypt(const unsigned char* in, unsigned int length, unsigned char* out) = 0;
    virtual unsigned int decrypt(const unsigned char* in, unsigned int length, unsigned char* out) = 0;

protected:
    unsigned char key[KeySize];
};
