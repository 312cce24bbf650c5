// The engine's own components: 2D sprites and the camera, screen controls,
// audio players, animators and particle effects. Game components use them
// through these fields and operations only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Object.hpp"

namespace zorva {

// A 2D picture in the world, with a tint and an optional box collider for hit tests.
class Sprite : public Component {
  public:
    std::string image;
    Color tint = Color::White();
    bool visible = true;
    Vec2 size{1, 1};  // world units
    bool collider = false;
    Vec2 colliderSize{1, 1};
    int order = 0;  // drawing and hit-test order; higher is in front

    static void Bind(ClassBuilder<Sprite>& b);
};

// The main camera: an orthographic view `size` world units tall above and below its position.
class Camera : public Component {
  public:
    float size = 5;
    Color background = Color::White();

    static void Bind(ClassBuilder<Camera>& b);
};

// A screen control's layout rectangle, centred on the object's position (canvas pixels).
class LayoutRect : public Component {
  public:
    Vec2 size{100, 100};

    static void Bind(ClassBuilder<LayoutRect>& b);
};

// Opacity and input switches for everything under the object.
class PanelGroup : public Component {
  public:
    float opacity = 1;
    bool interactable = true;    // the controls under it accept input
    bool catchesTouches = true;  // touches stop here instead of passing below

    static void Bind(ClassBuilder<PanelGroup>& b);
};

// A bound operation: what a control calls when it is used.
struct Binding {
    Ref<Component> target;
    const OperationInfo* operation = nullptr;
    Ref<Component> argument;
};
// Runs bindings in order; one that fails does not stop the others.
void RunBindings(Engine& engine, const std::vector<Binding>& bindings);

class Button : public Component {
  public:
    bool interactable = true;
    std::vector<Binding> bindings;

    void Click();  // runs the bindings in order
    static void Bind(ClassBuilder<Button>& b);
};

// Runs its bindings once, in its first frame, so after every start step of its
// scene: for operations a scene wants done as it opens.
class StartTrigger : public Component {
  public:
    std::vector<Binding> bindings;

    void OnFrame() override;
    static void Bind(ClassBuilder<StartTrigger>& b);

  private:
    bool fired_ = false;
};

// A label's text from scene data is at most this long (UTF-8 bytes): a few screens
// of text, however it is laid out, and quick to render at any size.
inline constexpr size_t kMaxLabelBytes = 1000;

class Text : public Component {
  public:
    std::string text;
    int32_t fontSize = 32;
    Color color = Color::Black();

    void CheckFields() const override;
    // The scene's text in the language played (Engine::SceneText).
    void OnLoad() override;
    static void Bind(ClassBuilder<Text>& b);
};

class Picture : public Component {
  public:
    std::string image;
    bool visible = true;
    Color tint = Color::White();
    bool catchesTouches = true;

    static void Bind(ClassBuilder<Picture>& b);
};

class GridLayout : public Component {
  public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int32_t columns = 5;
    // The grid is as tall as its rows, which stand in the middle of its place: its
    // LayoutRect, if it has one, takes their height.
    bool fitHeight = false;

    static void Bind(ClassBuilder<GridLayout>& b);
};

// A sound's voice ends with its player: a scene's sounds do not play on into the next.
class AudioPlayer : public Component {
  public:
    AudioPlayer() { UseLateFrame(); }
    AudioPlayer(const AudioPlayer&) = default;
    ~AudioPlayer() override { Stop(); }
    ClipRef clip;
    bool mute = false;
    bool playOnStart = false;
    bool repeat = false;  // the clip starts over without a gap until stopped

    void Play();  // also drops a clip waiting to follow
    void Stop();  // also drops a clip waiting to follow
    // Plays `next` once the clip now playing has ended (at once if none plays);
    // IsPlaying holds true from now until `next` has ended too.
    void PlayAfter(ClipRef next);
    bool IsPlaying() const;
    uint64_t plays() const { return plays_; }  // how many clips it has started
    void SetMute(bool muted);
    void SetVolume(double volume);  // 0 to 1; muting silences whatever the volume
    double volume() const { return volume_; }

    void OnStart() override;
    void OnLateFrame() override;  // starts the clip waiting to follow
    static void Bind(ClassBuilder<AudioPlayer>& b);

  private:
    uint64_t voice_ = 0;
    double volume_ = 1;
    ClipRef next_;
    uint64_t plays_ = 0;
};

// `co_await WaitUntilSilent(player)`: a WaitUntil (Routine.hpp) for the player to have
// nothing playing and nothing waiting to follow (IsPlaying false). Sound follows the unscaled
// clock, so this wait ends when the clip does, while the game is paused too. A player whose
// object is removed meanwhile is silent.
inline auto WaitUntilSilent(const AudioPlayer& player) {
    return WaitUntil([sound = Ref<const AudioPlayer>(&player)] {
        const AudioPlayer* playing = sound.get();
        return !playing || !playing->IsPlaying();
    });
}

// A state machine on layer 0. States are "Name" or "Name:seconds" (how long the
// state's animation lasts); transitions are "From -> To" (taken when the state's
// animation has run its length) or "From -> To if param" / "if !param".
class Animator : public Component {
  public:
    Animator() { UseLateFrame(); }
    std::vector<std::string> states;
    std::vector<std::string> transitions;
    std::vector<std::string> parameters;  // boolean parameters, false at start

    bool GetBool(const std::string& parameter) const;
    void SetBool(const std::string& parameter, bool value);
    const std::string& CurrentStateName() const;
    double stateTime() const { return stateTime_; }
    // How long the current state's animation lasts ("Grow:0.5"); 0 if it gives none.
    double stateLength() const { return compiled_.empty() ? 0 : compiled_[current_].length; }

    void Compile();  // checks the states and transitions; throws FieldError
    void Advance(double dt);
    void OnLoad() override;
    void OnLateFrame() override;
    static void Bind(ClassBuilder<Animator>& b);

  private:
    struct State {
        std::string name;
        double length = 0;
    };
    struct Transition {
        size_t from, to;
        std::string parameter;  // empty: at the end of the state
        bool value = true;
    };
    std::vector<State> compiled_;
    std::vector<Transition> edges_;  // grouped by `from`, in listed order within each
    std::vector<size_t>
        firstEdge_;  // state i's transitions: edges_[firstEdge_[i], firstEdge_[i + 1])
    std::map<std::string, bool, std::less<>> values_;
    size_t current_ = 0;
    double stateTime_ = 0;
};

// Plays when its object is shown, for `duration` seconds of game time.
class ParticleEffect : public Component {
  public:
    ParticleEffect() { UseLateFrame(); }
    float duration = 2;
    std::string image;

    bool playing() const { return playing_; }
    int plays() const { return plays_; }
    double age() const { return age_; }
    void Advance(double dt);
    void OnShown() override;
    void OnLateFrame() override;
    static void Bind(ClassBuilder<ParticleEffect>& b);

  private:
    bool playing_ = false;
    int plays_ = 0;
    double age_ = 0;
};

}  // namespace zorva
