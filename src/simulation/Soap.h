#pragma once

// The bits of a SOAP particle's `ctype`. Particles of film form chains, and a closed chain is a bubble.
constexpr int SOAP_FILM = 0x1;
constexpr int SOAP_NEXT = 0x2;     ///< `tmp` is the slot of the next particle in the chain
constexpr int SOAP_PREVIOUS = 0x4; ///< `tmp2` is the slot of the previous one
constexpr int SOAP_LINKS = SOAP_NEXT | SOAP_PREVIOUS;
