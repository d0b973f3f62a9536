#pragma once
// The zoom of the worksheet print preview: one choice for the whole program,
// kept while it runs, given its start value when the main window loads.

namespace velorim {

// Index into the preview's zoom choices; 8 is "Page Height".
inline constexpr int kPageHeightZoomIndex = 8;

// The one program-wide value; the main window sets it on loading.
inline int previewZoomIndex = kPageHeightZoomIndex;

} // namespace velorim
