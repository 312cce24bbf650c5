/*
 * Lists the word pictures on disk, shows them a page at a time in one reused set of cells, and
 * passes the chosen word to a callback. Open reloads the list, stores the callback and finds the
 * starting page; Look then redraws the cells from `pictures_`, `page_` and `current_`, as it does
 * after each page turn. Pick and None both end in Hand, which closes the panel before it runs the
 * callback, while Cancel closes it and drops the callback unrun.
 */
#include "screens/PicturePicker.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/Engine.hpp"
#include "model/WordLists.hpp"
#include "play/LevelLibrary.hpp"

namespace zorva {

namespace {
constexpr Color kCurrentCell = Color::White();
constexpr Color kOtherCell{1, 1, 1, 0.8f};
constexpr const char* kWordPictures = "pictures/words/";
}  // namespace

std::vector<std::string> ShippedWordPictures(const std::string& dataDir, const Alphabet& alphabet) {
    namespace fs = std::filesystem;
    std::vector<std::string> words;
    std::error_code ec;
    // The error code keeps a missing or unreadable folder from throwing: the loop ends and the
    // words found so far are returned, perhaps none.
    for (fs::directory_iterator it(fs::path(dataDir) / kWordPictures, ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path& p = it->path();
        std::string stem = p.stem().string();
        // Only names a list could keep; they are alike in every language.
        if (p.extension() == ".png" && (WordLists::PictureName(stem) || alphabet.Spells(stem)))
            words.push_back(stem);
    }
    // Directory order is unspecified, and the page of a word is worked out from its place in this
    // list.
    std::sort(words.begin(), words.end());
    return words;
}

int PicturePicker::pages() const {
    // Rounds up: 24 pictures make (24 + 23) / 24 = 1 page and 25 make 2. An empty list still
    // counts as one page.
    return std::max(1, static_cast<int>((pictures_.size() + kPerPage - 1) / kPerPage));
}

void PicturePicker::Open(const std::string& heading, const std::string& current, Picked picked) {
    if (!panel || !grid) {
        engine().LogOnce("the picture picker has no panel or grid");
        return;
    }
    // Read each time: in the browser the pictures come with the later data.
    pictures_ = ShippedWordPictures(engine().dataDir(), LanguageOf(engine()).alphabet());
    MakeCells();
    current_ = current;
    picked_ = std::move(picked);
    auto at = std::find(pictures_.begin(), pictures_.end(), current);
    // The word at index 30 is on page 30 / 24 = 1, the second. An empty or unknown word opens the
    // first page.
    page_ = at == pictures_.end() ? 0 : static_cast<int>((at - pictures_.begin()) / kPerPage);
    if (title) title->text = heading;
    panel->SetShown(true);
    Look();
}

void PicturePicker::MakeCells() {
    // The cells are made on the first opening only; later ones refill the same objects.
    if (!cells_.empty()) return;
    const OperationInfo* pick = classInfo().FindOperation("Pick");
    for (int i = 0; i < kPerPage; ++i) {
        Object& cell = engine().CreateObject("Cell" + std::to_string(i), grid.get());
        cell.Add<LayoutRect>();  // the grid gives it its cell's size
        auto& picture = cell.Add<Picture>();
        auto& button = cell.Add<Button>();
        // Each button hands its own picture to Pick, which is looked up by the name given in Bind,
        // so the two must stay alike.
        button.bindings.push_back({Ref<Component>(this), pick, Ref<Component>(&picture)});
        cells_.emplace_back(&picture);
    }
}

void PicturePicker::Look() {
    for (size_t i = 0; i < kPerPage; ++i) {
        if (!cells_[i]) continue;
        // With 30 pictures, page 1 starts at 24: cells 0 to 5 show pictures 24 to 29 and the other
        // 18 are hidden.
        size_t at = static_cast<size_t>(page_ * kPerPage) + i;
        Object& cell = cells_[i]->object();
        cell.SetShown(at < pictures_.size());
        if (at >= pictures_.size()) continue;
        // Named by its word, so a script or a test can tap "cat".
        cell.SetName(pictures_[at]);
        cells_[i]->image = WordPicturePath(pictures_[at]);
        cells_[i]->tint = pictures_[at] == current_ ? kCurrentCell : kOtherCell;
    }
    if (page)
        page->text = pictures_.empty()
                         ? "The pictures are still loading"
                         : std::to_string(page_ + 1) + " / " + std::to_string(pages());
    if (previous) previous->SetShown(page_ > 0);
    if (next) next->SetShown(page_ + 1 < pages());
}

void PicturePicker::Pick(Picture* cell) {
    if (!open() || !cell) return;
    // The word is read back from the object's name, so the name Look sets is what gets picked, not
    // just a label.
    Hand(cell->object().name());
}

void PicturePicker::None() {
    if (open()) Hand("");
}

void PicturePicker::Hand(const std::string& picture) {
    // A copy: what it does may open the picker again.
    Picked picked = std::move(picked_);
    // Cancel clears `picked_`, so the callback has to be moved out before it; closing after the
    // callback would shut a picker that the callback had just opened again.
    Cancel();
    if (picked) picked(picture);
}

void PicturePicker::Previous() {
    if (page_ > 0) --page_;
    Look();
}

void PicturePicker::Next() {
    if (page_ + 1 < pages()) ++page_;
    Look();
}

void PicturePicker::Cancel() {
    picked_ = nullptr;
    if (panel) panel->SetShown(false);
}

void PicturePicker::Bind(ClassBuilder<PicturePicker>& b) {
    b.Field("panel", &PicturePicker::panel)
        .Field("grid", &PicturePicker::grid)
        .Field("title", &PicturePicker::title)
        .Field("page", &PicturePicker::page)
        .Field("previous", &PicturePicker::previous)
        .Field("next", &PicturePicker::next);
    b.Operation("Pick", &PicturePicker::Pick)
        .Operation("None", &PicturePicker::None)
        .Operation("Previous", &PicturePicker::Previous)
        .Operation("Next", &PicturePicker::Next)
        .Operation("Cancel", &PicturePicker::Cancel);
}

}  // namespace zorva
