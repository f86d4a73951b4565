#pragma once

// The follow-up state of a finger in an examination, as stored in table `flags`.
namespace FingerFlag {
constexpr int Taken = 0;      // pictures taken (green)
constexpr int FollowUp = 1;   // to follow up in the next examination (blue)
constexpr int Remove = 2;     // written by older versions only (black)
constexpr int Carried = 4;    // followed up from the examination before (cyan)
constexpr int None = 1000;    // no row: no marker
}
