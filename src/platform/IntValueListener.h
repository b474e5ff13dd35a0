// What the host's integer answers are delivered to: the active scene layer registered as
// "mainlayer" implements it. Only the hand-off code of the host callbacks calls it, on the
// main thread.
#pragma once

#include <cstdint>

class CIntValueListener {
public:
    virtual ~CIntValueListener() = default;
    virtual void onSendIntValue(int32_t value) = 0;
};
