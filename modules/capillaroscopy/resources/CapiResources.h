#pragma once

// Registers the module's compiled-in pictures and forms (":/Corvane/images/capillaroscopy/...");
// a static library's registration is otherwise dropped by the linker. Safe to call often.
void initCapillaroscopyResources();
