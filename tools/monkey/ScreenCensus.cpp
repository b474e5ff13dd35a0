#include "ScreenCensus.h"

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <typeinfo>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "layers/CLayerBook.h"
#include "layers/CLayerPopMenu.h"
#include "layers/CLayerPractice.h"
#include "layers/CLayerResultFail.h"
#include "layers/CLayerResultWin.h"
#include "layers/CLayerReview.h"
#include "layers/CLayerShop.h"
#include "layers/CZorvLayer.h"
#include "play/CSceneGame.h"
#include "scenes/CSceneAD.h"
#include "scenes/CSceneIntro.h"
#include "scenes/CSceneMain.h"
#include "scenes/CSceneNotebook.h"
#include "scenes/CSceneOption.h"
#include "scenes/CSceneRecord.h"
#include "scenes/CSceneSkin.h"

namespace {

struct Kind {
    const char* name;
    std::function<bool(const CZorvLayer*)> is;
};

template <class T>
Kind kind(const char* name) {
    return {name, [](const CZorvLayer* layer) { return dynamic_cast<const T*>(layer) != nullptr; }};
}

// Every screen class of the game, scenes first.
const std::vector<Kind>& sceneKinds() {
    static const std::vector<Kind> kinds = {
        kind<CSceneIntro>("intro"),       kind<CSceneMain>("main menu"),
        kind<CSceneSkin>("characters"),   kind<CSceneRecord>("records"),
        kind<CSceneNotebook>("notebook"), kind<CSceneOption>("options"),
        kind<CSceneGame>("game"),         kind<CSceneAD>("advertisement"),
    };
    return kinds;
}

const std::vector<Kind>& layerKinds() {
    static const std::vector<Kind> kinds = {
        kind<CLayerPopMenu>("popup"),          kind<CLayerShop>("coin shop"),
        kind<CLayerBook>("character book"),    kind<CLayerResultWin>("win result"),
        kind<CLayerResultFail>("fail result"), kind<CLayerPractice>("practice"),
        kind<CLayerReview>("game review"),
    };
    return kinds;
}

// The popup kinds, named as the player meets them.
const char* const kPopupNames[] = {
    "quit",       "welcome",         "new characters", "level characters", "level place",
    "review ask", "review store",    "review thanks",  "event share",      "event reward",
    "no coins",   "start character", "pause",
};

static_assert(std::size(kPopupNames) == CLayerPopMenu::KIND_COUNT, "a name for every popup kind");

std::string className(const CZorvLayer* layer) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*layer).name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : typeid(*layer).name();
    std::free(name);
    return text;
}

std::vector<ScreenCensus::Seen> named(const std::vector<Kind>& kinds) {
    std::vector<ScreenCensus::Seen> seen;
    for (const Kind& k : kinds) seen.push_back({k.name, 0});
    return seen;
}

// False when the layer is of no kind the list knows.
bool countKind(const std::vector<Kind>& kinds, std::vector<ScreenCensus::Seen>& seen,
               const CZorvLayer* layer) {
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i].is(layer)) {
            ++seen[i].frames;
            return true;
        }
    }
    return false;
}

std::string line(const char* title, const std::vector<ScreenCensus::Seen>& seen) {
    int reached = 0;
    std::string names;
    for (const ScreenCensus::Seen& s : seen) {
        if (s.frames == 0) continue;
        ++reached;
        names += (names.empty() ? "" : ", ") + s.name + " " + std::to_string(s.frames);
    }
    return std::string(title) + " " + std::to_string(reached) + "/" + std::to_string(seen.size()) +
           ": " + names + "\n";
}

}  // namespace

ScreenCensus::ScreenCensus() : m_scenes(named(sceneKinds())), m_layers(named(layerKinds())) {
    for (const char* name : kPopupNames) m_popupKinds.push_back({name, 0});
}

void ScreenCensus::count() {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) return;
    if (const auto* main = dynamic_cast<const CZorvLayer*>(scene->childByName("mainlayer"))) {
        if (!countKind(sceneKinds(), m_scenes, main)) ++m_others[className(main)];
    }
    scene->forEachInDrawOrder([this](eng::Node* node) {
        const auto* layer = dynamic_cast<const CZorvLayer*>(node);
        if (!layer || layer->name() == "mainlayer") return;
        if (!countKind(layerKinds(), m_layers, layer)) ++m_others[className(layer)];
        if (const auto* popup = dynamic_cast<const CLayerPopMenu*>(layer)) {
            const int k = popup->kind();
            if (k >= 0 && k < CLayerPopMenu::KIND_COUNT)
                ++m_popupKinds[static_cast<size_t>(k)].frames;
        }
    });
}

std::string ScreenCensus::sceneName() {
    eng::Scene* scene = eng::Director::instance().runningScene();
    const auto* main =
        scene ? dynamic_cast<const CZorvLayer*>(scene->childByName("mainlayer")) : nullptr;
    if (main)
        for (const Kind& k : sceneKinds())
            if (k.is(main)) return k.name;
    return "";
}

std::vector<std::string> ScreenCensus::missing() const {
    std::vector<std::string> names;
    for (const auto* list : {&m_scenes, &m_layers, &m_popupKinds})
        for (const Seen& s : *list)
            if (s.frames == 0) names.push_back(s.name);
    return names;
}

std::string ScreenCensus::report() const {
    std::string text =
        line("scenes", m_scenes) + line("layers", m_layers) + line("popup kinds", m_popupKinds);
    if (!m_others.empty()) {
        text += "screens the census has no name for:";
        for (const auto& [name, frames] : m_others)
            text += " " + name + " " + std::to_string(frames);
        text += "\n";
    }
    return text;
}
