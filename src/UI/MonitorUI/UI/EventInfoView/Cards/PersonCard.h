#pragma once

#include "MonitorUI/UI/EventInfoView/Cards/FieldCard.h"

namespace MonitorUI {

inline constexpr auto EmptyFaceIcon = "110_empty_face.svg";

/// A card that begins with two faces, a name and four short facts about a person.
class CPersonCard : public CFieldCard
{
    Q_OBJECT

protected:
    /// The names are those of the left and right pictures' labels.
    CPersonCard(const QString& strName, const QString& strLeftName, const QString& strRightName, QWidget* parent);

    /// Adds a fact to the block below the name; they fill it pair by pair.
    std::pair<QLabel*, QLabel*> AddFacts(const QString& strFirstName, const QString& strSecondName);
    void SetFactsVisible(bool bVisible);
    void AddAbovePictures(QWidget* pWidget);

    QWidget* const m_pPictures;
    QLabel* const m_pLeftPicture;
    QLabel* const m_pRightPicture;
    QLabel* const m_pName;

private:
    QWidget* m_pFacts;
    QBoxLayout* m_pBlock;
};

} // namespace MonitorUI
