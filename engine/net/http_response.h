#pragma once
// The outcome of one request, as delivered to its completion callback.
#include <string>

namespace engine {

enum class HttpStatus {
    Success,          // the server answered 2xx
    HttpError,        // the server answered with any other code; its body is kept
    ConnectionError,  // no usable answer: refused, unresolved, timed out, TLS failure, refused request, too large
};

struct HttpResponse {
    HttpStatus status = HttpStatus::ConnectionError;
    long code = 0;      // the HTTP code of the last answer; 0 when none arrived
    std::string body;   // the answer's text for Success and HttpError; empty for ConnectionError
    std::string error;  // empty for Success; otherwise what went wrong, in words

    bool Succeeded() const { return status == HttpStatus::Success; }
};

}  // namespace engine
