#pragma once
// The program exports AutoMeasurement to outside callers (the executable is linked with
// exported symbols); default visibility keeps it there even under -fvisibility=hidden.
#if defined(_WIN32)
#define CORVANE_AUTOMEASUREMENT_EXPORT __declspec(dllexport)
#else
#define CORVANE_AUTOMEASUREMENT_EXPORT __attribute__((visibility("default")))
#endif
