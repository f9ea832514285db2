#pragma once

#include <QWidget>

class QBoxLayout;
class QLabel;

// The pieces that alarm cards are made of.
namespace MonitorUI {

inline constexpr int CardRowSpacing = 20;
inline constexpr int CardColumnSpacing = 12;
inline constexpr int CardFieldHeight = 48;
/// What one more row of fields adds to a card.
inline constexpr int CardRowPitch = CardFieldHeight + CardRowSpacing;
inline constexpr QSize FacePictureSize{120, 144};

/// The text, or "--" for an empty one.
QString OrDashes(const QString& strText);
/// The text, or "Unrecognized" for an empty one.
QString OrUnrecognized(const QString& strText);

QBoxLayout* MakeRow(int iSpacing, QWidget* pOwner = nullptr);
QBoxLayout* MakeColumn(int iSpacing, QWidget* pOwner = nullptr);
/// A widget of that name whose rows stand `iSpacing` apart; the rows go into the layout it returns.
QBoxLayout* MakeBlock(const QString& strName, int iSpacing, QBoxLayout* pInto);
/// A row of the height 20 that heads a section: its label and a spacer.
QWidget* MakeHeading(const QString& strRow, const QString& strLabel, const QString& strText);

/// One line of plain text that shortens itself to fit. `szRole` is a text role of the skin.
QLabel* MakeTextLabel(const QString& strName, int iHeight, const char* szRole = nullptr);
/// Shows the text literally, and whole in the tool tip, wrapped at 500 pixels.
void ShowText(QLabel* pLabel, const QString& strText);
/// The label's text with line breaks where its tool tip wraps it, whatever its length.
QString ToolTipLines(const QLabel* pLabel);
/// Shows the text literally, and as it stands in the tool tip.
void ShowPlainText(QLabel* pLabel, const QString& strText);

QLabel* MakePictureLabel(const QString& strName, const QSize& size);
/// Fits the picture to the label. False, with the label unchanged, when the file is no picture. `szFormat` is that of
/// the file, which tells it when none is given.
bool ShowPicture(QLabel* pLabel, const QString& strPath, Qt::AspectRatioMode eMode = Qt::KeepAspectRatio,
                 Qt::TransformationMode eTransform = Qt::FastTransformation, const char* szFormat = nullptr);
/// Otherwise the icon of the skin's folder "Icon", as it is drawn.
void ShowPictureOrIcon(QLabel* pLabel, const QString& strPath, Qt::AspectRatioMode eMode, const QString& strIcon);

/// A title above a value.
class CInfoField : public QWidget
{
    Q_OBJECT

public:
    /// The object names of the field, its title and its value.
    struct Names_t
    {
        QString strRow;
        QString strTitle;
        QString strValue;
    };

    CInfoField(const Names_t& names, const QString& strTitle);

    void SetTitle(const QString& strTitle);
    void SetValue(const QString& strValue);
    /// With a tool tip of its own.
    void SetValue(const QString& strValue, const QString& strToolTip);
    /// Puts a widget in front of the value.
    void AddIcon(QWidget* pIcon);

    QLabel* TitleLabel() const { return m_pTitle; }
    QLabel* ValueLabel() const { return m_pValue; }

private:
    QLabel* m_pTitle;
    QLabel* m_pValue;
    QBoxLayout* m_pValueRow;
};

/// Two widgets, side by side or one above the other. It holds a column and a row, one after the other, and the two
/// widgets stand in one of them. It takes no room while both are hidden.
class CFieldPair : public QWidget
{
    Q_OBJECT

public:
    CFieldPair(QWidget* pFirst, QWidget* pSecond, int iVerticalSpacing = CardRowSpacing, const QString& strName = {},
               int iHorizontalSpacing = CardColumnSpacing, const QString& strColumnName = {},
               const QString& strRowName = {});

    /// Moves both widgets into the column (true) or the row.
    void SetSingleColumn(bool bSingle);
    /// The room between the two when they stand side by side.
    void SetColumnSpacing(int iSpacing);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QWidget* m_pFirst;
    QWidget* m_pSecond;
    QBoxLayout* m_pColumn;
    QBoxLayout* m_pRow;
};

/// A plate number beside the picture it was read from.
class CPlateRow : public QWidget
{
    Q_OBJECT

public:
    CPlateRow(const QString& strRow = "wgtPicNum", const QString& strPlate = "lbPlateNum",
              const QString& strPicture = "lbCarPicture");

    void SetPlate(const QString& strPlateNo);
    void SetPlate(const QString& strPlateNo, const QString& strToolTip);
    QString GetPlateText() const;
    /// A path that is no picture hides the picture.
    void SetPicture(const QString& strPath);
    void HidePicture();

private:
    QLabel* m_pPlate;
    QLabel* m_pPicture;
};

} // namespace MonitorUI
