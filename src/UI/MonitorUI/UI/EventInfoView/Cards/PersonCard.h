#pragma once

#include "MonitorUI/UI/EventInfoView/Cards/FieldCard.h"

namespace MonitorUI {

inline constexpr auto EmptyFaceIcon = "110_empty_face.svg";

/// A card that begins with two faces, a name and four short facts about a person.
class CPersonCard : public CFieldCard
{
    Q_OBJECT

protected:
    /// The object names of the two pictures and of the widgets around them.
    struct PictureNames_t
    {
        QString strLeftBox;
        QString strLeft;
        QString strRightBox;
        QString strRight;
        QString strInner; ///< a widget between "wgtPic" and the two boxes; none without a name
    };

    CPersonCard(const QString& strName, const PictureNames_t& names, QWidget* parent, int iRowSpacing);

    /// Adds the pictures, the name and the block of facts, "widget_00", to the layout.
    void AddPersonBlock(QBoxLayout* pInto);
    /// Adds a pair of facts to the block of facts; one above the other they stand 8 pixels apart.
    std::pair<QLabel*, QLabel*> AddFacts(const QString& strPair, const QString& strFirstName,
                                         const QString& strSecondName, int iColumnSpacing = CardColumnSpacing);

    QWidget* const m_pPictures;
    QLabel* const m_pLeftPicture;
    QLabel* const m_pRightPicture;
    QLabel* const m_pName;
    QWidget* const m_pFacts;
};

} // namespace MonitorUI
