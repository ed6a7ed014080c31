#pragma once

#include "client/Lifeline.h"

/// Stands for whoever waits for the broker's results. Keep one as a member beside what the callbacks touch: once it
/// is destroyed, the results of its requests are dropped instead of delivered.
class RequestListener {
public:
    /// Gives up on the requests made so far. Later ones are delivered again.
    void Detach() { lifeline.Cut(); }

private:
    friend class Request;
    Lifeline lifeline;
};
