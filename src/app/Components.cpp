/*
 * Builds the table that ties class names, as text, to the C++ component types behind them.
 * RegisterAll fills a registry owned by its caller, while GameClasses keeps one filled registry of
 * its own and hands out a const reference to it, which the game's start passes to the Engine
 * constructor. The component headers are included because each RegisterComponent call is a
 * template that names a concrete type. The calls share no state but the registry they are given,
 * and they are grouped by the source folder of the class.
 */
#include "app/Components.hpp"

#include "audio/Music.hpp"
#include "audio/MuteScript.hpp"
#include "audio/Narrator.hpp"
#include "engine/Controls.hpp"
#include "model/GameControl.hpp"
#include "play/EndPanelVoice.hpp"
#include "play/GameScript.hpp"
#include "play/GuideVoice.hpp"
#include "play/HintTile.hpp"
#include "play/HistoryRecorder.hpp"
#include "play/LevelControllerScript.hpp"
#include "play/LevelScript.hpp"
#include "play/PlayScript.hpp"
#include "play/SpokenLetterLift.hpp"
#include "play/TimeScript.hpp"
#include "play/TypedLetters.hpp"
#include "play/WordSlots.hpp"
#include "play/WrongTapWobble.hpp"
#include "screens/ChildBadge.hpp"
#include "screens/ChildButton.hpp"
#include "screens/ChildView.hpp"
#include "screens/ChildrenScript.hpp"
#include "screens/CornerScript.hpp"
#include "screens/ExitScript.hpp"
#include "screens/FamilyControl.hpp"
#include "screens/HideScript.hpp"
#include "screens/ISOcheck.hpp"
#include "screens/LanguageView.hpp"
#include "screens/LevelButtonScript.hpp"
#include "screens/LevelControl.hpp"
#include "screens/LevelSelectButtons.hpp"
#include "screens/ListsView.hpp"
#include "screens/LockedLook.hpp"
#include "screens/MenuButtonScript.hpp"
#include "screens/MenuManagerScript.hpp"
#include "screens/MenuScript.hpp"
#include "screens/ModeSign.hpp"
#include "screens/NameKeyboard.hpp"
#include "screens/PanelResize.hpp"
#include "screens/ParentGate.hpp"
#include "screens/PicturePicker.hpp"
#include "screens/PlacementScript.hpp"
#include "screens/ProgressView.hpp"
#include "screens/ResultScript.hpp"
#include "screens/SettingsView.hpp"
#include "screens/SpokenLine.hpp"
#include "screens/TitleScript.hpp"
#include "screens/UnlockMenuScript.hpp"
#include "screens/VoicesView.hpp"
#include "screens/WordsCard.hpp"
#include "screens/WordsDoor.hpp"
#include "screens/WordsMenu.hpp"

