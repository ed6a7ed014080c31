#include "server/HttpFront.h"

#include <httplib.h>

namespace server {
namespace {

constexpr std::size_t MaxUploadSize = 32 << 20;

class Listener : public httplib::Server {
public:
    /// The port it got.
    int Bind(int port)
    {
        // The library's default would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        const int bound = port == 0                             ? bind_to_any_port(LoopbackAddress)
                          : bind_to_port(LoopbackAddress, port) ? port
                                                                : -1;
        // The library's backlog of five is less than one screen of thumbnails asks for at once.
        if (bound < 0 || ::listen(svr_sock_, SOMAXCONN) != 0)
            throw std::runtime_error("cannot listen on port " + std::to_string(port));
        return bound;
    }
};

Question ToQuestion(const httplib::Request& request)
{
    Question question{request.method,
                      request.path,
                      {request.params.begin(), request.params.end()},
                      request.get_header_value("X-Auth-User-Id"),
                      request.get_header_value("X-Auth-Session-Key")};
    for (const auto& [name, part] : request.files)
        question.fields[name] = part.content;
    return question;
}

} // namespace

void ServeHttp(Service& service, int port, const std::function<void(int port)>& onListening)
{
    const auto handle = [&](const httplib::Request& request, httplib::Response& response) {
        const Answer answer = service.Ask(ToQuestion(request));
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
    };

    Listener listener;
    listener.Get(".*", handle).Post(".*", handle).set_payload_max_length(MaxUploadSize).set_tcp_nodelay(true);
    onListening(listener.Bind(port));
    listener.listen_after_bind();
    throw std::runtime_error("cannot accept connections");
}

} // namespace server

/// The thread sanitizer asks for this. It cannot see how the HTTP library, which is built without it, guards its
/// static tables, and would fail a server whose first two requests come at once.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libcpp-httplib.so\n";
}
