// The widgets the hints borrow. A hint lifts the widget it points at out of its screen into its
// own panel, so that it draws over the shade and still takes taps; the widget belongs to its
// screen and goes back however the hint ends. Two hints may point at one widget at the same time
// (the sea dialog's return button): it sits in whichever of their panels draws on top, so it is
// never under a shade, and when one ends it passes to the other; once none holds it, it goes home
// to its old place among its siblings (draw order and hit order are sibling order). Main thread
// only.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Node.h"

namespace ui {

class GuideLoans {
  public:
    // Lends `widget` to the hint whose panel is `hint`, to sit under `holder` (a node of that
    // panel) as its first child when `first`, keeping its place on the screen. A widget lent
    // already keeps its first home. False when the widget has no parent.
    bool Lend(engine::Node& widget, const engine::Node& hint, engine::Node& holder, bool first);
    // Ends `hint`'s loan of `widget`: the widget goes to the hint still holding it, or home. A
    // home gone meanwhile takes its widget with it. Nothing when `hint` holds no loan.
    void GiveBack(const engine::NodeHandle& widget, const engine::Node& hint);
    // The parent the widget was lent from; null when it is not lent.
    engine::Node* Home(const engine::Node& widget) const;

  private:
    struct Holder {
        engine::NodeHandle hint, holder;
        bool first = false;
    };
    struct Loan {
        engine::NodeHandle widget, home;
        int siblingIndex = 0;
        std::vector<Holder> holders;  // oldest first
    };

    // Puts the loan's widget under the holder whose panel draws on top.
    static void Settle(Loan& loan);
    Loan* Find(const engine::Node& widget);
    const Loan* Find(const engine::Node& widget) const;

    std::vector<Loan> loans_;
};

}  // namespace ui
