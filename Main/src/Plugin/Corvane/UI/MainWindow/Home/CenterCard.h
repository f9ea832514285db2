#pragma once

#include "api/plugin/ClientUIPlugin.h"

#include <QTimer>
#include <QVector>
#include <QWidget>

#include <map>
#include <memory>

class QLabel;
class QMovie;

namespace Corvane {

using CenterCardInfo_t = WyPluginAPI::ModuleDescription_t;

/// A module's card on the home page. Under the mouse its picture moves and its description slides in; a click asks
/// for the module's first page that is not open yet.
class CCenterCard : public QWidget
{
    Q_OBJECT

public:
    explicit CCenterCard(QWidget* parent = nullptr);
    ~CCenterCard() override;

    void SetCardInfo(const CenterCardInfo_t& info);
    const std::string& GetWidgetId() const { return m_info.strWidgetId; }
    const std::string& GetRightCode() const { return m_info.strRightCode; }
    void SetAllowed(bool bAllowed) { m_bAllowed = bAllowed; }
    bool IsAllowed() const { return m_bAllowed; }

    // Sub-pages: the numbered instances of a module that can be open several times
    std::vector<std::string> GetSubPageIds() const;
    void SetSubPageRights(const std::string& strPageId, const std::vector<std::string>& vecRights);
    /// Grants the sub-pages that need one of these rights.
    void UpdateSubPageRights(const std::vector<std::string>& vecRights);
    QVector<std::string> GetForbiddenPages(bool bOnlyForbidden) const;

signals:
    void SignalCardClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

protected slots:
    void OnBtnCardClicked();
    /// The next frame under the mouse, else the still picture.
    void OnTimeout();

private:
    struct SubPage_t
    {
        std::vector<std::string> vecRights;
        bool bGranted = true;
    };

    /// The first granted sub-page that is not open yet, else the card's own page.
    std::string ChoosePage() const;
    void SetBackground();
    int DetailLineCount() const;
    /// The height of the description's lines.
    int DetailHeight() const;
    void LayOut();
    void FitDetailText();
    void SlideTexts(bool bShowDetail);

    CenterCardInfo_t m_info;
    bool m_bAllowed = false;
    std::map<std::string, SubPage_t> m_subPages;

    QWidget* m_pBody;
    QWidget* m_pPictureBox;
    QLabel* m_pPicture;
    /// The sliding pane, which holds the description's pane and, above it, the title's.
    QWidget* m_pTexts;
    QWidget* m_pDetailPane;
    QWidget* m_pTitlePane;
    QLabel* m_pDetail;
    QLabel* m_pTitle;
    /// Exists only under the mouse.
    std::unique_ptr<QMovie> m_pMovie;
    int m_iFrame = 0;
    QTimer m_frameTimer;
};

} // namespace Corvane
