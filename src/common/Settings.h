#pragma once

#include <string>

/// What this build calls itself, and where it looks for its services.
namespace settings {

constexpr int MajorVersion = 88;
constexpr int MinorVersion = 2;
constexpr int BuildNumber = 272;
constexpr const char* ReleaseType = "R";
constexpr const char* Platform = "LIN64";
constexpr const char* BuildFlags = "SSE2";

/// The project's web site: the download page and the discussion threads that signs link to.
constexpr const char* WebHost = "quorva.example";
constexpr const char* ChatChannel = "irc.quorva.example #quorva";
constexpr const char* RegistrationAddress = "http://quorva.example/Register.html";

constexpr const char* DefaultApiHost = "127.0.0.1:8612";

/// Host and port of the save server: the environment variable QUORVA_API_HOST, or else the default.
std::string ApiHost();

} // namespace settings
