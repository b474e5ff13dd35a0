#include "draw/CardList.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kMargin = 5;  // above the first card and below the last
// Cards are built this many view heights beyond the window on each side, so a fling never
// shows a gap, and let go twice as far out, so a card scrolled to and fro is not rebuilt.
constexpr float kBuildReach = 1.5f;
constexpr float kKeepReach = 3.0f;

}  // namespace

eng::ScrollView* CardList::make(eng::Node* parent, const std::vector<QuizCard::Content>& cards,
                                eng::Vec2 corner, eng::Size viewSize, int tag) {
    std::shared_ptr<eng::ScrollView> view = eng::ScrollView::create(viewSize);
    if (!view) return nullptr;
    view->setPosition(corner);
    view->setBounceEnabled(false);
    view->setScrollBarEnabled(true);
    const float height =
        std::max(viewSize.height, kStep * static_cast<float>(cards.size()) + 2 * kMargin);
    view->setInnerContainerSize({viewSize.width, height});
    view->setInnerContainerPosition({0, viewSize.height - height});  // the first card in view
    auto list = std::make_shared<CardList>(cards, view.get(), height);
    view->innerContainer()->addChild(list);
    list->buildAroundWindow();  // the first frame already shows its cards
    eng::ScrollView* made = view.get();
    parent->addChild(view, 0, tag);
    return made;
}

void CardList::scrollByCards(eng::ScrollView* view, int cards) {
    if (!view) return;
    const eng::Vec2 at = view->innerContainerPosition();
    view->setInnerContainerPosition({at.x, at.y + kStep * static_cast<float>(cards)});
}

CardList::CardList(std::vector<QuizCard::Content> cards, eng::ScrollView* view, float height)
    : m_cards(std::move(cards)), m_built(m_cards.size(), nullptr), m_view(view), m_height(height) {}

void CardList::onEnter() {
    eng::Layer::onEnter();
    scheduleUpdate();
}

void CardList::update(float) {
    buildAroundWindow();
}

int CardList::builtCount() const {
    return static_cast<int>(std::count_if(m_built.begin(), m_built.end(),
                                          [](const eng::Node* n) { return n != nullptr; }));
}

float CardList::cardCentreY(size_t index) const {
    return m_height - kMargin - QuizCard::kHeight / 2.0f - kStep * static_cast<float>(index);
}

void CardList::buildAroundWindow() {
    // The window in the list's own points: the inner container sits at a negative y while
    // the list is scrolled down from its top.
    const float viewHeight = m_view->viewSize().height;
    const float windowBottom = -m_view->innerContainerPosition().y;
    const float windowTop = windowBottom + viewHeight;
    const float x = m_view->viewSize().width / 2.0f;
    for (size_t i = 0; i < m_cards.size(); ++i) {
        const float centre = cardCentreY(i);
        const float distance = std::max({0.0f, windowBottom - (centre + QuizCard::kHeight / 2.0f),
                                         (centre - QuizCard::kHeight / 2.0f) - windowTop});
        if (!m_built[i] && distance <= kBuildReach * viewHeight) {
            m_built[i] = QuizCard::make(this, m_cards[i], x, centre);
        } else if (m_built[i] && distance > kKeepReach * viewHeight) {
            m_built[i]->removeFromParent();
            m_built[i] = nullptr;
        }
    }
}
