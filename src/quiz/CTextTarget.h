// Something that shows a text the quiz state hands it: the question and the two answer labels of
// the play node implement it, and tests implement it with a plain string. The quiz state only
// ever sets whole texts through it; it never reads anything back.
#pragma once

#include <string>

class CTextTarget {
public:
    virtual ~CTextTarget() = default;
    virtual void setTargetText(const std::string& text) = 0;
};
