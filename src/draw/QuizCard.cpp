#include "draw/QuizCard.h"

#include <memory>

#include "draw/CDraw.h"
#include "draw/NoteArt.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "quiz/ContentTables.h"

namespace {

constexpr float kMarkScale = 0.7f;

// Inside the plate, from its bottom left corner.
constexpr float kTextLeft = 28;
constexpr float kTextWidth = 444;
const eng::Vec2 kHeadingAt{kTextLeft, 200};
const eng::Vec2 kMarkAt{460, 198};
const eng::Vec2 kQuestionCentre{250, 140};
const eng::Size kQuestionBox{kTextWidth, 72};
const eng::Vec2 kAnswersAt{kTextLeft, 88};
const eng::Vec2 kExplanationCentre{250, 42};
const eng::Size kExplanationBox{kTextWidth, 62};
constexpr float kHeadingSize = 18;
constexpr float kQuestionSize = 20;
constexpr float kAnswersSize = 19;
constexpr float kExplanationSize = 17;

// A no-break space: drawn as a space, never a place to wrap.
constexpr const char* kNoBreakSpace = "\xC2\xA0";

const eng::Color4B kInk{43, 35, 64, 255};
const eng::Color4B kMuted{112, 104, 134, 255};
const eng::Color4B kRightColour{30, 104, 220, 255};
const eng::Color4B kWrongColour{214, 58, 66, 255};
const eng::Color4B kLearnedColour{56, 150, 60, 255};

eng::Color4B colourOf(QuizCard::Mark mark) {
    switch (mark) {
        case QuizCard::Mark::Right:
            return kRightColour;
        case QuizCard::Mark::Wrong:
            return kWrongColour;
        case QuizCard::Mark::Learned:
            return kLearnedColour;
        case QuizCard::Mark::None:
            break;
    }
    return kInk;
}

void addBoxText(eng::Node* plate, const std::string& text, float size, eng::Size box,
                eng::Vec2 centre, eng::Color4B colour) {
    auto label = eng::Label::create(text, CDraw::kGameFont, size, box, eng::TextHAlign::Left,
                                    eng::TextVAlign::Center);
    if (!label) return;
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(centre);
    label->setTextColor(colour);
    plate->addChild(label);
}

}  // namespace

std::string QuizCard::explanationText(int32_t quiz) {
    if (quiz < 0 || quiz >= kQuizCount) return "";
    std::string text;
    int depth = 0;
    for (const char* c = QUIZ_EXPLAIN[quiz]; *c; ++c) {
        if (*c == '[') ++depth;
        if (*c == ']' && depth > 0) --depth;
        if (*c == ' ' && depth > 0) {
            text += kNoBreakSpace;
        } else {
            text += *c;
        }
    }
    return text;
}

const eng::Rect& QuizCard::markRect(Mark mark) {
    switch (mark) {
        case Mark::Right:
            return NoteArt::kRightMarkRect;
        case Mark::Learned:
            return NoteArt::kLearnedMarkRect;
        case Mark::Wrong:
        case Mark::None:
            break;
    }
    return NoteArt::kWrongMarkRect;
}

eng::Sprite* QuizCard::make(eng::Node* parent, const Content& content, float x, float y) {
    CDraw* draw = CDraw::GetInstance();
    TexturePtr sheet = NoteArt::sheet();
    eng::Sprite* plate = draw->createSpriteWithTexture(
        parent, sheet, content.highlighted ? NoteArt::kFramedPlateRect : NoteArt::kPlateRect,
        eng::Vec2(x, y), ALIGN_CENTER);
    if (!plate) return nullptr;
    const bool known = content.quiz >= 0 && content.quiz < kQuizCount;
    draw->DrawText(plate, content.heading, kHeadingAt.x, kHeadingAt.y, CDraw::kGameFont,
                   kHeadingSize, kMuted, ALIGN_LEFT | ALIGN_VCENTER);
    if (content.mark != Mark::None) {
        draw->createSpriteWithTexture(plate, sheet, markRect(content.mark), kMarkAt, ALIGN_CENTER,
                                      true, kMarkScale);
    }
    addBoxText(plate, known ? QUIZ_DATA[content.quiz].question : "", kQuestionSize, kQuestionBox,
               kQuestionCentre, kInk);
    draw->DrawText(plate, content.answers, kAnswersAt.x, kAnswersAt.y, CDraw::kGameFont,
                   kAnswersSize, colourOf(content.mark), ALIGN_LEFT | ALIGN_VCENTER);
    addBoxText(plate, known ? explanationText(content.quiz) : "", kExplanationSize, kExplanationBox,
               kExplanationCentre, kMuted);
    return plate;
}
