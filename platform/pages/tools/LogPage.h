#pragma once

#include "pages/frame/Page.h"

namespace WYGUI {
class WyStandardItemModel;
}

namespace Pages {

/// The newest entries of the server's operation log.
class CLogPage : public CPage
{
    Q_OBJECT

public:
    CLogPage(const PageContext_t& context, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Reload();

    WYGUI::WyStandardItemModel* const m_pEntries;
};

} // namespace Pages
