// One quiz on a plate, as the review after a game and the notebook list it: a heading line with
// a mark at its right, the question, a line about the answers, and the explanation. The plate is
// a fixed size so lists can place cards at a fixed step. Builds nodes only; decides nothing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class QuizCard {
public:
    static constexpr float kWidth = 500;
    static constexpr float kHeight = 230;

    enum class Mark { None, Right, Wrong, Learned };
    struct Content {
        int32_t quiz = 0;
        std::string heading;
        std::string answers;  // the answers line, in the mark's colour
        Mark mark = Mark::None;
        bool highlighted = false;  // the framed plate: the quiz that ended a game
    };

    // The explanation of a quiz as every screen shows it: the line may break before the
    // bracketed answer, never inside it. Empty for a quiz that does not exist.
    static std::string explanationText(int32_t quiz);
    // The picture of a mark (None has none: the wrong mark is given).
    static const eng::Rect& markRect(Mark mark);
    // The card centred at (x, y) in parent; null when the plate cannot be made.
    static eng::Sprite* make(eng::Node* parent, const Content& content, float x, float y);
};
