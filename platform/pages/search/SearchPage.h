#pragma once

#include "pages/frame/Page.h"

class QLabel;

namespace Pages {

/// Receives a search by picture: shows the picture and what is to be searched for. The local site matches nothing, so
/// the page finds no results.
class CSearchPage : public CPage
{
    Q_OBJECT

public:
    CSearchPage(const PageContext_t& context, QWidget* pParent);

    void ShowPage(const QString& strModuleId, const QString& strText, const QVariant& value) override;
    void OnEvent(int iEvent, const QVariant& first, const QVariant& second) override;

    QString GetTabTypeName() const { return m_strTabType; }
    QString GetTabTargetName() const { return m_strTabTarget; }
    QSize GetPictureSize() const { return m_picture.size(); }

private:
    void ShowRequest(const QByteArray& json);

    QLabel* const m_pPicture;
    QLabel* const m_pKind;
    QLabel* const m_pDetails;
    QString m_strTabType;
    QString m_strTabTarget;
    QImage m_picture;
};

} // namespace Pages
