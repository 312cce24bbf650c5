// One child's settings in the parents' corner, each stored as soon as it is tapped:
// music and voice volume, lower case or capital letters, when the hint blinks, what
// the back key does, and extra help for beginners. The chosen option of each row is drawn
// green, the others blue; the one button of extra help is green while it is on.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Controls.hpp"
#include "engine/Object.hpp"
#include "model/Family.hpp"

namespace zorva {

class SettingsView : public Component {
  public:
    Ref<Text> music, voice;  // the volumes, as percentages
    Ref<Picture> lower, capitals;
    Ref<Picture> hint10, hint20, hint30, hintOff;
    Ref<Picture> quitDialog, homeOnly;
    Ref<Picture> beginnerHelp;    // turns extra help for beginners on and off
    Ref<Text> beginnerHelpLabel;  // its label, in the run's language
    Ref<Text> message;            // why a setting could not be stored

    void Show(const Child& child);
    const ChildSettings& settings() const { return settings_; }

    // Bound operations, one per button: MusicDown, MusicUp, VoiceDown, VoiceUp, LowerCase,
    // Capitals, Hint10, Hint20, Hint30, HintOff, QuitDialog, HomeOnly, BeginnerHelp (see
    // kChanges).
    void Change(void (*change)(ChildSettings&));

    static void Bind(ClassBuilder<SettingsView>& b);

  private:
    void Store(const ChildSettings& changed);
    void Look();

    int64_t child_ = 0;
    ChildSettings settings_;
};

}  // namespace zorva
