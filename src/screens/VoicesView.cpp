/*
 * Lets a family record its own voice for the game's clips. Open picks a group, ItemsOf lists its
 * clips, MakeCards lays out one page of them as cards, and Choose selects the one that ShowChosen
 * details. OnFrame then watches the record button: Begin starts the microphone, later frames
 * gather sound into take_, and End processes and saves it, while Cancel drops it. While taking_ is
 * set, choosing, paging, playing and removing are refused, so the take stays with the item it was
 * begun for.
 */
#include "screens/VoicesView.hpp"

#include <algorithm>

#include "core/Take.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneLoader.hpp"
#include "model/Recordings.hpp"
#include "model/Session.hpp"
#include "model/WordLists.hpp"
#include "play/LevelLibrary.hpp"
#include "screens/ChildButton.hpp"

namespace zorva {

namespace {
// MakeCards writes this before the item's index and Choose reads the index back from behind it, so
// both must use the same prefix.
constexpr const char* kCardPrefix = "Card";
constexpr const char* kOpenGroup = "pictures/buttons/button-orange.png";
constexpr const char* kOtherGroup = "pictures/buttons/button-blue.png";
constexpr const char* kRecordIdle = "pictures/buttons/icon-record.png";
constexpr const char* kRecordTaking = "pictures/buttons/icon-recording.png";
constexpr Color kChosenCard{1, 0.85f, 0.5f, 1};
constexpr Color kOtherCard = Color::White();

bool Pressed(const Input& in) {
    return std::any_of(in.focusKeys.begin(), in.focusKeys.end(),
                       [](FocusKey k) { return k == FocusKey::Press || k == FocusKey::Enter; });
}
}  // namespace

// Uses the pointers Begin kept, which are null unless a take is running. A view destroyed in the
// middle of a take thus still stops the microphone and clears the session's listening flag.
VoicesView::~VoicesView() {
    if (mic_) mic_->Stop();
    if (listening_) listening_->listening = false;
}

std::string VoicesView::Code() const { return LanguageOf(engine()).code(); }

// Without a household there is no recordings folder, so nothing counts as recorded. The answer is
// for the current language's code: the same clip may be recorded in one language and not in
// another.
bool VoicesView::Recorded(const Item& item) const {
    Household* household = Session::Of(engine()).household();
    return household && Recordings(household->recordingsFolder()).Has(item.clip, Code());
}

void VoicesView::Say(const std::string& text) {
    if (message) message->text = text;
}

// Reopens the group last open, keeping its part, page and choice where they still exist, but with
// the items listed anew.
void VoicesView::Show() { Open(group_); }

void VoicesView::ShowLetters() { Open(Group::Letters); }
void VoicesView::ShowWords() { Open(Group::Words); }
void VoicesView::ShowListWords() { Open(Group::ListWords); }
void VoicesView::ShowNames() { Open(Group::Names); }
void VoicesView::ShowLines() { Open(Group::Lines); }

// Another group starts at its first part and page with nothing chosen and the message cleared. The
// same group keeps its place, which is how Previous and Next use it after moving part_ or page_.
void VoicesView::Open(Group g) {
    // Comes first, while selected_ still fits the old items_: Cancel redraws the chosen item
    // through ShowChosen.
    Cancel();
    if (g != group_) {
        part_ = 0;
        page_ = 0;
        selected_.reset();
        Say("");
    }
    group_ = g;
    std::string name;
    items_ = ItemsOf(g, part_, name, parts_);
    if (part_ >= parts_) part_ = 0;
    // The list may have shrunk since the page was set. An empty list also ends up on page 0.
    if (page_ * kCardsPerPage >= items_.size()) page_ = 0;
    // ShowChosen indexes items_ with selected_ unchecked, so a choice past the end must be dropped
    // before it runs.
    if (selected_ && *selected_ >= items_.size()) selected_.reset();
    if (group) group->text = name;
    const std::pair<Ref<Picture>*, Group> buttons[] = {{&letters, Group::Letters},
                                                       {&words, Group::Words},
                                                       {&listWords, Group::ListWords},
                                                       {&names, Group::Names},
                                                       {&lines, Group::Lines}};
    for (auto [button, which] : buttons)
        if (*button) (*button)->image = which == g ? kOpenGroup : kOtherGroup;
    MakeCards();
    ShowChosen();
}

// Lists what can be recorded in one part of a group, and gives back the heading in name and the
// number of parts in parts. A part is a stage for Words and a word list for ListWords; the other
// groups have just one. Members are left unchanged, so Previous can also call it to count the
// items of a part.
std::vector<VoicesView::Item> VoicesView::ItemsOf(Group g, size_t part, std::string& name,
                                                  size_t& parts) const {
    Session& session = Session::Of(engine());
    const Language& language = session.language();
    std::vector<Item> items;
    parts = 1;
    switch (g) {
        case Group::Letters:
            name = Tr(engine(), "The letters");
            for (const Alphabet::Letter& l : language.alphabet().letters())
                items.push_back({l.small, l.clip, "pictures/letters/" + l.name + ".png"});
            break;
        case Group::Words: {
            // A stage a part, in the word list's order.
            std::vector<WordEntry> entries = StageWords(engine().dataDir(), language);
            // The stages that have words, in order of first appearance. A part counts into this
            // list, so a stage without words takes up no part.
            std::vector<Stage> stages;
            for (const WordEntry& e : entries)
                if (std::find(stages.begin(), stages.end(), e.stage) == stages.end())
                    stages.push_back(e.stage);
            // At least 1, so the heading reads "stage 1 of 1" even when there are no words.
            parts = std::max<size_t>(1, stages.size());
            name = Tr(engine(), "The words of stage {n} of {count}",
                      {{"n", std::to_string(part + 1)}, {"count", std::to_string(parts)}});
            for (const WordEntry& e : entries)
                if (part < stages.size() && e.stage == stages[part])
                    items.push_back({e.word, WordClip(e), WordPicture(e)});
            break;
        }
        case Group::ListWords: {
            Family* family = session.family();
            std::vector<WordList> lists;
            if (family) lists = WordLists(*family, language.alphabet()).Lists();
            if (lists.empty()) {
                name = Tr(engine(), "No word lists yet");
                break;
            }
            parts = lists.size();
            const WordList& list = lists[std::min(part, lists.size() - 1)];
            name = Tr(engine(), "The list {name}", {{"name", list.name}});
            for (size_t i = 0; i < list.words.size(); ++i) {
                const std::string& w = list.words[i];
                // The list's id is part of the clip name, so the same word in two lists has two
                // recordings: "cat" in list 4 is "list-word:4/cat". There may be fewer pictures
                // than words; the missing ones are passed as empty.
                items.push_back(
                    {w, "list-word:" + std::to_string(list.id) + "/" + w,
                     ListWordPicture(engine().dataDir(), w,
                                     i < list.pictures.size() ? list.pictures[i] : "")});
            }
            break;
        }
        case Group::Names: {
            name = Tr(engine(), "The children's names");
            Household* household = session.household();
            if (!household) break;
            for (const Child& c : household->Children()) {
                // The clip is named by the word and not by the child, so children whose names give
                // the same word share one recording. A name that gives no word has no clip to
                // record and is left out.
                std::string word = NameWord(language.alphabet(), c.name);
                if (!word.empty())
                    items.push_back({c.name, "name:" + word, AvatarPicture(c.avatar)});
            }
            // "Player 1", or a name with letters the language has not, is said by nobody.
            if (items.empty())
                name = Tr(engine(), "No name to record yet: name a child in letters");
            break;
        }
        case Group::Lines: {
            name = Tr(engine(), "The spoken lines");
            // The lines' clips are named in the English catalogue; their texts shown in the
            // language played.
            const Catalogue& english = session.languages().front().catalogue();
            for (const Catalogue::Spoken& s : english.spoken()) {
                if (s.clip.empty()) continue;  // a part of a line, said within others
                // A line without a translation is shown in English. The clip name is the same in
                // either case.
                const std::string* shown = language.catalogue().Find(s.english, "spoken");
                items.push_back({shown ? *shown : s.english, s.clip, ""});
            }
            break;
        }
    }
    return items;
}

// Builds the page's cards from scratch, so a changed selection or recording mark shows after a
// call to this.
void VoicesView::MakeCards() {
    for (auto& c : cardObjects_)
        if (c) c->Remove();
    cardObjects_.clear();
    if (!cards) return;
    const OperationInfo* choose = classInfo().FindOperation("Choose");
    const size_t first = page_ * kCardsPerPage;
    const size_t last = std::min(items_.size(), first + kCardsPerPage);
    for (size_t i = first; i < last; ++i) {
        const Item& item = items_[i];
        Object& made = PlacePart(engine(), card, *cards, cards->position, [&](Object& b) {
            // The index counts through the whole of items_, not the page: if a page held 12 cards,
            // the second would begin with "Card12".
            b.SetName(kCardPrefix + std::to_string(i));
            auto* face = b.Get<Picture>();
            if (face) face->tint = selected_ == i ? kChosenCard : kOtherCard;
            if (Object* mark = b.FindChild("Mark")) mark->SetShown(Recorded(item));
            // The card's own picture is passed along as the argument, and Choose finds the card's
            // name through it.
            if (auto* button = b.Get<Button>())
                button->bindings.push_back({Ref<Component>(this), choose, Ref<Component>(face)});
            Object* p = b.FindChild("Picture");
            if (auto* pic = p ? p->Get<Picture>() : nullptr) {
                pic->image = item.picture;
                p->SetShown(!item.picture.empty());
            }
            // An item without a picture, such as a spoken line, puts its text in the "Line" child;
            // the others use "Word".
            if (Object* n = b.FindChild(item.picture.empty() ? "Line" : "Word"))
                if (auto* text = n->Get<Text>()) text->text = item.label;
        });
        cardObjects_.emplace_back(&made);
    }
    // The arrows run through pages first and then parts, so on the last page of a part "next"
    // still shows if another part follows.
    const bool more = last < items_.size() || part_ + 1 < parts_;
    const bool fewer = page_ > 0 || part_ > 0;
    if (next) next->SetShown(more);
    if (previous) previous->SetShown(fewer);
}

// Needs selected_ to be empty or within items_. Begin, Cancel and End call it after changing
// taking_, so that the record button's icon and label follow.
void VoicesView::ShowChosen() {
    const bool any = selected_.has_value();
    if (chosen) chosen->SetShown(any);
    if (!any) return;
    const Item& item = items_[*selected_];
    if (picture) {
        picture->image = item.picture;
        picture->object().SetShown(!item.picture.empty());
    }
    if (label) label->text = item.label;
    if (record) record->image = taking_ ? kRecordTaking : kRecordIdle;
    if (recordLabel)
        recordLabel->text =
            taking_ ? Tr(engine(), "Let go to stop") : Tr(engine(), "Hold to record");
    if (remove) remove->SetShown(Recorded(item));
}

void VoicesView::Choose(Picture* face) {
    if (!face || taking_) return;
    // The name belongs to a card that MakeCards below removes, so the index is read out of it
    // before that call.
    const std::string& n = face->object().name();
    if (n.rfind(kCardPrefix, 0) != 0) return;
    size_t index = 0;
    // A name with no number behind the prefix makes stoul throw and is ignored; the check further
    // down refuses an index past the end.
    try {
        index = std::stoul(n.substr(std::string(kCardPrefix).size()));
    } catch (const std::exception&) {
        return;
    }
    if (index >= items_.size()) return;
    selected_ = index;
    Say("");
    MakeCards();
    ShowChosen();
}

void VoicesView::Previous() {
    if (taking_) return;
    if (page_ > 0) {
        --page_;
    } else if (part_ > 0) {
        --part_;
        std::string name;
        // Stepping back into the part before lands on its last page, found by rounding the page
        // count up: 25 items at 12 a page would be 36 / 12 = 3 pages, so page_ becomes 2. An empty
        // part gives page 0.
        page_ = (ItemsOf(group_, part_, name, parts_).size() + kCardsPerPage - 1) / kCardsPerPage;
        page_ = page_ > 0 ? page_ - 1 : 0;
    } else {
        return;
    }
    // The choice is an index into the items of the part being left, so it must not carry over.
    selected_.reset();
    Open(group_);
}

void VoicesView::Next() {
    if (taking_) return;
    // Moves on only if the next page has at least one item: 24 items at 12 a page would end at
    // page 1, as 2 * 12 is not below 24.
    if ((page_ + 1) * kCardsPerPage < items_.size()) {
        ++page_;
    } else if (part_ + 1 < parts_) {
        ++part_;
        page_ = 0;
    } else {
        return;
    }
    selected_.reset();
    Open(group_);
}

// While idle, looks for a press on the record button by touch, mouse or key, in that order. During
// a take, gathers sound and ends it on release, at the longest length or on trouble.
void VoicesView::OnFrame() {
    // Leaving the page in the middle of a take drops it. Cancel returns at once when nothing is
    // running, so calling it every hidden frame costs little.
    if (!object().shown()) {
        Cancel();
        return;
    }
    const Input& in = engine().input();
    Object* button = record ? &record->object() : nullptr;
    if (!taking_) {
        if (!selected_ || !button || !button->shown()) return;
        for (const Touch& t : in.touches)
            if (t.began && engine().ControlAt(t.position) == button) {
                // The finger's index is remembered so that lifting some other finger does not end
                // the take.
                finger_ = t.index;
                byKey_ = false;
                Begin();
                return;
            }
        if (in.mouseDown && engine().ControlAt(in.pointer) == button) {
            finger_.reset();
            byKey_ = false;
            Begin();
        } else if (engine().focused() == button && Pressed(in)) {
            finger_.reset();
            byKey_ = true;
            Begin();
        }
        return;
    }
    AudioCapture* mic = engine().capture();
    if (!mic) {
        Cancel();
        return;
    }
    // take_ holds the sound of the whole take so far; its size gives the length measured below.
    mic->Take(take_);
    if (CaptureTrouble trouble = mic->trouble(); trouble.kind != CaptureTrouble::Kind::None) {
        Cancel();
        using Kind = CaptureTrouble::Kind;
        Say(trouble.kind == Kind::Missing ? Tr(engine(), "No microphone was found")
            : trouble.kind == Kind::Refused
                ? Tr(engine(), "The microphone is not allowed: {why}", {{"why", trouble.why}})
                : Tr(engine(), "The microphone cannot be used: {why}", {{"why", trouble.why}}));
        return;
    }
    bool held = true;
    // A take begun by key is not held: it runs until the key is pressed again. Begin's frame
    // returns before this test, so the press that starts a take does not also end it.
    if (byKey_) {
        held = !Pressed(in);
    } else if (finger_) {
        auto t = std::find_if(in.touches.begin(), in.touches.end(),
                              [&](const Touch& x) { return x.index == *finger_; });
        // A finger that is no longer listed counts as lifted, so a missed end cannot keep the
        // microphone open.
        held = t != in.touches.end() && !t->ended;
    } else {
        held = in.mouseHeld && !in.mouseUp;
    }
    // Samples over samples per second: 96000 at a rate of 48000 are 2 seconds. The 1 guards
    // against dividing by a rate of 0.
    const double seconds = static_cast<double>(take_.size()) / std::max(1, mic->rate());
    if (!held || seconds >= kLongestTake) End();
}

// On failure only the message changes; taking_ stays false and the next press can try again.
void VoicesView::Begin() {
    AudioCapture* mic = engine().capture();
    std::string why;
    if (!mic || !mic->Start(why)) {
        Say(why.empty() ? Tr(engine(), "No microphone was found")
                        : Tr(engine(), "The microphone cannot be used: {why}", {{"why", why}}));
        return;
    }
    // A clip still playing would sound into the take.
    if (voice_) engine().audio().Stop(voice_);
    voice_ = 0;
    take_.clear();
    taking_ = true;
    // Kept for the destructor; Cancel and End clear both pointers again when the take is over.
    mic_ = mic;
    listening_ = &Session::Of(engine());
    listening_->listening = true;
    Say(Tr(engine(), "Listening: say it, then let go"));
    ShowChosen();
}

void VoicesView::Cancel() {
    if (!taking_) return;
    if (AudioCapture* mic = engine().capture()) mic->Stop();
    taking_ = false;
    Session::Of(engine()).listening = false;
    mic_ = nullptr;
    listening_ = nullptr;
    take_.clear();
    ShowChosen();
}

// Called from OnFrame during a take, after the microphone has been checked for null there.
void VoicesView::End() {
    AudioCapture* mic = engine().capture();
    // Collects what came in since the last Take, before the microphone stops.
    mic->Take(take_);
    mic->Stop();
    taking_ = false;
    Session::Of(engine()).listening = false;
    mic_ = nullptr;
    listening_ = nullptr;
    const int rate = mic->rate();
    ProcessedTake made = ProcessTake(take_, rate);
    take_.clear();
    ShowChosen();
    if (!selected_) return;
    const Item item = items_[*selected_];
    // Each of these problems returns before Save, so an earlier recording of the item stays as it
    // was.
    switch (made.problem) {
        case TakeProblem::Silent:
            Say(Tr(engine(), "Nothing was heard: hold the button down while you speak"));
            return;
        case TakeProblem::TooShort:
            Say(Tr(engine(), "That was too short: hold the button down while you speak"));
            return;
        case TakeProblem::TooLong:
            Say(Tr(engine(), "That was too long: a recording lasts up to 10 seconds"));
            return;
        case TakeProblem::None:
            break;
    }
    Household* household = Session::Of(engine()).household();
    if (!household) {
        Say(Tr(engine(), "No family to show"));
        return;
    }
    std::string why =
        Recordings(household->recordingsFolder())
            .Save(item.clip, Code(), made.samples, rate, Session::Of(engine()).committed());
    // An empty text means the recording was saved; otherwise it holds the reason it was not.
    if (!why.empty()) {
        Say(Tr(engine(), "The recording could not be kept: {why}", {{"why", why}}));
        return;
    }
    // Must come before Play, which loads the clip by the same name and should get the new
    // recording.
    engine().ForgetClip(item.clip);
    // Redrawn so that the card's mark and the remove button show that a recording now exists.
    MakeCards();
    ShowChosen();
    Play();
    Say(Tr(engine(), "\"{what}\" is recorded: the game says it with this voice now",
           {{"what", item.label}}));
}

// Stops the clip this view played before, so that repeated presses do not overlap.
void VoicesView::Play() {
    if (!selected_ || taking_) return;
    const Item& item = items_[*selected_];
    if (voice_) engine().audio().Stop(voice_);
    voice_ = 0;
    ClipRef clip;
    try {
        // A clip that fails to load with a FieldError leaves clip empty, and the message below is
        // shown as for a missing voice.
        clip = engine().LoadClip(item.clip);
    } catch (const FieldError&) {
    }
    if (!clip) {
        Say(Tr(engine(), "There is no voice for \"{what}\" yet", {{"what", item.label}}));
        return;
    }
    voice_ = engine().audio().Play(*clip, false, engine().unscaledTime());
}

// Only a successful removal forgets the clip and redraws the marks; on failure the page keeps
// showing the recording as present.
void VoicesView::Remove() {
    if (!selected_ || taking_) return;
    const Item item = items_[*selected_];
    Household* household = Session::Of(engine()).household();
    if (!household) return;
    std::string why = Recordings(household->recordingsFolder())
                          .Remove(item.clip, Code(), Session::Of(engine()).committed());
    if (!why.empty()) {
        Say(Tr(engine(), "The recording could not be removed: {why}", {{"why", why}}));
        return;
    }
    engine().ForgetClip(item.clip);
    MakeCards();
    ShowChosen();
    Say(Tr(engine(), "The recording of \"{what}\" was removed: the game's own voice is back",
           {{"what", item.label}}));
}

void VoicesView::Bind(ClassBuilder<VoicesView>& b) {
    b.Field("card", &VoicesView::card)
        .Field("cards", &VoicesView::cards)
        .Field("letters", &VoicesView::letters)
        .Field("words", &VoicesView::words)
        .Field("listWords", &VoicesView::listWords)
        .Field("names", &VoicesView::names)
        .Field("lines", &VoicesView::lines)
        .Field("group", &VoicesView::group)
        .Field("previous", &VoicesView::previous)
        .Field("next", &VoicesView::next)
        .Field("chosen", &VoicesView::chosen)
        .Field("picture", &VoicesView::picture)
        .Field("label", &VoicesView::label)
        .Field("record", &VoicesView::record)
        .Field("recordLabel", &VoicesView::recordLabel)
        .Field("play", &VoicesView::play)
        .Field("remove", &VoicesView::remove)
        .Field("message", &VoicesView::message);
    // The names here must match those the scene's buttons use; Choose is also looked up by name in
    // MakeCards.
    b.Operation("ShowLetters", &VoicesView::ShowLetters)
        .Operation("ShowWords", &VoicesView::ShowWords)
        .Operation("ShowListWords", &VoicesView::ShowListWords)
        .Operation("ShowNames", &VoicesView::ShowNames)
        .Operation("ShowLines", &VoicesView::ShowLines)
        .Operation("Previous", &VoicesView::Previous)
        .Operation("Next", &VoicesView::Next)
        .Operation("Choose", &VoicesView::Choose)
        .Operation("Play", &VoicesView::Play)
        .Operation("Remove", &VoicesView::Remove);
}

}  // namespace zorva
