/*
 * Gives the engine's components their behaviour and, in the Bind functions, registers their fields
 * and operations by name. A button's click and a start trigger's first frame both go through
 * RunBindings, which calls the bound operations under the engine's Guard. Audio players, animators
 * and particle effects move on in their late step, which polls the device or adds the frame's
 * time. An Animator must have its text lists compiled into tables before Advance can move it.
 */
#include "engine/Controls.hpp"

#include <unordered_map>

#include "engine/Engine.hpp"

namespace zorva {

void Sprite::Bind(ClassBuilder<Sprite>& b) {
    b.Field("image", &Sprite::image)
        .Field("tint", &Sprite::tint)
        .Field("visible", &Sprite::visible)
        .Field("size", &Sprite::size)
        .Field("collider", &Sprite::collider)
        .Field("colliderSize", &Sprite::colliderSize)
        .Field("order", &Sprite::order);
}

void Camera::Bind(ClassBuilder<Camera>& b) {
    b.Field("size", &Camera::size).Field("background", &Camera::background);
}

void LayoutRect::Bind(ClassBuilder<LayoutRect>& b) { b.Field("size", &LayoutRect::size); }

void PanelGroup::Bind(ClassBuilder<PanelGroup>& b) {
    b.Field("opacity", &PanelGroup::opacity)
        .Field("interactable", &PanelGroup::interactable)
        .Field("catchesTouches", &PanelGroup::catchesTouches);
}

void RunBindings(Engine& engine, const std::vector<Binding>& bindings) {
    for (const Binding& binding : bindings) {
        // Looked up as its turn comes, since an operation earlier in the list may have removed the
        // object; a target that is gone is skipped. An absent argument does not skip the call: the
        // operation gets null.
        Component* target = binding.target.get();
        if (!target) continue;
        Component* argument = binding.argument.get();
        engine.Guard(*target, binding.operation->name.c_str(),
                     [&] { binding.operation->invoke(*target, argument); });
    }
}

void Button::Click() { RunBindings(engine(), bindings); }

void StartTrigger::OnFrame() {
    if (fired_) return;
    // Set before the bindings run, so nothing that happens in them can make them run a second
    // time.
    fired_ = true;
    RunBindings(engine(), bindings);
}

void StartTrigger::Bind(ClassBuilder<StartTrigger>&) {}

void Button::Bind(ClassBuilder<Button>& b) {
    b.Field("interactable", &Button::interactable).Operation("Click", &Button::Click);
}

void Text::CheckFields() const {
    // Counts bytes, not characters: 1000 pass, 1001 throw. What is measured is the scene's own
    // text, before OnLoad replaces it.
    if (text.size() > kMaxLabelBytes)
        throw FieldValueError("text", "a label's text is at most " +
                                          std::to_string(kMaxLabelBytes) + " bytes; this one is " +
                                          std::to_string(text.size()));
}

void Text::OnLoad() {
    if (!text.empty()) text = engine().SceneText(text);
}

void Text::Bind(ClassBuilder<Text>& b) {
    b.Field("text", &Text::text).Field("fontSize", &Text::fontSize).Field("color", &Text::color);
}

void Picture::Bind(ClassBuilder<Picture>& b) {
    b.Field("image", &Picture::image)
        .Field("visible", &Picture::visible)
        .Field("tint", &Picture::tint)
        .Field("catchesTouches", &Picture::catchesTouches);
}

void GridLayout::Bind(ClassBuilder<GridLayout>& b) {
    b.Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns)
        .Field("fitHeight", &GridLayout::fitHeight);
}

// Audio.

void AudioPlayer::Play() {
    next_.reset();
    // The old voice is stopped before its number is overwritten; otherwise it would play on with
    // nothing left to stop or mute it. A voice_ of 0 means none, and it stays so when there is no
    // clip.
    if (voice_) engine().audio().Stop(voice_);
    voice_ = 0;
    if (!clip) return;
    ++plays_;
    AudioDevice& audio = engine().audio();
    double now = engine().unscaledTime();
    voice_ = repeat ? audio.PlayRepeating(*clip, mute, now) : audio.Play(*clip, mute, now);
    // The volume belongs to the player and outlasts its voices, so a new voice is told of it
    // unless it is 1, as recorded.
    if (volume_ != 1) audio.SetVolume(voice_, volume_);
}

