/*
 * Closes a file descriptor when its owner is destroyed. Ownership can be moved but not copied, and
 * the source of a move is left with none, so a number is not closed twice.
 */
#pragma once

#include <unistd.h>
#include <utility>

/// Owns a file descriptor, or none when the number is negative.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}

    // The argument leaves with the old number, and its destructor closes it.
    Descriptor& operator=(Descriptor other) noexcept
    {
        std::swap(number, other.number);
        return *this;
    }

    ~Descriptor()
    {
        if (number >= 0)
            close(number);
    }

    int Get() const { return number; }
    explicit operator bool() const { return number >= 0; }

private:
    int number = -1;
};
