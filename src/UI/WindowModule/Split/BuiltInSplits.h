#pragma once

namespace WindowModule {

/// The layouts that come with the client: NormalSplit, by layout id, and MainSplit_0 to MainSplit_4.
const char* BuiltInSplitText();
/// The layout of visual tracking, under VisualTrackSplit.
const char* VisualTrackSplitText();

} // namespace WindowModule
