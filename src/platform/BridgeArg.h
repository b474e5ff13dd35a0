// One argument of a static host call: its native-interface type letter and its value. A plain
// record shared by the bridge implementations; it knows nothing of any runtime.
#pragma once

#include <cstdint>

struct BridgeArg {
    char type;      // 'I' 32-bit int, 'J' 64-bit int, 'Z' boolean
    int64_t value;  // the int, the long, or 0/1

    static BridgeArg Int(int32_t v) { return {'I', v}; }
    static BridgeArg Long(int64_t v) { return {'J', v}; }
    static BridgeArg Bool(bool v) { return {'Z', v ? 1 : 0}; }
};
