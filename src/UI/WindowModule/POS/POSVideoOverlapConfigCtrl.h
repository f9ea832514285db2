#pragma once

#include "widgets/WyComboBox.h"
#include "widgets/WyCustomDialog.h"

#include <QColor>
#include <QLabel>
#include <QPoint>
#include <QRect>

class QComboBox;
class QSlider;

namespace WindowModule {

/// The colours that receipts can have, each with a swatch.
class CPosColorComboBox : public WYGUI::WyComboBox
{
    Q_OBJECT

public:
    explicit CPosColorComboBox(QWidget* pParent = nullptr);

    void AddColor(const QString& strName, const QColor& color);
    /// Invalid for an entry without a colour.
    QColor ColorAt(int iIndex) const;
    /// -1 when no entry has it.
    int FindColor(const QColor& color) const;
};

/// The box that stands for the receipt in the display area; the user drags it.
class CPOSDetailScene : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize BoxSize = {214, 120};

    explicit CPOSDetailScene(QWidget* pParent);

signals:
    /// The box's geometry in the display area.
    void sgnPOSPostion(const QRect& rect);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    QPoint m_offset;
};

/// "POS Style Settings": how receipts are drawn over video. Every change is announced at once, so that the video
/// follows the dialog; the owner stores or discards the style on sgnSave.
class CPOSVideoOverlapConfigCtrl : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    explicit CPOSVideoOverlapConfigCtrl(QWidget* pParent = nullptr);

    // Loading. A setter that moves a choice announces the change as the user's would.
    void SetOverlapPattern(int iPattern);
    void SetOverlapTime(int iDuration, int iDelay);
    void SetFontSize(int iSize);
    void SetBackground(int iMargin, int iTransparency);
    /// In percent of the picture.
    void SetPosition(int iLeft, int iTop, int iRight, int iBottom);
    /// Also selects the colour's entry, when one has it.
    void SetTextColor(int iRed, int iGreen, int iBlue);

    int GetOverlapPattern() const { return m_iOverlapPattern; }
    int GetDuration() const { return m_iDuration; }
    int GetDelay() const { return m_iDelay; }
    int GetFontSize() const { return m_iFontSize; }
    QColor GetTextColor() const { return m_textColor; }
    QRect GetPosition() const { return m_position; }
    int GetMargin() const { return m_iMargin; }
    int GetTransparency() const { return m_iTransparency; }

    CPosColorComboBox* GetColorBox() const { return m_pColor; }
    QComboBox* GetPatternBox() const { return m_pPattern; }
    QComboBox* GetFontSizeBox() const { return m_pFontSize; }
    QWidget* GetDisplayArea() const { return m_pDisplay; }
    CPOSDetailScene* GetScene() const { return m_pScene; }

signals:
    void sgnOverlapPatternChange(int iPattern);
    void sgnDurationTextChange(int iDuration);
    void sgnDelayTextChange(int iDelay);
    void sgnFontSizeChange(int iSize);
    void sgnBGTransparencyChange(int iTransparency);
    void sgnTextClrChange(int iRed, int iGreen, int iBlue);
    void sgnPOSPositionChange(int iLeft, int iTop, int iRight, int iBottom);
    void sgnSave(bool bSave);
    void SignalPosStyleChanged(int iOverlapPattern, int iFontSize, QColor clText, QRect rcPos, int iBGMargin,
                               int iBGTransparency);

public slots:
    void OnBtnDefaultClicked();
    void OnBtnCancelClicked();
    void OnOverlapPatternChanged(int iIndex);
    void DurationTextChanged(const QString& strText);
    void DelayTextChanged(const QString& strText);
    void OnFontSizeChanged(int iIndex);
    void OnBGTransparencyChanged(int iTransparency);
    void OnFontColorChanged(int iIndex);
    void OnPOSPosition(const QRect& rc);
    void OnCloseBtmClicked() override;

protected:
    void showEvent(QShowEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void BuildForm();
    void EmitStyle();
    void PlaceScene();

    int m_iOverlapPattern = PosPatternDefault;
    int m_iDuration = 0;
    int m_iDelay = 0;
    int m_iFontSize = 1;
    QColor m_textColor = Qt::black;
    QRect m_position;
    int m_iMargin = 10;
    int m_iTransparency = 5;

    static constexpr int PosPatternDefault = 1;

    QComboBox* const m_pPattern;
    QComboBox* const m_pFontSize;
    QSlider* const m_pTransparency;
    CPosColorComboBox* const m_pColor;
    QWidget* const m_pDisplay;
    CPOSDetailScene* const m_pScene;
};

} // namespace WindowModule
