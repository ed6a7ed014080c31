#pragma once

// The `life` of exotic matter.
constexpr int ExoticCalm = 1000;    ///< when new, and after an electron; anything above is excited
constexpr int ExoticExcited = 1500; ///< after a neutron
