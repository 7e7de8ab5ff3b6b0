// Lists laid out in code: the scroll views' contents hold rows one under another,
// and the engine has no layout group that would place them.
#pragma once

namespace engine {
class Node;
}

namespace progression {

// Stacks the shown children that have a rect from the top of `content` down, `gap`
// canvas units apart (and from the top edge), and makes the content as tall as the
// stack so its scroll view reaches the last row.
void StackRows(engine::Node& content, float gap);

}  // namespace progression
