// A runtime bridge for tests: it resolves only the methods it was told about, records every
// call with its arguments, and answers int and boolean calls with set values.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/RuntimeBridge.h"

struct FakeCall {
    std::string cls, method, sig;
    std::vector<BridgeArg> args;
};

class FakeBridge : public RuntimeBridge {
public:
    void provide(const std::string& method, const std::string& sig) {
        m_methods.insert(method + sig);
    }
    std::unique_ptr<StaticMethod> resolve(const char* cls, const char* method,
                                          const char* sig) override;

    std::vector<FakeCall> calls;
    std::map<std::string, int32_t> intAnswers;  // by method name
    std::map<std::string, bool> boolAnswers;

private:
    std::set<std::string> m_methods;
};
