#pragma once

// Registers the module's compiled-in pictures (":/Corvane/images/dermatoscopy/...") and the
// capillaroscopy module's, which the body-map window shares; a static library's
// registration is otherwise dropped by the linker. Safe to call often.
void initDermatoscopyResources();
