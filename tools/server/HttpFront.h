#pragma once

#include "server/Service.h"

#include <functional>

namespace server {

constexpr const char* LoopbackAddress = "127.0.0.1";

/// Puts the service on a loopback port (0 for any that is free), tells `onListening` which, and serves for good.
/// Throws when the port cannot be had.
[[noreturn]] void ServeHttp(Service& service, int port, const std::function<void(int port)>& onListening);

} // namespace server
