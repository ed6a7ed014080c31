#pragma once

/// The `tmp` of BRAY.
enum RayKind : int {
    RayPassing, ///< fades within half a second
    RayHeld,    ///< a lasting point where two rays met
    RayErasing,
};
