// Measures quiz texts with the engine's own text layout and the game's font, so the layout
// rules wrap text exactly as the game's labels will. Reads the font file only.
#pragma once

#include <string>
#include <utility>

#include "quizset/QuizSetCheck.h"

class EngineTextMeasure : public QuizTextMeasure {
public:
    explicit EngineTextMeasure(std::string fontPath) : m_fontPath(std::move(fontPath)) {}
    // False when the font cannot be opened (then nothing can be measured).
    bool usable() const;

    float lineWidth(const std::string& text, int fontSize) const override;
    int wrappedLines(const std::string& text, int fontSize, float width) const override;
    float lineHeight(int fontSize) const override;

private:
    std::string m_fontPath;
};
