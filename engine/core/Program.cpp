#include "engine/core/Program.h"

namespace eng {

namespace {
Program& program() {
    static Program p;
    return p;
}
}  // namespace

const Program& Program::current() {
    return program();
}

void Program::set(Program p) {
    program() = std::move(p);
}

}  // namespace eng
