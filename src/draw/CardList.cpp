#include "draw/CardList.h"

#include <algorithm>
#include <memory>

#include "engine/scene/Layer.h"
#include "engine/scene/ScrollView.h"

eng::ScrollView* CardList::make(eng::Node* parent, const std::vector<QuizCard::Content>& cards,
                                eng::Vec2 corner, eng::Size viewSize, int tag) {
    std::shared_ptr<eng::ScrollView> view = eng::ScrollView::create(viewSize);
    if (!view) return nullptr;
    view->setPosition(corner);
    view->setBounceEnabled(false);
    view->setScrollBarEnabled(true);
    std::shared_ptr<eng::Layer> content = eng::Layer::create();
    view->innerContainer()->addChild(content);
    const float height =
        std::max(viewSize.height, kStep * static_cast<float>(cards.size()) + 10.0f);
    const float x = viewSize.width / 2.0f;
    for (size_t i = 0; i < cards.size(); ++i) {
        const float y = height - 5.0f - QuizCard::kHeight / 2.0f - kStep * static_cast<float>(i);
        QuizCard::make(content.get(), cards[i], x, y);
    }
    view->setInnerContainerSize({viewSize.width, height});
    view->setInnerContainerPosition({0, viewSize.height - height});  // the first card in view
    eng::ScrollView* made = view.get();
    parent->addChild(view, 0, tag);
    return made;
}

void CardList::scrollByCards(eng::ScrollView* view, int cards) {
    if (!view) return;
    const eng::Vec2 at = view->innerContainerPosition();
    view->setInnerContainerPosition({at.x, at.y + kStep * static_cast<float>(cards)});
}
