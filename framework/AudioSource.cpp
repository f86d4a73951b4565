/*
 * Defines the destructor out of line, adding nothing to the default.
 */
#include "AudioSource.h"

AudioSource::~AudioSource() = default;
