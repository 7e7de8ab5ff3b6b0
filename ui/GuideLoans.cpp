/*
 * Lends a widget to one or more hints by moving its node under a hint's holder, and puts it back
 * under its old parent and at its old place when the last hint returns it. Lend and GiveBack keep
 * the list of holders for each loan and call Settle to choose the hint drawn on top. Nodes are
 * kept as handles and looked up anew, since they may be gone by the next call.
 */
#include "ui/GuideLoans.h"

#include <algorithm>

namespace ui {
namespace {

void MoveUnder(engine::Node& widget, engine::Node& parent, bool first) {
    if (widget.Parent() != &parent) widget.SetParent(parent, true);
    if (first) widget.SetAsFirstSibling();
}

// Whether panel a draws over panel b: a later sibling draws later, so on top.
bool DrawsOver(const engine::Node& a, const engine::Node& b) {
    return a.Parent() == b.Parent() && a.SiblingIndex() > b.SiblingIndex();
}

}  // namespace

void GuideLoans::Settle(Loan& loan) {
    engine::Node* widget = loan.widget.Get();
    if (!widget || loan.holders.empty()) return;
    const Holder* top = &loan.holders.front();
    for (const Holder& held : loan.holders) {
        // Ties and hints under different parents go to the later entry, the more recent loan. With
        // siblings at 2, 5 and 3 the choice moves from 2 to 5 and stays there. Callers must drop
        // dead holders first, as the handles are dereferenced here.
        if (!DrawsOver(*top->hint.Get(), *held.hint.Get())) top = &held;
    }
    MoveUnder(*widget, *top->holder.Get(), top->first);
}

GuideLoans::Loan* GuideLoans::Find(const engine::Node& widget) {
    for (Loan& loan : loans_) {
        if (loan.widget.Get() == &widget) return &loan;
    }
    return nullptr;
}

const GuideLoans::Loan* GuideLoans::Find(const engine::Node& widget) const {
    for (const Loan& loan : loans_) {
        if (loan.widget.Get() == &widget) return &loan;
    }
    return nullptr;
}

bool GuideLoans::Lend(engine::Node& widget, const engine::Node& hint, engine::Node& holder,
                      bool first) {
    // Loans of widgets that have gone since (a bag item used up) end here.
    std::erase_if(loans_, [](const Loan& loan) { return !loan.widget; });
    Loan* loan = Find(widget);
    if (!loan) {
        engine::Node* home = widget.Parent();
        if (!home) return false;
        // Parent and place are recorded on the first loan only; on a second one the parent would
        // be a hint's holder, not the home.
        loans_.push_back({widget.Handle(), home->Handle(), widget.SiblingIndex(), {}});
        loan = &loans_.back();
    }
    // A hint that lends the same widget again replaces its entry, so one return is enough.
    std::erase_if(loan->holders, [&hint](const Holder& held) { return held.hint.Get() == &hint; });
    std::erase_if(loan->holders, [](const Holder& held) { return !held.hint || !held.holder; });
    loan->holders.push_back({hint.Handle(), holder.Handle(), first});
    Settle(*loan);
    return true;
}

void GuideLoans::GiveBack(const engine::NodeHandle& widget, const engine::Node& hint) {
    engine::Node* lent = widget.Get();
    Loan* loan = lent ? Find(*lent) : nullptr;
    if (!loan) return;
    auto& holders = loan->holders;
    const auto mine = std::find_if(holders.begin(), holders.end(), [&hint](const Holder& held) {
        return held.hint.Get() == &hint;
    });
    if (mine == holders.end()) return;
    holders.erase(mine);
    std::erase_if(holders, [](const Holder& held) { return !held.hint || !held.holder; });
    if (!holders.empty()) {
        Settle(*loan);
        return;
    }
    engine::Node* home = loan->home.Get();
    // Copied out before the erase below destroys the loan it belongs to.
    const int siblingIndex = loan->siblingIndex;
    std::erase_if(loans_, [lent](const Loan& other) { return other.widget.Get() == lent; });
    if (!home) {
        // Its screen is gone: kept in the guide layer it would show up with the next hint.
        lent->Destroy();
        return;
    }
    MoveUnder(*lent, *home, false);
    // Set after the move, because the index counts among the home's children.
    lent->SetSiblingIndex(siblingIndex);
}

engine::Node* GuideLoans::Home(const engine::Node& widget) const {
    const Loan* loan = Find(widget);
    return loan ? loan->home.Get() : nullptr;
}

}  // namespace ui
