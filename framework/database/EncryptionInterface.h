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

    // Both may work in place (in == out) and read exactly length bytes. encrypt zero-pads
    // the input to the next multiple of 8, enciphers every block and returns that padded
    // length: the output buffer holds it. decrypt writes exactly length bytes and returns
    // length; a partial last block is deciphered from a zero-padded copy.
    virtual unsigned int encrypt(const unsigned char* in, unsigned int length, unsigned char* out) = 0;
    virtual unsigned int decrypt(const unsigned char* in, unsigned int length, unsigned char* out) = 0;

protected:
    unsigned char key[KeySize];
};
