#pragma once

#include <map>
#include <string>

namespace server {

/// A request, with the HTTP taken off.
struct Question {
    std::string method;
    std::string path;                          ///< decoded, without the query
    std::map<std::string, std::string> fields; ///< of the query and of the form
    std::string userID, sessionID;             ///< as claimed
};

struct Answer {
    std::string body;
    const char* contentType = "text/plain";
    int status = 200;
};

inline Answer NotFound()
{
    return {"Not Found", "text/plain", 404};
}

} // namespace server
