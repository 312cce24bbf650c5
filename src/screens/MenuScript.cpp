#include "screens/MenuScript.hpp"

#include <stdexcept>

#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "model/Session.hpp"

namespace zorva {

namespace {
constexpr const char* kOpenParameter = "isOpen";
constexpr const char* kOpenState = "Open";
}  // namespace

void MenuScript::OnLoad() {
    animator = Ref<Animator>(object().Get<Animator>());
    canvasGroup = Ref<PanelGroup>(object().Get<PanelGroup>());
}

void MenuScript::OnStart() {
    // A save that cannot be read leaves the progress in memory as it is; the panel must
    // still open and take touches, so the failure is told here and goes no further.
    try {
        Session::Of(engine()).Record().Load();
    } catch (const std::exception& e) {
        engine().LogOnce("the menu keeps the progress it has: " + std::string(e.what()));
    }
}

void MenuScript::OnFrame() {
    bool open = Animation().CurrentStateName() == kOpenState;
    Group().interactable = open;
    Group().catchesTouches = open;
}

bool MenuScript::isOpen() { return Animation().GetBool(kOpenParameter); }

void MenuScript::SetOpen(bool open) { Animation().SetBool(kOpenParameter, open); }

Animator& MenuScript::Animation() {
    // A panel laid out hidden loads only when shown, but the manager may open it before that.
    if (!animator) animator = Ref<Animator>(object().Get<Animator>());
    if (!animator) throw std::runtime_error("the menu panel has no Animator");
    return *animator;
}

PanelGroup& MenuScript::Group() {
    if (!canvasGroup) canvasGroup = Ref<PanelGroup>(object().Get<PanelGroup>());
    if (!canvasGroup) throw std::runtime_error("the menu panel has no PanelGroup");
    return *canvasGroup;
}

void MenuScript::Bind(ClassBuilder<MenuScript>& b) { b.Needs<Animator>().Needs<PanelGroup>(); }

}  // namespace zorva
