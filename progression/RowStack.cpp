/*
 * Places a node's visible children in one column.
 */
#include "progression/RowStack.h"

#include "engine/scene/Node.h"

namespace progression {

void StackRows(engine::Node& content, float gap) {
    float y = -gap;
    for (const auto& row : content.Children()) {
        if (!row->IsActiveSelf() || !row->HasRect()) continue;
        row->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        row->SetPivot({0.5f, 1.0f});
        row->SetAnchoredPosition({0.0f, y});
        y -= row->SizeDelta().y + gap;
    }
    // y already includes the closing gap: rows of 100 and 50 with gap 16 give 16+100+16+50+16 =
    // 198.
    if (content.HasRect()) content.SetSizeDelta({content.SizeDelta().x, -y});
}

}  // namespace progression
