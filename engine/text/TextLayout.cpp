#include "engine/text/TextLayout.h"

#include <cmath>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace eng {

namespace {

std::string trimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Words with their trailing spaces: "ab  cd" -> "ab  ", "cd".
std::vector<std::string> words(const std::string& paragraph) {
    std::vector<std::string> out;
    std::string current;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        if (paragraph[i] != ' ' && !current.empty() && current.back() == ' ') {
            out.push_back(current);
            current.clear();
        }
        current += paragraph[i];
    }
    if (!current.empty()) out.push_back(current);
    return out;
}

}  // namespace

std::string TextLayout::sanitize(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t len = utf8::sequenceLength(text, i);
        if (len == 0) {
            ++i;  // drop the byte that starts no character
            continue;
        }
        if (!(len == 1 && text[i] == '\r') && !(len == 1 && text[i] == '\0')) {
            out.append(text, i, len);
        }
        i += len;
    }
    return out;
}

size_t TextLayout::charLength(const std::string& s, size_t i) {
    size_t len = utf8::sequenceLength(s, i);
    return len == 0 ? 1 : len;
}

TextLines TextLayout::layout(Font& font, const std::string& rawText, float wrapWidth,
                             float lineHeight) {
    TextLines result;
    result.fontHeight = font.height();
    result.lineHeight =
        lineHeight > 0 ? static_cast<int>(std::lround(lineHeight)) : font.lineSkip();
    std::string text = sanitize(rawText);
    int limit = wrapWidth > 0 ? static_cast<int>(std::floor(wrapWidth)) : 0;

    auto push = [&](const std::string& line) {
        std::string l = trimRight(line);
        int w = l.empty() ? 0 : font.measure(l);
        result.lines.push_back(l);
        result.widths.push_back(w);
        if (w > result.maxWidth) result.maxWidth = w;
    };

    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string paragraph = text.substr(start, nl == std::string::npos ? nl : nl - start);
        if (limit <= 0) {
            push(paragraph);
        } else {
            std::string line;
            for (const std::string& word : words(paragraph)) {
                if (font.measure(trimRight(line + word)) <= limit) {
                    line += word;
                    continue;
                }
                if (!trimRight(line).empty()) {
                    push(line);
                    line.clear();
                }
                // The word alone: break it between characters where it is too wide.
                for (size_t i = 0; i < word.size();) {
                    size_t len = charLength(word, i);
                    std::string next = line + word.substr(i, len);
                    if (!trimRight(line).empty() && font.measure(trimRight(next)) > limit) {
                        push(line);
                        line = word.substr(i, len);
                    } else {
                        line = next;
                    }
                    i += len;
                }
            }
            push(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return result;
}

}  // namespace eng
