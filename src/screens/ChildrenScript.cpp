/*
 * Pages through the household's children, placing a fresh set of buttons for each page. OnLoad
 * copies the list and fixes the cell size from its full length; later page turns go through
 * ShowPage, which works from that copy, so a child added afterwards does not appear until OnLoad
 * runs again.
 */
#include "screens/ChildrenScript.hpp"

#include <algorithm>

#include "engine/Controls.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneLoader.hpp"
#include "model/Session.hpp"
#include "screens/ChildButton.hpp"
#include "screens/FamilyControl.hpp"

namespace zorva {

namespace {
// Up to four children a row at full size; more share two rows in smaller cells.
constexpr Vec2 kBigCell{250, 270};
constexpr Vec2 kSmallCell{200, 250};
constexpr int kBigColumns = 4;
constexpr int kSmallColumns = 6;
// Ties the page size to the small layout, two rows of six; changing either alone stops the build.
static_assert(ChildrenScript::kPerPage == 2 * kSmallColumns);
}  // namespace

void ChildrenScript::OnLoad() {
    if (!Session::Of(engine()).household()) {
        engine().Log("the children's screen opened without a family");
        return;
    }
    children_ = Session::Of(engine()).household()->Children();
    // Every page in the same cells, so turning one moves no button but the ones changed.
    if (auto* grid = object().Get<GridLayout>()) {
        // Eight children still fit two rows of four; the ninth switches to six columns.
        bool many = children_.size() > 2 * kBigColumns;
        grid->cellSize = many ? kSmallCell : kBigCell;
        grid->columns = many ? kSmallColumns : kBigColumns;
    }
    ShowPage(0);
}

int ChildrenScript::pages() const {
    // Rounds up: 12 children give (12 + 11) / 12 = 1 page, 13 give 2, and none give 0.
    return static_cast<int>((children_.size() + kPerPage - 1) / kPerPage);
}

void ChildrenScript::PreviousPage() {
    if (page_ > 0) ShowPage(page_ - 1);
}

void ChildrenScript::NextPage() {
    if (page_ + 1 < pages()) ShowPage(page_ + 1);
}

void ChildrenScript::ShowPage(int page) {
    page_ = page;
    for (auto& b : buttons_)
        if (b) b->Remove();
    buttons_.clear();
    const size_t first = static_cast<size_t>(page) * kPerPage;
    // The last page may be short: with 15 children, page 1 runs from index 12 up to 15.
    const size_t end = std::min(children_.size(), first + kPerPage);
    for (size_t i = first; i < end; ++i) {
        const Child& child = children_[i];
        Object& made = PlacePart(engine(), part, object(), object().position, [&](Object& button) {
            button.SetName("Child" + std::to_string(child.id));
            // No callback is given, so the button itself makes its child the one playing.
            if (auto* b = button.Get<ChildButton>()) b->Show(child);
        });
        buttons_.emplace_back(&made);
    }
    // Pages count from 0. With no children pages() is 0, and both arrows stay hidden.
    if (previous) previous->SetShown(page_ > 0);
    if (next) next->SetShown(page_ + 1 < pages());
}

void ChildrenScript::Bind(ClassBuilder<ChildrenScript>& b) {
    b.Field("part", &ChildrenScript::part)
        .Field("previous", &ChildrenScript::previous)
        .Field("next", &ChildrenScript::next)
        .Operation("PreviousPage", &ChildrenScript::PreviousPage)
        .Operation("NextPage", &ChildrenScript::NextPage);
}

}  // namespace zorva
