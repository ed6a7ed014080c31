#pragma once

#include <exception>
#include <string>

/// Why some bytes are not a save that can be loaded. The message is fit to show to the user.
class ParseException : public std::exception {
public:
    enum Code : int {
        Corrupt = 1,           ///< damaged, cut short or no save at all
        NewerVersion = 2,      ///< written by a later release
        InvalidDimensions = 3, ///< larger than the field, or with another cell size
        OutOfMemory = 4,
    };

    ParseException(Code code, std::string message) : message(std::move(message)), code(code) {}

    const char* what() const noexcept override { return message.c_str(); }

    std::string message;
    Code code;
};
