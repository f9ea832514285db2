#pragma once

#include "widgets/WyCustomDialog.h"

#include <string>

namespace Vicore {
class CInterfaceSetManager;
}

namespace WYGUI {
class WyAlertTip;
class WyDateTimeEdit;
class WyLineEdit;
class WyTextAreaEdit;
class WyTimeAxis;
} // namespace WYGUI

namespace WindowModule {

/// Asks for the name, the span and the remark of a tag on a channel's video. It stores nothing itself.
class CTagDialog : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    struct TagInfo_t
    {
        QString strChannelName;
        QString strUserName;
    };

    explicit CTagDialog(QWidget* pParent = nullptr);

    /// What cannot be found stays empty.
    static TagInfo_t InitTagInfo(const QString& strChannelId, int iSessionId,
                                 const Vicore::CInterfaceSetManager* pFacade);

    void SetTagName(const QString& strName);
    /// All in seconds; the time since 1970.
    void SetTagTime(qint64 tmTag, qint64 iBefore, qint64 iAfter, const std::string& strChannelId, int iSessionId);
    void SetUserAndObject(const QString& strUser, const QString& strObject);
    /// The warning that the channel has no storage plan.
    void SetAlertTipVisible(bool bVisible);

    QString GetTagName() const;
    void GetTimeSpan(qint64& iBefore, qint64& iAfter) const;
    QString GetRemark() const;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

public slots:
    void OnCloseBtmClicked() override;

private slots:
    void OnOkBtnClicked();
    void OnCancelBtnClicked();
    void OnTextChanged(const QString& strText);

private:
    void SetUpFields();
    void BuildForm();
    bool CheckName();
    bool CheckSpan();
    bool CheckRemark();
    void OnDateTimeChanged(WYGUI::WyDateTimeEdit* pEdit);
    /// The strip highlights the span that the two edits give.
    void UpdateProcessInterval();

    static QString BadCharacterText();
    static QString NameTooLongText();
    static QString RemarkTooLongText();

    WYGUI::WyAlertTip* const m_pAlertTip;
    WYGUI::WyLineEdit* const m_pName;
    WYGUI::WyLineEdit* const m_pTime;
    WYGUI::WyDateTimeEdit* const m_pStart;
    WYGUI::WyDateTimeEdit* const m_pEnd;
    QWidget* const m_pProcessContainer;
    WYGUI::WyTimeAxis* const m_pProcess;
    WYGUI::WyTextAreaEdit* const m_pRemark;
    WYGUI::WyLineEdit* const m_pUser;
    WYGUI::WyLineEdit* const m_pObject;
    qint64 m_tmTag = 0;
};

} // namespace WindowModule
