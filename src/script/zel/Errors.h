#pragma once

#include <stdexcept>
#include <string>

namespace zel {

/// The base of all that can be wrong with a program's source or image.
class ProgramException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InvalidProgramException : public ProgramException {
public:
    InvalidProgramException() : ProgramException("Invalid program") {}
};

/// The image names an element or a particle property that does not exist.
class UnresolvedValueException : public ProgramException {
public:
    explicit UnresolvedValueException(const std::string& name) : ProgramException("Unresolved value: " + name) {}
};

namespace compiler {

class ParserExpectException : public ProgramException {
public:
    ParserExpectException(std::string_view expected, const std::string& found)
        : ProgramException("Expecting " + std::string(expected) + " got " + found)
    {}
};

class VariableNotFoundException : public ProgramException {
public:
    explicit VariableNotFoundException(const std::string& name)
        : ProgramException("Could not find the variable \"" + name + "\" in the current scope")
    {}
};

class SymbolNotFoundException : public ProgramException {
public:
    explicit SymbolNotFoundException(const std::string& name)
        : ProgramException("Could not find the symbol \"" + name + "\".")
    {}
};

} // namespace compiler
} // namespace zel
