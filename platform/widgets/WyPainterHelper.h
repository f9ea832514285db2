#pragma once

#include "widgets/WyStyleConfigMgr.h"

#include <QPixmap>
#include <QString>

class QAbstractButton;

namespace WYGUI {

/// The picture of a button: shown at its own size or shrunk to fit, and recoloured with the button's state.
class WyPainterHelper
{
public:
    void SetBackgroundImage(const QString& path);
    void SetBackgroundCheckedImage(const QString& path);
    /// The picture that the button shows now.
    QString GetBackgroundImage() const;
    /// Being checked then shows only as the other picture, without the accent.
    void SetNoCheckedStyle();
    void SetCanDrawBorder(bool draw);
    /// Whether picture and text stand in the middle (the default) or at the left.
    void SetImageCenter(bool center);

protected:
    WyPainterHelper(QAbstractButton* button, ImageTone_e tone);
    ~WyPainterHelper() = default;

    void SetImageTone(ImageTone_e tone);
    QPixmap ImagePixmap() const;

private:
    QAbstractButton* m_pButton;
    ImageTone_e m_eTone;
    QString m_strImage;
    QString m_strCheckedImage;
    bool m_bCheckedStyle = true;
};

} // namespace WYGUI
