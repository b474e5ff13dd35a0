#include "FakeBridge.h"

namespace {

class FakeMethod : public StaticMethod {
public:
    FakeMethod(FakeBridge& bridge, FakeCall call) : m_bridge(bridge), m_call(std::move(call)) {}
    void callVoid(const std::vector<BridgeArg>& args) override { record(args); }
    int32_t callInt(const std::vector<BridgeArg>& args) override {
        record(args);
        return m_bridge.intAnswers[m_call.method];
    }
    bool callBool(const std::vector<BridgeArg>& args) override {
        record(args);
        return m_bridge.boolAnswers[m_call.method];
    }

private:
    void record(const std::vector<BridgeArg>& args) {
        m_call.args = args;
        m_bridge.calls.push_back(m_call);
    }
    FakeBridge& m_bridge;
    FakeCall m_call;
};

}  // namespace

std::unique_ptr<StaticMethod> FakeBridge::resolve(const char* cls, const char* method,
                                                  const char* sig) {
    if (std::string(cls) != "com/zorvlib/assist/G") return nullptr;
    if (!m_methods.count(std::string(method) + sig)) return nullptr;
    return std::make_unique<FakeMethod>(*this, FakeCall{cls, method, sig, {}});
}
