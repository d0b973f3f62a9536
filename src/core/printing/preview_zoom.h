#pragma once
// The zoom choices of the worksheet print preview, and the one program-wide choice
// in force, kept while the program runs and given its start value when the main
// window loads.

#include <QCoreApplication>
#include <QString>

#include <array>

namespace velorim {

enum class PreviewViewMode { Percent, PageWidth, PageHeight, WholePage, MultiPage };

struct ZoomChoice {
    const char* entry; // as the page setup lists it
    PreviewViewMode mode;
    int percent; // Percent only
    int across;  // MultiPage only
    int down;
    // How many pages the preview shows at once.
    int pagesInView() const { return mode == PreviewViewMode::MultiPage ? across * down : 1; }
};

inline constexpr std::array<ZoomChoice, 14> kZoomChoices{{
    {QT_TRANSLATE_NOOP("PreviewZoom", "200%"), PreviewViewMode::Percent, 200, 1, 1},
    {QT_TRANSLATE_NOOP("PreviewZoom", "150%"), PreviewViewMode::Percent, 150, 1, 1},
    {QT_TRANSLATE_NOOP("PreviewZoom", "100%"), PreviewViewMode::Percent, 100, 1, 1},
    {QT_TRANSLATE_NOOP("PreviewZoom", "75%"), PreviewViewMode::Percent, 75, 1, 1},
    {QT_TRANSLATE_NOOP("PreviewZoom", "50%"), PreviewViewMode::Percent, 50, 1, 1},
    {QT_TRANSLATE_NOOP("PreviewZoom", "25%"), PreviewViewMode::Percent, 25, 1, 1},
    {QT_TRANSLATE_NOOP("PreviewZoom", "10%"), PreviewViewMode::Percent, 10, 1, 1},
    {QT_TRANSLATE_NOOP("PreviewZoom", "Page Width"), PreviewViewMode::PageWidth, 100, 1, 1},
    {QT_TRANSLATE_NOOP("PreviewZoom", "Page Height"), PreviewViewMode::PageHeight, 100, 1, 1},
    {QT_TRANSLATE_NOOP("PreviewZoom", "Whole Page"), PreviewViewMode::WholePage, 100, 1, 1},
    {QT_TRANSLATE_NOOP("PreviewZoom", "Two Pages"), PreviewViewMode::MultiPage, 100, 2, 1},
    {QT_TRANSLATE_NOOP("PreviewZoom", "Three Pages"), PreviewViewMode::MultiPage, 100, 3, 1},
    {QT_TRANSLATE_NOOP("PreviewZoom", "Four Pages"), PreviewViewMode::MultiPage, 100, 2, 2},
    {QT_TRANSLATE_NOOP("PreviewZoom", "Six Pages"), PreviewViewMode::MultiPage, 100, 3, 2},
}};

inline constexpr int kZoomChoiceCount = static_cast<int>(kZoomChoices.size());

inline bool isZoomIndex(int index) {
    return index >= 0 && index < kZoomChoiceCount;
}

inline QString zoomEntry(int index) {
    return QCoreApplication::translate("PreviewZoom", kZoomChoices[static_cast<std::size_t>(index)].entry);
}

// Index into the zoom choices; 8 is "Page Height".
inline constexpr int kPageHeightZoomIndex = 8;

// The one program-wide value; the main window sets it on loading, the page setup's OK afterwards.
inline int previewZoomIndex = kPageHeightZoomIndex;

} // namespace velorim