void AudioPlayer::Stop() {
    next_.reset();
    if (voice_) engine().audio().Stop(voice_);
    voice_ = 0;
}

// Only stores the clip; OnLateFrame starts it. A second call before then replaces the first clip,
// and a null one leaves nothing waiting.
void AudioPlayer::PlayAfter(ClipRef next) { next_ = std::move(next); }

bool AudioPlayer::IsPlaying() const {
    // A waiting clip counts as playing, so a caller sees no silence between the end of one clip
    // and the late step that starts the next.
    return next_ || (voice_ && engine().audio().IsPlaying(voice_, engine().unscaledTime()));
}

void AudioPlayer::OnLateFrame() {
    if (!next_ || (voice_ && engine().audio().IsPlaying(voice_, engine().unscaledTime()))) return;
    // Moved out before Play, which clears next_. The player's clip is replaced for good, so a
    // later Play starts this one again.
    clip = std::move(next_);
    next_.reset();
    Play();
}

void AudioPlayer::SetMute(bool muted) {
    // Kept in the field as well, since Play passes it to the device for each new voice.
    mute = muted;
    if (voice_) engine().audio().SetMuted(voice_, muted);
}

void AudioPlayer::SetVolume(double volume) {
    if (volume == volume_) return;
    volume_ = volume;
    if (voice_) engine().audio().SetVolume(voice_, volume);
}

void AudioPlayer::OnStart() {
    if (playOnStart) Play();
}

void AudioPlayer::Bind(ClassBuilder<AudioPlayer>& b) {
    b.Field("clip", &AudioPlayer::clip)
        .Field("mute", &AudioPlayer::mute)
        .Field("playOnStart", &AudioPlayer::playOnStart)
        .Field("repeat", &AudioPlayer::repeat)
        .Operation("Play", &AudioPlayer::Play)
        .Operation("Stop", &AudioPlayer::Stop);
}

// Animation.

namespace {
std::string Trim(const std::string& s) {
    // For " Grow " a is 1 and b is 4, so four characters are kept. A blank string has no such
    // position and gives an empty one.
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}
}  // namespace

// Parameters and states are read before transitions, which name both. The tables are cleared
// first, so compiling again starts from the lists alone and puts every parameter back to false.
void Animator::Compile() {
    compiled_.clear();
    edges_.clear();
    values_.clear();
    for (const std::string& p : parameters) {
        if (Trim(p).empty()) throw FieldError("empty parameter name");
        values_[Trim(p)] = false;
    }
    // States by name: a scan per name would make large machines load in quadratic time.
    std::unordered_map<std::string, size_t> byName;
    byName.reserve(states.size());
    auto stateIndex = [&](const std::string& name) -> size_t {
        auto it = byName.find(name);
        if (it == byName.end()) throw FieldError("unknown animation state \"" + name + "\"");
        return it->second;
    };
    for (const std::string& s : states) {
        State st;
        size_t colon = s.find(':');
        st.name = Trim(s.substr(0, colon));
        if (colon != std::string::npos) {
            try {
                st.length = std::stod(s.substr(colon + 1));
            } catch (const std::exception&) {
                throw FieldError("bad length in animation state \"" + s + "\"");
            }
            // Written as a negation so that NaN, which std::stod accepts as text, is refused along
            // with negative lengths.
            if (!(st.length >= 0)) throw FieldError("bad length in animation state \"" + s + "\"");
        }
        if (st.name.empty()) throw FieldError("empty animation state name");
        // The size before the push is the index this state is about to take.
        if (!byName.emplace(st.name, compiled_.size()).second)
            throw FieldError("animation state twice: " + st.name);
        compiled_.push_back(st);
    }
    if (compiled_.empty()) throw FieldError("an Animator needs at least one state");
    for (const std::string& t : transitions) {
        size_t arrow = t.find("->");
        if (arrow == std::string::npos) throw FieldError("transition without ->: \"" + t + "\"");
        Transition e;
        e.from = stateIndex(Trim(t.substr(0, arrow)));
        std::string rest = Trim(t.substr(arrow + 2));
        // The spaces around "if" keep a state name such as "Lift" whole. Without a condition
        // `when` is npos, and the substr below takes all of `rest`.
        size_t when = rest.find(" if ");
        e.to = stateIndex(Trim(rest.substr(0, when)));
        if (when != std::string::npos) {
            std::string cond = Trim(rest.substr(when + 4));
            if (!cond.empty() && cond[0] == '!') {
                e.value = false;
                cond = Trim(cond.substr(1));
            }
            if (!values_.count(cond))
                throw FieldError("unknown animation parameter \"" + cond + "\"");
            e.parameter = cond;
        }
        edges_.push_back(e);
    }
    // Grouped by the state they leave, in their listed order within it, so that a frame
    // looks only at the current state's transitions.
    firstEdge_.assign(compiled_.size() + 1, 0);
    // A counting sort, each count stored one place ahead. With three states and transitions
    // leaving 0, 2, 0 the counts are {0, 2, 0, 1} and their running sums {0, 2, 2, 3}: state 0
    // owns [0, 2), state 1 nothing, state 2 [2, 3).
    for (const Transition& e : edges_)
        ++firstEdge_[e.from + 1];
    for (size_t i = 1; i < firstEdge_.size(); ++i)
        firstEdge_[i] += firstEdge_[i - 1];
    std::vector<Transition> grouped(edges_.size());
    // A copy to serve as write positions: they advance as transitions are placed, while firstEdge_
    // must keep the starts. In the example above the three transitions land in slots 0, 2 and 1,
    // so listed order holds within a state.
    std::vector<size_t> next(firstEdge_.begin(), firstEdge_.end() - 1);
    for (const Transition& e : edges_)
        grouped[next[e.from]++] = e;
    edges_ = std::move(grouped);
    current_ = 0;
    stateTime_ = 0;
}

