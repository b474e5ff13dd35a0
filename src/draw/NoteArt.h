// The pictures of the notebook's sheet "note.png" (menu art), named once for every screen that
// cuts them: the notebook, the review after a game, practice, and the buttons leading there.
#pragma once

#include "draw/CDraw.h"
#include "engine/core/Geometry.h"

class NoteArt {
public:
    static constexpr const char* kFolder = CDraw::kMenuFolder;
    static constexpr const char* kSheet = "note.png";

    static inline const eng::Rect kNotebookTitleRect{0, 0, 204, 88};
    static inline const eng::Rect kReviewTitleRect{204, 0, 204, 88};
    static inline const eng::Rect kBackRect{408, 0, 88, 88};  // round, for the top left corner
    static inline const eng::Rect kPlateRect{0, 88, 500, 230};
    static inline const eng::Rect kFramedPlateRect{0, 318, 500, 230};
    static inline const eng::Rect kNotebookButtonRect{0, 548, 160, 56};
    static inline const eng::Rect kReviewButtonRect{160, 548, 160, 56};
    static inline const eng::Rect kRightMarkRect{326, 548, 56, 56};
    static inline const eng::Rect kWrongMarkRect{384, 548, 56, 56};
    static inline const eng::Rect kLearnedMarkRect{442, 548, 56, 56};
    static inline const eng::Rect kPracticeButtonRect{0, 612, 240, 84};
    static inline const eng::Rect kNextButtonRect{240, 612, 200, 84};

    static TexturePtr sheet() { return CDraw::GetInstance()->GetTexture(kFolder, kSheet); }
};
