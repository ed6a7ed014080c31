#pragma once

#include "gui/toolkit/Point.h"

#include <stdexcept>
#include <string>
#include <variant>

/// What a word or a value of the command language is. Only a word can be a Function.
enum class ValueKind { Number, Point, String, Null, Function };

/// An error of the command language. Its text is what the console shows.
class GeneralException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InvalidConversionException : public GeneralException {
public:
    InvalidConversionException(ValueKind from, ValueKind to);
};

/// The value of a word or a command.
class CommandValue {
public:
    /// Null: what an operand is when the line has no word left for it.
    CommandValue() : payload(std::monostate()) {}
    CommandValue(int number) : payload(number) {}
    CommandValue(ui::Point point) : payload(point) {}
    CommandValue(std::string text) : payload(std::move(text)) {}

    ValueKind GetKind() const { return ValueKind(payload.index()); }

    // A number converts to its digits; any other change of kind throws InvalidConversionException.
    int ToNumber() const;
    ui::Point ToPoint() const;
    std::string ToString() const;

private:
    void Require(ValueKind kind) const;

    /// In the order of ValueKind.
    std::variant<int, ui::Point, std::string, std::monostate> payload;
};
