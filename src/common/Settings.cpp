#include "common/Settings.h"

#include <cstdlib>

std::string settings::ApiHost()
{
    const char* host = std::getenv("QUORVA_API_HOST");
    return host && *host ? host : DefaultApiHost;
}
