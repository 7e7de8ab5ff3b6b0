/*
 * Fills the wheel's result card from a spin's outcome, sizes it to the rows in use and runs its
 * pop-in and delayed shrink. Texts are set first, then the rows are stacked from the top with one
 * running y, which also gives the card's height. Showing and hiding with a runner both end the
 * card's earlier tweens, so an old shrink can't close a newer card.
 */
#include "rewards/WheelResultCard.h"

#include <string>

#include "core/LanguageManager.h"
#include "core/base/BaseUtils.h"
#include "core/language/TextFormat.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenRunner.h"

namespace rewards {
namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kTopMargin = 12.0f;
constexpr float kRowGap = 4.0f;
constexpr float kBottomMargin = 14.0f;

// Shows `row` with `text` below the rows above it (y is the next row's top, moved on).
void PlaceRow(engine::Node* row, bool shown, float& y) {
    if (!row) return;
    row->SetActive(shown);
    // A hidden row leaves y alone, so the rows below close up. A title 30 high moves y from 12 to
    // 12 + 30 + 4 = 46.
    if (!shown) return;
    row->SetAnchoredPosition({row->AnchoredPosition().x, -y});
    y += row->SizeDelta().y + kRowGap;
}

}  // namespace

void ShowWheelResult(engine::Node& card, const WheelResult& result, engine::TweenRunner* tweens) {
    const core::LanguageData* texts = core::CurrentTexts();
    if (!texts) return;
    const std::string multiple = std::to_string(result.multiple);
    const std::string title = result.multiple > 0
                                  ? core::FormatText(texts->wheelWinIncome, {multiple})
                                  : texts->wheelWinJackpot;
    std::string detail;
    // Landing on 2 while 5 is running names the 5; equal multiples show the time left. The jackpot
    // gets no detail, so that row is hidden.
    if (result.multiple > 0 && result.runningMultiple > result.multiple) {
        detail =
            core::FormatText(texts->wheelHigherBoostRuns, {std::to_string(result.runningMultiple)});
    } else if (result.multiple > 0) {
        detail = texts->endRemaining + core::BaseUtils::GetTime(result.endsAt, result.now);
    }
    engine::Node* titleRow = card.Find("title");
    engine::Node* detailRow = card.Find("detail");
    engine::Node* rewardRow = card.Find("reward");
    engine::SetText(titleRow, title);
    engine::SetText(detailRow, detail);
    engine::SetText(rewardRow ? rewardRow->Find("amount") : nullptr,
                    "+" + std::to_string(result.diamonds));

    float y = kTopMargin;
    PlaceRow(titleRow, true, y);
    PlaceRow(detailRow, !detail.empty(), y);
    PlaceRow(rewardRow, result.diamonds > 0, y);
    // Swaps the gap added after the last row for the bottom margin.
    card.SetSizeDelta({card.SizeDelta().x, y - kRowGap + kBottomMargin});

    card.SetActive(true);
    if (!tweens) {
        card.SetLocalScale(1.0f);
        return;
    }
    tweens->KillTweensOf(card);
    card.SetLocalScale(0.0f);
    tweens->Scale(card, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack);
    const engine::NodeHandle handle = card.Handle();
    // Starts after 0.25 + 3 = 3.25 s and ends at 3.45 s. The card may be destroyed by then, so the
    // callback goes through a handle.
    tweens->Scale(card, 0.0f, kShrinkSeconds)
        .SetDelay(kPopSeconds + kWheelResultSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([handle] {
            if (engine::Node* node = handle.Get()) node->SetActive(false);
        });
}

void HideWheelResult(engine::Node& card, engine::TweenRunner* tweens) {
    if (tweens) tweens->KillTweensOf(card);
    card.SetActive(false);
}

}  // namespace rewards
