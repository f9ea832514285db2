#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

class QLayout;

namespace WindowModule {
class CWindowContain;
class CWindowManager;
} // namespace WindowModule

namespace MonitorUI {

/// While a player area fills the screen, lifts the panel's bars out of their layouts and stacks them along the
/// screen's edges, with the grid kept clear of them. The last bar lies outermost.
class CFloatBarManager
{
public:
    struct Bar_t
    {
        QLayout* pLayout = nullptr;
        QWidget* pBar = nullptr;
        int iSpacing = 0;
        bool bAtBottom = true;

        // While it floats
        QWidget* pHome = nullptr;
        QWidget* pFloat = nullptr;
    };

    void Init(std::vector<Bar_t> bars, WindowModule::CWindowManager* pManager);
    /// In front of the others.
    void AddBar(const Bar_t& bar);
    /// It is put on the time axis, when that floats.
    void SetBackButton(QWidget* pButton) { m_pBackButton = pButton; }

    void EnterFullScreen();
    void ExitFullScreen();
    void SetBarVisible(int iIndex, bool bVisible);
    void Relayout(bool bSetSpaces);

private:
    WindowModule::CWindowContain& Contain() const;
    void Float(Bar_t& bar);
    void PutBack(Bar_t& bar);
    QRect ScreenArea() const;

    WindowModule::CWindowManager* m_pManager = nullptr;
    std::vector<Bar_t> m_bars;
    QPointer<QWidget> m_pBackButton;
};

} // namespace MonitorUI