namespace zorva {

// Adds its entries to `registry` and clears nothing first, so a caller can put further classes of
// its own into the same registry. Each name is a literal beside the type, not derived from it:
// renaming a C++ class leaves its registered name as it was, and changing the literal changes the
// name that text must use. A new component needs both its header above and a line here.
void RegisterAll(Registry& registry) {
    // engine/
    RegisterComponent<Animator>(registry, "Animator");
    RegisterComponent<AudioPlayer>(registry, "AudioPlayer");
    RegisterComponent<Button>(registry, "Button");
    RegisterComponent<Camera>(registry, "Camera");
    RegisterComponent<GridLayout>(registry, "GridLayout");
    RegisterComponent<LayoutRect>(registry, "LayoutRect");
    RegisterComponent<PanelGroup>(registry, "PanelGroup");
    RegisterComponent<ParticleEffect>(registry, "ParticleEffect");
    RegisterComponent<Picture>(registry, "Picture");
    RegisterComponent<Sprite>(registry, "Sprite");
    RegisterComponent<StartTrigger>(registry, "StartTrigger");
    RegisterComponent<Text>(registry, "Text");
    // model/
    RegisterComponent<GameControl>(registry, "GameControl");
    // play/
    RegisterComponent<GameScript>(registry, "GameScript");
    // A tag is a bare word with no C++ type behind it, so it goes in through AddTag and not
    // through the RegisterComponent template.
    registry.AddTag("Clone");
    RegisterComponent<EndPanelVoice>(registry, "EndPanelVoice");
    RegisterComponent<GuideVoice>(registry, "GuideVoice");
    RegisterComponent<HintTile>(registry, "HintTile");
    RegisterComponent<HistoryRecorder>(registry, "HistoryRecorder");
    RegisterComponent<LevelControllerScript>(registry, "LevelControllerScript");
    RegisterComponent<LevelScript>(registry, "LevelScript");
    RegisterComponent<PlayScript>(registry, "PlayScript");
    RegisterComponent<SpokenLetterLift>(registry, "SpokenLetterLift");
    RegisterComponent<TimeScript>(registry, "TimeScript");
    RegisterComponent<TypedLetters>(registry, "TypedLetters");
    RegisterComponent<WordSlots>(registry, "WordSlots");
    RegisterComponent<WrongTapWobble>(registry, "WrongTapWobble");
    // audio/
    RegisterComponent<Music>(registry, "Music");
    RegisterComponent<MuteScript>(registry, "MuteScript");
    RegisterComponent<Narrator>(registry, "Narrator");
    // screens/
    RegisterComponent<ChildBadge>(registry, "ChildBadge");
    RegisterComponent<ChildButton>(registry, "ChildButton");
    RegisterComponent<ChildView>(registry, "ChildView");
    RegisterComponent<ChildrenScript>(registry, "ChildrenScript");
    RegisterComponent<CornerScript>(registry, "CornerScript");
    RegisterComponent<ExitScript>(registry, "ExitScript");
    RegisterComponent<FamilyControl>(registry, "FamilyControl");
    RegisterComponent<HideScript>(registry, "HideScript");
    RegisterComponent<ISOcheck>(registry, "ISOcheck");
    RegisterComponent<LevelButtonScript>(registry, "LevelButtonScript");
    RegisterComponent<LevelControl>(registry, "LevelControl");
    RegisterComponent<LevelSelectButtons>(registry, "LevelSelectButtons");
    RegisterComponent<ListsView>(registry, "ListsView");
    // The groups are only roughly alphabetical: this entry and LanguageView further down stand
    // away from their places. Search by name before adding a line, or a class may be registered
    // twice.
    RegisterComponent<VoicesView>(registry, "VoicesView");
    RegisterComponent<LockedLook>(registry, "LockedLook");
    RegisterComponent<MenuButtonScript>(registry, "MenuButtonScript");
    RegisterComponent<MenuManagerScript>(registry, "MenuManagerScript");
    RegisterComponent<MenuScript>(registry, "MenuScript");
    RegisterComponent<ModeSign>(registry, "ModeSign");
    RegisterComponent<NameKeyboard>(registry, "NameKeyboard");
    RegisterComponent<PanelResize>(registry, "PanelResize");
    RegisterComponent<ParentGate>(registry, "ParentGate");
    RegisterComponent<PicturePicker>(registry, "PicturePicker");
    RegisterComponent<PlacementScript>(registry, "PlacementScript");
    RegisterComponent<ProgressView>(registry, "ProgressView");
    RegisterComponent<ResultScript>(registry, "ResultScript");
    RegisterComponent<SettingsView>(registry, "SettingsView");
    RegisterComponent<LanguageView>(registry, "LanguageView");
    RegisterComponent<SpokenLine>(registry, "SpokenLine");
    RegisterComponent<TitleScript>(registry, "TitleScript");
    RegisterComponent<UnlockMenuScript>(registry, "UnlockMenuScript");
    RegisterComponent<WordsCard>(registry, "WordsCard");
    RegisterComponent<WordsDoor>(registry, "WordsDoor");
    // Nothing here compares the list with the includes: a component whose header is included but
    // whose line is forgotten still compiles, and RegisterAll then leaves its name out.
    RegisterComponent<WordsMenu>(registry, "WordsMenu");
}

// Every call returns the same object, which lives until the program's statics are destroyed, so an
// engine may refer to it for the whole run. It is const because it is shared; code that needs an
// extra class should make its own Registry and call RegisterAll on it.
const Registry& GameClasses() {
    // The lambda runs at the first call, not at program start, so it does not depend on the order
    // in which other source files' statics are set up. The language lets one thread do this while
    // others wait. Filling needs a mutable registry, which is why a local one is filled and
    // returned to initialise the const one. Should the filling throw, the static stays unset and
    // the next call tries again.
    static const Registry classes = [] {
        Registry registry;
        RegisterAll(registry);
        return registry;
    }();
    return classes;
}

}  // namespace zorva
