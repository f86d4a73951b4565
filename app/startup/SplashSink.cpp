/*
 * Holds the out-of-line destructor of the splash interface.
 */
#include "app/startup/SplashSink.h"

SplashSink::~SplashSink() = default;
