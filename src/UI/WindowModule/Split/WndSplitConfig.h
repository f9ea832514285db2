#pragma once

#include "WindowModule/Split/WndSplitLayout.h"

namespace WindowModule {

/// The built-in split layouts, and the user's own from WndSplit.xml. Each store works on its own copy of the file.
class CWndSplitConfig
{
public:
    static constexpr int VisualTrackSplitId = 11;
    static constexpr size_t MaxCustomSplits = 11;
    static constexpr size_t MainSplitCount = 5;

    /// The layouts used last. The client only carries them from one save to the next.
    struct LastThree_t
    {
        int count = 0;
        std::array<WndSplitLayout_t, 3> layouts;
    };

    CWndSplitConfig();

    /// True when the file was read. The built-in layouts are there whenever their own text reads.
    bool Load();
    bool ReloadCustomSplit();
    bool SaveCustomSplit() const;

    /// Null for an id beyond the built-in layouts and the visual-track layout.
    WndSplitLayout_t* GetNormalSplit(int id);
    const std::vector<WndSplitLayout_t>& GetMainSplits() const { return m_mainSplits; }
    std::vector<WndSplitLayout_t>& GetCustomSplits() { return m_customSplits; }
    LastThree_t& GetLastThree() { return m_lastThree; }

private:
    std::vector<WndSplitLayout_t> m_normalSplits;
    std::vector<WndSplitLayout_t> m_mainSplits;
    std::vector<WndSplitLayout_t> m_customSplits;
    LastThree_t m_lastThree;
};

} // namespace WindowModule
