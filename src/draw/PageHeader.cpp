#include "draw/PageHeader.h"

#include "draw/SelectMenu.h"
#include "engine/scene/Sprite.h"

eng::Sprite* PageHeader::make(eng::Node* page, TexturePtr sheet, S_SELECT_MENU_TABLE& table) {
    CDraw* draw = CDraw::GetInstance();
    draw->createSpriteWithTexture(page, sheet, kTitleRect, kTitleAt, ALIGN_CENTER);
    eng::Sprite* back =
        draw->createSpriteWithTexture(page, sheet, kBackRect, kBackAt, ALIGN_CENTER);
    table.add(back, kBackLeft, kBackRight, kBackBottom, kBackTop);
    return back;
}