void Animator::OnLoad() {
    // A machine compiled before its scene loads keeps its state and parameter values.
    if (compiled_.empty()) Compile();
}

bool Animator::GetBool(const std::string& parameter) const {
    auto it = values_.find(parameter);
    // An unknown name throws instead of reading as false, so a misspelt parameter shows itself.
    if (it == values_.end())
        throw std::invalid_argument("unknown animation parameter " + parameter);
    return it->second;
}

void Animator::SetBool(const std::string& parameter, bool value) {
    auto it = values_.find(parameter);
    if (it == values_.end())
        throw std::invalid_argument("unknown animation parameter " + parameter);
    it->second = value;
}

const std::string& Animator::CurrentStateName() const {
    // The result is a reference, so the empty name must outlive the call.
    static const std::string none;
    return compiled_.empty() ? none : compiled_[current_].name;
}

void Animator::Advance(double dt) {
    if (compiled_.empty()) return;
    stateTime_ += dt;
    // At most one transition a frame, the first that applies in the listed order.
    for (size_t i = firstEdge_[current_]; i < firstEdge_[current_ + 1]; ++i) {
        const Transition& e = edges_[i];
        // A transition with a parameter ignores the state's length and may leave on any frame. One
        // without waits it out: "Grow:0.5" in steps of 0.2 leaves at 0.6. A state with no length
        // has 0 and can leave at the next Advance.
        bool go = e.parameter.empty() ? stateTime_ >= compiled_[current_].length
                                      : values_[e.parameter] == e.value;
        if (go) {
            current_ = e.to;
            // Time past the state's end is not carried over: in that example the new state starts
            // at 0, not 0.1.
            stateTime_ = 0;
            return;
        }
    }
}

void Animator::OnLateFrame() { Advance(engine().deltaTime()); }

void Animator::Bind(ClassBuilder<Animator>& b) {
    b.Field("states", &Animator::states)
        .Field("transitions", &Animator::transitions)
        .Field("parameters", &Animator::parameters);
}

void ParticleEffect::OnShown() {
    // Being shown again while still playing restarts the effect from age 0 and counts as another
    // play.
    playing_ = true;
    age_ = 0;
    ++plays_;
}

void ParticleEffect::Advance(double dt) {
    if (!playing_) return;
    age_ += dt;
    // Once this clears, Advance returns early, so age_ stays at the value that ended the effect
    // until the next showing.
    if (age_ >= duration) playing_ = false;
}

void ParticleEffect::OnLateFrame() { Advance(engine().deltaTime()); }

void ParticleEffect::Bind(ClassBuilder<ParticleEffect>& b) {
    b.Field("duration", &ParticleEffect::duration).Field("image", &ParticleEffect::image);
}

}  // namespace zorva
