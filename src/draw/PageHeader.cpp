#include "draw/PageHeader.h"

#include "draw/SelectMenu.h"
#include "engine/scene/Sprite.h"

eng::Sprite* PageHeader::make(eng::Node* page, TexturePtr sheet, S_SELECT_MENU_TABLE& table) {
    CDraw::GetInstance()->createSpriteWithTexture(page, sheet, kTitleRect, kTitleAt, ALIGN_CENTER);
    return makeBackButton(page, sheet, kBackRect, table);
}

eng::Sprite* PageHeader::makeBackButton(eng::Node* page, TexturePtr sheet, const eng::Rect& rect,
                                        S_SELECT_MENU_TABLE& table) {
    eng::Sprite* back =
        CDraw::GetInstance()->createSpriteWithTexture(page, sheet, rect, kBackAt, ALIGN_CENTER);
    table.add(back, kBackLeft, kBackRight, kBackBottom, kBackTop);
    return back;
}
