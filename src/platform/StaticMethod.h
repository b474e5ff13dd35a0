// A static host method resolved by a RuntimeBridge, ready to be called with its arguments.
// Destroying it releases whatever the runtime handed out for the lookup (a class reference).
// It is used for one call on the thread that resolved it and is not kept.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/BridgeArg.h"

class StaticMethod {
public:
    virtual ~StaticMethod() = default;
    virtual void callVoid(const std::vector<BridgeArg>& args) = 0;
    virtual int32_t callInt(const std::vector<BridgeArg>& args) = 0;
    virtual bool callBool(const std::vector<BridgeArg>& args) = 0;
};
