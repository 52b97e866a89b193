#pragma once
// The silent abort: raised when the user confirmed Stop; it ends a command without any message.
#include <exception>

namespace marv {

class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

} // namespace marv
