/*
 * Runs the page where the family's word lists are made and edited, by keyboard, picture picker or
 * text file. WordLists stores each change first; Show then reads the lists again and rebuilds the
 * buttons, so lists_ is only a copy of the last reading. A typed word goes from the keyboard's
 * callback to Offer, which may leave it waiting for its voice clip in JoinOnceSaid, and then to
 * Join, which stores it. A new list is just a name in draft_ until Join stores it with its first
 * word.
 */
#include "screens/ListsView.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/BoundedFile.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneLoader.hpp"
#include "model/Language.hpp"
#include "model/Session.hpp"
#include "play/LevelLibrary.hpp"
#include "play/ListPlay.hpp"
#include "screens/FamilyControl.hpp"
#include "screens/NameKeyboard.hpp"
#include "screens/PicturePicker.hpp"
#include "screens/WordsCard.hpp"

namespace zorva {

namespace fs = std::filesystem;

namespace {
constexpr Color kChosenRow = Color::White();
constexpr Color kOtherRow{1, 1, 1, 0.55f};
constexpr Color kChosenWord{1, 0.8f, 0.35f, 1};
constexpr Color kOtherWord = Color::White();
constexpr const char* kRowPrefix = "List";
// A new list's first word is spoken here, before the list has an id of its own.
constexpr const char* kDraftFolder = "new";

// The rules' messages start small, to sit inside a line; on their own they start big.
std::string Sentence(const Engine& engine, const std::string& s) {
    const Alphabet& alphabet = LanguageOf(engine).alphabet();
    const std::vector<std::string> letters = alphabet.Split(s);
    // Text that is empty, or starts with something outside the alphabet, such as a quotation mark,
    // is returned unchanged.
    if (letters.empty() || !alphabet.Contains(letters[0])) return s;
    // The first letter may take more than one byte, so the rest is cut by that letter's size. In
    // English "the list is full" gives "T" and "he list is full".
    return alphabet.Capital(letters[0]) + s.substr(letters[0].size());
}

std::string NoVoice(const Engine& engine, const std::string& word, const std::string& why) {
    return Tr(engine, "No voice for \"{word}\": {why}",
              {{"word", word}, {"why", why.empty() ? Tr(engine, "the voice failed") : why}});
}

NameKeyboard::Typing ListName(const Engine& engine) {
    return {WordLists::kMostNameLetters, true, true,
            Tr(engine, "A list's name has at most {most} letters",
               {{"most", std::to_string(WordLists::kMostNameLetters)}})};
}

NameKeyboard::Typing Word(const Engine& engine) {
    return {WordLists::kMostLetters, false, false,
            Tr(engine, "A word has {fewest} to {most} letters",
               {{"fewest", std::to_string(WordLists::kFewestLetters)},
                {"most", std::to_string(WordLists::kMostLetters)}})};
}
}  // namespace

// Returns a copy, so a caller can go on using it after Show has filled lists_ anew: ConfirmDelete
// still names the list it has just deleted.
std::optional<WordList> ListsView::Chosen() const {
    for (const WordList& l : lists_)
        if (selected_ && l.id == *selected_) return l;
    return std::nullopt;
}

// There is one message for the whole page, so each call replaces the last one, and an empty text
// clears it.
void ListsView::Say(const std::string& text) {
    if (message) message->text = text;
}

// Reads the lists again and redraws the whole page. A list given in select becomes the chosen one;
// without it the earlier choice is kept while that list still exists. The methods that change a
// list call this afterwards, so the page follows what is stored.
void ListsView::Show(std::optional<int64_t> select) {
    Family* family = Session::Of(engine()).family();
    lists_.clear();
    if (!family) {
        Say(Tr(engine(), "The word lists cannot be opened"));
    } else {
        try {
            lists_ = WordLists(*family).Lists();
        } catch (const std::exception& e) {
            // lists_ was cleared above and the failed call assigned nothing, so the page shows no
            // lists rather than old ones.
            Say(Sentence(engine(), e.what()));
        }
    }
    if (select) selected_ = select;
    auto at = std::find_if(lists_.begin(), lists_.end(),
                           [&](const WordList& l) { return selected_ && l.id == *selected_; });
    // The chosen list may be gone, for instance just deleted, or none was chosen yet. The first
    // list takes its place, and the chosen word is dropped because it belonged to the other list.
    // With no lists at all, at is both begin and end, so the index below is 0.
    if (at == lists_.end()) {
        at = lists_.begin();
        selected_ = lists_.empty() ? std::nullopt : std::optional<int64_t>(lists_.front().id);
        selectedWord_.reset();
    }
    // The page of buttons that holds the chosen list.
    size_t index = static_cast<size_t>(at - lists_.begin());
    // Turns the page when a list was asked for or the chosen one is not among the rows shown, and
    // otherwise leaves it. The division rounds down to the first row of a page: if a page held 4
    // rows, index 9 would give 9 / 4 * 4 = 8.
    if (select || firstRow_ >= lists_.size() || index < firstRow_ ||
        index >= firstRow_ + kRowsPerPage)
        firstRow_ = index / kRowsPerPage * kRowsPerPage;
    // The delete question names one list, and the chosen list may have just changed, so a redraw
    // puts the question away.
    if (confirm) confirm->SetShown(false);
    MakeRows();
    auto list = Chosen();
    if (editor) editor->SetShown(list.has_value());
    if (empty) empty->object().SetShown(!list);
    if (!list) {
        // An empty list takes away the word buttons left from the list shown before.
        MakeWords({});
        return;
    }
    // A word no longer in the list must not stay chosen, or RemoveWord and WordPicture would go on
    // to act on it.
    if (selectedWord_ &&
        std::find(list->words.begin(), list->words.end(), *selectedWord_) == list->words.end())
        selectedWord_.reset();
    if (picture)
        picture->image = list->picture.empty()
                             ? ListCardPicture("", list->name, LanguageOf(engine()).alphabet())
                             : WordPicturePath(list->picture);
    if (name) name->text = list->name;
    if (count)
        count->text = Tr(engine(), "{count} of {most} words",
                         {{"count", std::to_string(list->words.size())},
                          {"most", std::to_string(WordLists::kMostWords)}});
    MakeWords(*list);
}

// Replaces the row buttons with one for each list on the current page. The button's name carries
// the list's id, which is how ChooseList finds the list again: List12 stands for id 12. Call it
// whenever lists_, firstRow_ or the chosen list changes.
void ListsView::MakeRows() {
    for (auto& r : rowObjects_)
        if (r) r->Remove();
    rowObjects_.clear();
    if (!rows) return;
    const OperationInfo* choose = classInfo().FindOperation("ChooseList");
    const Alphabet& alphabet = LanguageOf(engine()).alphabet();
    for (size_t i = firstRow_; i < lists_.size() && i < firstRow_ + kRowsPerPage; ++i) {
        const WordList& list = lists_[i];
        Object& made = PlacePart(engine(), row, *rows, rows->position, [&](Object& button) {
            button.SetName(kRowPrefix + std::to_string(list.id));
            auto* card = button.Get<Picture>();
            if (card) card->tint = selected_ && *selected_ == list.id ? kChosenRow : kOtherRow;
            // A tap hands the card's picture to ChooseList, which reads the id from the name of
            // the object the picture belongs to.
            if (auto* b = button.Get<Button>())
                b->bindings.push_back({Ref<Component>(this), choose, Ref<Component>(card)});
            if (Object* p = button.FindChild("Picture"))
                if (auto* pic = p->Get<Picture>())
                    // As the main menu shows the list: its first letter, if no picture.
                    pic->image = list.picture.empty() ? ListCardPicture("", list.name, alphabet)
                                                      : WordPicturePath(list.picture);
            if (Object* n = button.FindChild("Name"))
                if (auto* text = n->Get<Text>()) text->text = list.name;
        });
        rowObjects_.emplace_back(&made);
    }
    if (previous) previous->SetShown(firstRow_ > 0);
    // A last page that is exactly full shows no next button, because firstRow_ + kRowsPerPage then
    // equals the number of lists.
    if (next) next->SetShown(firstRow_ + kRowsPerPage < lists_.size());
}

// Replaces the word buttons with one for each word of the list. Each button is named by the word
// itself, without a prefix, and ChooseWord takes that name as the chosen word.
void ListsView::MakeWords(const WordList& list) {
    for (auto& w : wordObjects_)
        if (w) w->Remove();
    wordObjects_.clear();
    if (!words) return;
    const OperationInfo* choose = classInfo().FindOperation("ChooseWord");
    for (size_t i = 0; i < list.words.size(); ++i) {
        const std::string& word = list.words[i];
        // pictures may be shorter than words; a word past its end counts as having no picture
        // picked.
        const std::string& picked = i < list.pictures.size() ? list.pictures[i] : std::string();
        // As the word's level shows it.
        std::string shown = ListWordPicture(engine().dataDir(), word, picked);
        Object& made = PlacePart(engine(), chip, *words, words->position, [&](Object& button) {
            button.SetName(word);
            auto* card = button.Get<Picture>();
            // selectedWord_ is optional, and an empty one equals no word, so without a choice all
            // cards get the plain tint.
            if (card) card->tint = selectedWord_ == word ? kChosenWord : kOtherWord;
            if (auto* b = button.Get<Button>())
                b->bindings.push_back({Ref<Component>(this), choose, Ref<Component>(card)});
            if (Object* p = button.FindChild("Picture"))
                if (auto* pic = p->Get<Picture>()) pic->image = shown;
            if (Object* n = button.FindChild("Word"))
                if (auto* text = n->Get<Text>()) text->text = word;
        });
        wordObjects_.emplace_back(&made);
    }
}

void ListsView::ChooseList(Picture* button) {
    if (!button) return;
    const std::string& n = button->object().name();
    if (n.rfind(kRowPrefix, 0) != 0) return;
    // stoll throws when no number follows the prefix or when it is too large. The choice then
    // stays as it was.
    try {
        selected_ = std::stoll(n.substr(std::string(kRowPrefix).size()));
    } catch (const std::exception&) {
        engine().LogOnce("a list button is not named by its list: " + n);
        return;
    }
    selectedWord_.reset();
    // Cleared before Show and not after it, so that a reading error told by Show stays on the
    // page.
    Say("");
    Show();
}

void ListsView::ChooseWord(Picture* button) {
    if (!button) return;
    selectedWord_ = button->object().name();
    Say("");  // "Tap a word first", or what was done to another word
    // The buttons are only tinted again, not rebuilt, since neither the words nor their pictures
    // have changed. A button already being removed is skipped.
    for (auto& w : wordObjects_)
        if (w && !w->removing())
            if (auto* card = w->Get<Picture>())
                card->tint = w->name() == *selectedWord_ ? kChosenWord : kOtherWord;
}

// Asks for the list's name and then, on the same keyboard, for its first word. A text returned by
// the callback is shown on the keyboard, which stays open; nullopt means the typing was accepted.
void ListsView::NewList() {
    if (!keyboard || !Session::Of(engine()).family()) {
        Say(Tr(engine(), "The word lists cannot be opened"));
        return;
    }
    keyboard->Open(
        Tr(engine(), "The new list's name"), "",
        [this](const std::string& typed) -> std::optional<std::string> {
            Family* family = Session::Of(engine()).family();
            if (!family) return Tr(engine(), "The word lists cannot be opened");
            std::string listName;
            try {
                // The search for a list of the same name uses the checked form of the name, the
                // one later handed to Add, not the text as typed.
                listName = WordLists::CheckedName(typed);
                if (auto same = WordLists(*family).Find(listName))
                    return Tr(engine(), "There is already a list called {name}",
                              {{"name", same->name}});
            } catch (const std::exception& e) {
                return Sentence(engine(), e.what());
            }
            // Nothing is kept until the list has its first word.
            draft_ = listName;
            // The id 0 stands for a list not made yet: Offer then checks the word alone, and Join
            // adds a list instead of changing one.
            OpenWordKeyboard(0, listName,
                             Tr(engine(), "The first word of {name}", {{"name", listName}}));
            // draft_ must be set before this starts, as the routine ends at once when it finds no
            // draft.
            StartRoutine(DropDraftWithoutAWord());
            return std::nullopt;
        },
        ListName(engine()));
}

// The callback holds copies of the id and the name, because it runs after this method has
// returned.
void ListsView::OpenWordKeyboard(int64_t list, const std::string& listName,
                                 const std::string& heading) {
    if (!keyboard) return;
    keyboard->Open(
        heading, "",
        [this, list, listName](const std::string& typed) { return Offer(list, listName, typed); },
        Word(engine()));
}

// Checks a typed word, then stores it at once or has the voice say it first. The list's words are
// read again here, since they may have changed while the keyboard was open. Nullopt means that the
// word is in the list; a text is shown on the keyboard.
std::optional<std::string> ListsView::Offer(int64_t list, const std::string& listName,
                                            const std::string& typed) {
    Family* family = Session::Of(engine()).family();
    if (!family) return Tr(engine(), "The word lists cannot be opened");
    WordLists all(*family, LanguageOf(engine()).alphabet());
    std::vector<std::string> now;
    if (list != 0) {
        auto current = all.Find(list);
        if (!current) return Tr(engine(), "The list is gone");
        now = current->words;
    }
    now.push_back(typed);
    try {
        // The old words and the new one are checked together, so that rules about the whole list,
        // such as how many words it may hold, apply too.
        now = WordLists::CheckedWords(now, LanguageOf(engine()).alphabet());
    } catch (const WordListError& e) {
        return Sentence(engine(), e.what());
    }
    // The typed word was added last, so the last of the checked words is its checked form. That
    // form is spoken and stored.
    Waiting w{list, listName, now.back()};
    // It takes the place of a word still waiting for the voice.
    const uint64_t offer = ++offers_;
    // A build without a voice keeps the word as it is: it plays without being said.
    if (!ListPlay::HasVoice(engine())) return Join(w);
    fs::path folder = list ? all.ClipFolder(list) : family->saveDir() / "lists" / kDraftFolder;
    switch (ListPlay::RequestClip(engine(), folder, w.word)) {
        case WordClipState::Ready:
            return Join(w);
        case WordClipState::Failed:
            return NoVoice(engine(), w.word, ListPlay::ClipError(engine(), folder, w.word));
        case WordClipState::Pending:
            break;
    }
    // The keyboard stays open until the voice has said the word, or failed to.
    StartRoutine(JoinOnceSaid(w, folder, offer));
    // Shown while the routine waits; the routine later puts an error in its place or closes the
    // keyboard.
    return Tr(engine(), "The voice is saying \"{word}\"...", {{"word", w.word}});
}

// A missing keyboard counts as closed, which ends the waits that depend on it.
bool ListsView::KeyboardOpen() const { return keyboard && keyboard->open(); }

// Repeats the request until the clip is ready or has failed, then stores the word or tells the
// reason on the keyboard. The parameters are taken by value because the routine goes on after
// Offer has returned and its own variables are gone.
Routine ListsView::JoinOnceSaid(Waiting w, fs::path folder, uint64_t offer) {
    WordClipState said = WordClipState::Pending;
    // Cancel on the keyboard takes the word back, and so does a word offered after it.
    co_await WaitUntil([&] {
        if (offer != offers_ || !KeyboardOpen()) return true;
        said = ListPlay::RequestClip(engine(), folder, w.word);
        return said != WordClipState::Pending;
    });
    // Still Pending here means the wait ended because the keyboard closed or a newer word was
    // offered, so nothing is stored. A word with offer number 3 gives up as soon as offers_ is 4.
    if (said == WordClipState::Pending) co_return;
    std::optional<std::string> wrong =
        said == WordClipState::Ready
            ? Join(w)
            : NoVoice(engine(), w.word, ListPlay::ClipError(engine(), folder, w.word));
    // The keyboard needs no test here: said leaves Pending only in a step that found the keyboard
    // open.
    if (wrong)
        keyboard->Say(*wrong);
    else
        keyboard->Cancel();
}

// Watches a named list that has no word yet. It ends quietly once Join has cleared draft_; if the
// keyboard closes first, the name is forgotten and the page says that no list was made.
Routine ListsView::DropDraftWithoutAWord() {
    co_await WaitUntil([this] { return !draft_ || !KeyboardOpen(); });
    if (!draft_) co_return;  // kept with its first word
    draft_.reset();
    Say(Tr(engine(), "No list was made: a list needs at least one word"));
    // A first word spoken for a list never made is nobody's.
    std::error_code ec;
    // With an error code remove_all reports a failure there instead of throwing, and a folder that
    // does not exist is no error. The result is ignored, as the list is already given up.
    if (Family* family = Session::Of(engine()).family())
        fs::remove_all(family->saveDir() / "lists" / kDraftFolder, ec);
}

// Follows the clip of one imported word and says something only if the voice fails. Import starts
// one routine for each word and they share the one message, so a later failure replaces an earlier
// one.
Routine ListsView::SayDroppedWord(fs::path folder, std::string word) {
    WordClipState said = WordClipState::Pending;
    auto decided = [&] {
        said = ListPlay::RequestClip(engine(), folder, word);
        return said != WordClipState::Pending;
    };
    // Asked at once, so that a word the voice already knows is told in this frame.
    if (!decided()) co_await WaitUntil(decided);
    if (said == WordClipState::Failed)
        Say(NoVoice(engine(), word, ListPlay::ClipError(engine(), folder, word)));
}

// Stores the word, as the first of a new list or one more in an existing list, and returns nullopt
// or the reason it could not. Time may have passed since Offer checked the word, so the list is
// looked up again and errors from storing are caught here too.
std::optional<std::string> ListsView::Join(const Waiting& w) {
    Family* family = Session::Of(engine()).family();
    if (!family) return Tr(engine(), "The word lists cannot be opened");
    WordLists all(*family, LanguageOf(engine()).alphabet());
    try {
        if (w.list == 0) {
            // If this throws, draft_ is kept and the reason goes back to the keyboard, so another
            // first word can be tried.
            WordList made = all.Add(w.listName, {w.word});
            // Said again into the list's own folder, now that it has one: the voice can.
            ListPlay::RequestClip(engine(), all.ClipFolder(made.id), w.word);
            std::error_code ec;
            fs::remove_all(family->saveDir() / "lists" / kDraftFolder, ec);
            // Cleared before the keyboard closes, so DropDraftWithoutAWord does not report the
            // list as never made.
            draft_.reset();
            Show(made.id);
            Say(Tr(engine(), "{name} was made: add its words with + Word", {{"name", made.name}}));
            return std::nullopt;
        }
        auto list = all.Find(w.list);
        if (!list) return Tr(engine(), "The list is gone");
        std::vector<std::string> now = list->words;
        now.push_back(w.word);
        all.SetWords(w.list, now);
        Show(w.list);
        Say(Tr(engine(), "\"{word}\" was added to {name}",
               {{"word", w.word}, {"name", list->name}}));
    } catch (const std::exception& e) {
        return Sentence(engine(), e.what());
    }
    return std::nullopt;
}

// Opens the keyboard with the present name filled in. The callback keeps the id from this moment,
// so the new name goes to this list even if another is chosen by then.
void ListsView::Rename() {
    auto list = Chosen();
    if (!keyboard || !list) return;
    int64_t id = list->id;
    keyboard->Open(
        Tr(engine(), "A new name for {name}", {{"name", list->name}}), list->name,
        [this, id](const std::string& typed) -> std::optional<std::string> {
            Family* family = Session::Of(engine()).family();
            if (!family) return Tr(engine(), "The word lists cannot be opened");
            try {
                WordLists(*family).Rename(id, typed);
            } catch (const std::exception& e) {
                return Sentence(engine(), e.what());
            }
            Show(id);
            Say("");
            return std::nullopt;
        },
        ListName(engine()));
}

// Only asks the question: ConfirmDelete does the deleting, and Keep puts the question away.
void ListsView::Delete() {
    auto list = Chosen();
    if (!list || !confirm) return;
    if (confirmText) {
        const std::string wordCount = std::to_string(list->words.size());
        // One word has a sentence of its own, so each form can be translated as a whole; any other
        // count uses the second.
        confirmText->text = list->words.size() == 1
                                ? Tr(engine(), "Delete the list {name} and its {count} word?",
                                     {{"name", list->name}, {"count", wordCount}})
                                : Tr(engine(), "Delete the list {name} and its {count} words?",
                                     {{"name", list->name}, {"count", wordCount}});
    }
    confirm->SetShown(true);
}

void ListsView::ConfirmDelete() {
    Family* family = Session::Of(engine()).family();
    auto list = Chosen();
    // Deletes only while the question is showing. The question is hidden before anything else is
    // done, so a second call finds it gone and does nothing.
    if (!confirm || !confirm->shownSelf()) return;
    confirm->SetShown(false);
    if (!family || !list) return;
    try {
        WordLists(*family).Remove(list->id);
    } catch (const std::exception& e) {
        Say(Sentence(engine(), e.what()));
        return;
    }
    // With no choice left, Show takes the first remaining list, or shows the empty page.
    selected_.reset();
    Show();
    Say(Tr(engine(), "{name} was deleted", {{"name", list->name}}));
}

void ListsView::Keep() {
    if (confirm) confirm->SetShown(false);
}

void ListsView::AddWord() {
    auto list = Chosen();
    if (!list) return;
    if (list->words.size() >= WordLists::kMostWords) {
        // The rules' own message for a list that is full: one word more than it may hold.
        std::vector<std::string> more = list->words;
        // The repeated word only makes the count one too high for the check; this copy is never
        // stored.
        more.push_back(list->words.front());
        try {
            WordLists::CheckedWords(more, LanguageOf(engine()).alphabet());
        } catch (const WordListError& e) {
            Say(Sentence(engine(), e.what()));
        }
        return;
    }
    OpenWordKeyboard(list->id, list->name,
                     Tr(engine(), "A new word for {name}", {{"name", list->name}}));
}

void ListsView::RemoveWord() {
    Family* family = Session::Of(engine()).family();
    auto list = Chosen();
    if (!family || !list) return;
    if (!selectedWord_) {
        Say(Tr(engine(), "Tap a word first"));
        return;
    }
    std::vector<std::string> now = list->words;
    now.erase(std::remove(now.begin(), now.end(), *selectedWord_), now.end());
    try {
        // The rules decide whether the shorter list is allowed. If they refuse, their message is
        // shown and the word stays chosen.
        WordLists(*family, LanguageOf(engine()).alphabet()).SetWords(list->id, now);
    } catch (const std::exception& e) {
        Say(Sentence(engine(), e.what()));
        return;
    }
    // Copied before the reset below, because the closing message still names the word.
    std::string gone = *selectedWord_;
    selectedWord_.reset();
    Show(list->id);
    Say(Tr(engine(), "\"{word}\" was taken out of {name}", {{"word", gone}, {"name", list->name}}));
}

// The picker answers later, so its callback carries the list's id and asks for the family again
// instead of keeping a pointer to it.
void ListsView::ListPicture() {
    auto list = Chosen();
    if (!list || !picker) return;
    int64_t id = list->id;
    const std::string heading = Tr(engine(), "A picture for {name}", {{"name", list->name}});
    picker->Open(heading, list->picture, [this, id](const std::string& p) {
        Family* family = Session::Of(engine()).family();
        if (!family) return;
        try {
            WordLists(*family, LanguageOf(engine()).alphabet()).SetPicture(id, p);
        } catch (const std::exception& e) {
            Say(Sentence(engine(), e.what()));
            return;
        }
        Show(id);
    });
}

void ListsView::WordPicture() {
    auto list = Chosen();
    if (!list || !picker) return;
    if (!selectedWord_) {
        Say(Tr(engine(), "Tap a word first"));
        return;
    }
    // The word is copied, so the picture goes to the word chosen now even if another is tapped
    // before the picker answers.
    std::string word = *selectedWord_, current;
    // pictures may be shorter than words, so both sizes are tested; a word without an entry leaves
    // current empty.
    for (size_t i = 0; i < list->words.size() && i < list->pictures.size(); ++i)
        if (list->words[i] == word) current = list->pictures[i];
    int64_t id = list->id;
    picker->Open(Tr(engine(), "A picture for \"{word}\" (none: its own)", {{"word", word}}),
                 current, [this, id, word](const std::string& p) {
                     Family* family = Session::Of(engine()).family();
                     if (!family) return;
                     const Alphabet& letters = LanguageOf(engine()).alphabet();
                     try {
                         WordLists(*family, letters).SetWordPicture(id, word, p);
                     } catch (const std::exception& e) {
                         Say(Sentence(engine(), e.what()));
                         return;
                     }
                     Show(id);
                 });
}

void ListsView::PreviousLists() {
    // The test keeps firstRow_ from going below 0 on the first page. Turning pages leaves the
    // chosen list as it is, and the next Show turns back to that list's page.
    if (firstRow_ >= kRowsPerPage) firstRow_ -= kRowsPerPage;
    MakeRows();
}

void ListsView::NextLists() {
    // Stops at the last page: if a page held 4 rows, 9 lists would have pages starting at 0, 4 and
    // 8, and 8 + 4 < 9 is false.
    if (firstRow_ + kRowsPerPage < lists_.size()) firstRow_ += kRowsPerPage;
    MakeRows();
}

// Makes a list from a text file and shows it, then has the voice say its words. The file's name
// without its ending is offered as the list's name: animals.txt gives animals.
void ListsView::Import(const std::string& path) {
    Family* family = Session::Of(engine()).family();
    std::string file = fs::path(path).filename().string();
    if (!family) {
        Say(Tr(engine(), "The word lists cannot be opened"));
        return;
    }
    FileBytes read = ReadBoundedFile(path, WordLists::kLargestFile);
    if (!read.bytes) {
        // A file over the limit is known only by how the reader's error text begins. If that
        // wording changes, the longer explanation is no longer shown.
        bool large = read.error.rfind("larger than", 0) == 0;
        Say(large ? Tr(engine(), "{file}: {why}: a word list is a short text file",
                       {{"file", file}, {"why", read.error}})
                  : Tr(engine(), "{file}: {why}", {{"file", file}, {"why", read.error}}));
        return;
    }
    WordLists all(*family, LanguageOf(engine()).alphabet());
    WordList made;
    try {
        made = all.Add(fs::path(path).stem().string(),
                       WordLists::ReadWordFile(*read.bytes, LanguageOf(engine()).alphabet()));
    } catch (const std::exception& e) {
        Say(Tr(engine(), "{file}: {why}", {{"file", file}, {"why", e.what()}}));
        return;
    }
    Show(made.id);
    const std::string wordCount = std::to_string(made.words.size());
    // Said before the voice is asked for the words: a clip can fail within this same frame, and
    // this message would otherwise cover the failure.
    Say(made.words.size() == 1 ? Tr(engine(), "{name} was made from {file} with {count} word",
                                    {{"name", made.name}, {"file", file}, {"count", wordCount}})
                               : Tr(engine(), "{name} was made from {file} with {count} words",
                                    {{"name", made.name}, {"file", file}, {"count", wordCount}}));
    // Spoken now, so the words are ready by the time a child plays them.
    if (ListPlay::HasVoice(engine()))
        for (const std::string& w : made.words)
            StartRoutine(SayDroppedWord(all.ClipFolder(made.id), w));
}

void ListsView::Bind(ClassBuilder<ListsView>& b) {
    b.Field("row", &ListsView::row)
        .Field("chip", &ListsView::chip)
        .Field("rows", &ListsView::rows)
        .Field("previous", &ListsView::previous)
        .Field("next", &ListsView::next)
        .Field("editor", &ListsView::editor)
        .Field("empty", &ListsView::empty)
        .Field("picture", &ListsView::picture)
        .Field("name", &ListsView::name)
        .Field("count", &ListsView::count)
        .Field("message", &ListsView::message)
        .Field("words", &ListsView::words)
        .Field("confirm", &ListsView::confirm)
        .Field("confirmText", &ListsView::confirmText)
        .Field("keyboard", &ListsView::keyboard)
        .Field("picker", &ListsView::picker);
    // MakeRows and MakeWords look up ChooseList and ChooseWord by these texts, so a name changed
    // here must be changed there too.
    b.Operation("NewList", &ListsView::NewList)
        .Operation("ChooseList", &ListsView::ChooseList)
        .Operation("ChooseWord", &ListsView::ChooseWord)
        .Operation("Rename", &ListsView::Rename)
        .Operation("Delete", &ListsView::Delete)
        .Operation("ConfirmDelete", &ListsView::ConfirmDelete)
        .Operation("Keep", &ListsView::Keep)
        .Operation("AddWord", &ListsView::AddWord)
        .Operation("RemoveWord", &ListsView::RemoveWord)
        .Operation("ListPicture", &ListsView::ListPicture)
        .Operation("WordPicture", &ListsView::WordPicture)
        .Operation("PreviousLists", &ListsView::PreviousLists)
        .Operation("NextLists", &ListsView::NextLists);
}

}  // namespace zorva
