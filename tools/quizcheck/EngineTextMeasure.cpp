// Quiz text measuring through the engine.
#include "quizcheck/EngineTextMeasure.h"

#include "engine/text/TextMetrics.h"

namespace {
const char* const kProbe = "가";  // one line of the script the quizzes are written in
}

bool EngineTextMeasure::usable() const {
    return eng::TextMetrics::measure(m_fontPath, 24.0f, kProbe, eng::Size{0, 0}).ok;
}

float EngineTextMeasure::lineWidth(const std::string& text, int fontSize) const {
    return eng::TextMetrics::measure(m_fontPath, static_cast<float>(fontSize), text,
                                     eng::Size{0, 0})
        .size.width;
}

int EngineTextMeasure::wrappedLines(const std::string& text, int fontSize, float width) const {
    return eng::TextMetrics::measure(m_fontPath, static_cast<float>(fontSize), text,
                                     eng::Size{width, 0})
        .lines;
}

float EngineTextMeasure::lineHeight(int fontSize) const {
    return eng::TextMetrics::measure(m_fontPath, static_cast<float>(fontSize), kProbe,
                                     eng::Size{0, 0})
        .size.height;
}
