#pragma once

// Registers the compiled-in pictures and sounds the main program uses; safe to call
// more than once.
void initAppResources();
