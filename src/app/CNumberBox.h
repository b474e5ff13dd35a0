// A coin or level box: the box picture with the number label it was built with. The box keeps
// hold of its own label, so an update finds it even when other children share the label's tag
// (a coin burst is tag 0 too).
#pragma once

#include <memory>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

class CNumberBox : public eng::Sprite {
public:
    void setNumberLabel(const std::shared_ptr<eng::Label>& label) { m_label = label; }
    // The label while it is still this box's child, else null.
    eng::Label* numberLabel() const {
        std::shared_ptr<eng::Label> label = m_label.lock();
        return label && label->parent() == this ? label.get() : nullptr;
    }

private:
    std::weak_ptr<eng::Label> m_label;
};
