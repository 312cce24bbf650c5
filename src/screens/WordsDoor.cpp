/*
 * Ends any list in play as the menu loads, then shows the door and places the panel of lists if
 * there are any. The lists go to the placed WordsMenu together with the manager and home panel it
 * needs for going back. Open later asks the same manager to show that panel.
 */
#include "screens/WordsDoor.hpp"

#include "engine/Engine.hpp"
#include "engine/SceneLoader.hpp"
#include "model/Session.hpp"
#include "play/ListPlay.hpp"
#include "screens/WordsCard.hpp"
#include "screens/WordsMenu.hpp"

namespace zorva {

void WordsDoor::OnLoad() {
    // Back on the main menu, the shipped stages are played again until a list is picked.
    ListPlay::End(engine());
    std::vector<ListStageView> lists = ListPlay::Stages(engine());
    if (lists.empty()) return;
    if (!door) {
        engine().LogOnce("WordsDoor on " + object().Path() + ": no way in to show");
        return;
    }
    door->SetShown(true);
    // The face reads the first list here because the lists are moved away into the panel below.
    if (auto* face = door->Get<Picture>())
        face->image = ListCardPicture(lists.front().picture, lists.front().name,
                                      LanguageOf(engine()).alphabet());
    // MoveTree takes an offset, not a destination, hence the subtraction.
    if (room) MoveTree(*room, roomAt - room->position);
    placed_ = Ref<Object>(&PlacePart(engine(), panel, object(), panelAt, [&](Object& part) {
        if (auto* words = part.Get<WordsMenu>()) {
            words->SetLists(std::move(lists));
            words->manager = manager;
            words->home = home;
        }
    }));
}

WordsMenu* WordsDoor::menu() const { return placed_ ? placed_->Get<WordsMenu>() : nullptr; }

void WordsDoor::Open() {
    // The manager opens a MenuScript, so the placed object needs one beside its WordsMenu; without
    // it the tap is only logged.
    MenuScript* words = placed_ ? placed_->Get<MenuScript>() : nullptr;
    if (!manager || !words) {
        engine().LogOnce("WordsDoor on " + object().Path() + ": no panel of lists to open");
        return;
    }
    manager->ShowMenu(words);
}

void WordsDoor::Bind(ClassBuilder<WordsDoor>& b) {
    b.Field("door", &WordsDoor::door)
        .Field("room", &WordsDoor::room)
        .Field("roomAt", &WordsDoor::roomAt)
        .Field("manager", &WordsDoor::manager)
        .Field("home", &WordsDoor::home)
        .Field("panel", &WordsDoor::panel)
        .Field("panelAt", &WordsDoor::panelAt)
        .Operation("Open", &WordsDoor::Open);
}

}  // namespace zorva
