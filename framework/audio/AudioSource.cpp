/*
 * Defines the interface's virtual destructor out of line, with default behaviour.
 */
#include "framework/audio/AudioSource.h"

AudioSource::~AudioSource() = default;
