#include "framework/database/EncryptionInterface.h"

EncryptionInterface::EncryptionInterface()
{
    for (std::size_t i = 0; i < KeySize; ++i)
        key[i] = 0;
}

EncryptionInterface::~EncryptionInterface()
{
    // Through a volatile pointer so the compiler cannot drop the stores to a dying object.
    volatile unsigned char* p = key;
    for (std::size_t i = 0; i < KeySize; ++i)
        p[i] = 0;
}
