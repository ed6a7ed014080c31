#pragma once

constexpr int HttpContinue = 100;
constexpr int HttpOkay = 200;

// The client's own codes, for requests that got no proper answer.
constexpr int HttpInternalError = 600;
constexpr int HttpUnsupportedProtocol = 601;
constexpr int HttpServerNotFound = 602;
constexpr int HttpMalformedResponse = 603;
constexpr int HttpNetworkNotAvailable = 604;
constexpr int HttpTimedOut = 605;

/// The name of a status, as shown to the user.
const char* HttpStatusText(int status);
