#pragma once

#include "pages/frame/Page.h"

#include <QSize>
#include <utility>
#include <vector>

class QScrollArea;

namespace LocalConfigLogical {
class ILocalConfig;
}

namespace Pages {

class CSettingsForm;

/// The settings of this computer's user, one form for each entry of the module's menu.
class CLocalConfigPage : public CPage
{
    Q_OBJECT

public:
    CLocalConfigPage(const PageContext_t& context, QWidget* parent);

    void ShowPage(const QString& strModuleId, const QString& strText, const QVariant& value) override;

    /// The client sizes, in the order of their setting's values, and whether each fits a screen of this size.
    static std::vector<std::pair<QSize, bool>> ClientSizesFor(const QSize& screen);

private:
    void FillGeneral(CSettingsForm& form) const;
    void FillSecurity(CSettingsForm& form) const;
    void FillLiveView(CSettingsForm& form) const;
    void FillPlayback(CSettingsForm& form) const;
    void FillFiles(CSettingsForm& form) const;
    void FillAlarms(CSettingsForm& form) const;

    LocalConfigLogical::ILocalConfig* const m_pConfig;
    QScrollArea* const m_pBody;
};

} // namespace Pages
