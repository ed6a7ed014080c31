#pragma once

#include "script/zel/Token.h"

namespace zel::compiler {

/// Cuts source text into tokens. Words come out in lower case, and element identifiers in upper case.
class Scanner {
public:
    /// The source is borrowed.
    explicit Scanner(std::string_view source) : rest(source) {}

    /// Never fails: what is no token, and the end of the input, are of the kind Invalid.
    Token NextToken();

private:
    void SkipSpaceAndComments();
    Token ScanWord();
    Token ScanNumber();
    Token ScanMacro();
    Token ScanOperator();

    /// As many characters as there are, up to `count`.
    std::string Take(std::size_t count);
    std::string TakeWhile(bool (*belongs)(char));

    std::string_view rest;
};

} // namespace zel::compiler
