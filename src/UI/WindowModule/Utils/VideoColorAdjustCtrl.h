#pragma once

#include "widgets/WyCustomDialog.h"

#include <string>
#include <vector>

class QSlider;

namespace WindowModule {

/// Sets the brightness, contrast, saturation and sharpness of a camera itself, for everyone who watches it.
class CVideoColorAdjustCtrl : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    explicit CVideoColorAdjustCtrl(QWidget* pParent = nullptr);

    void SetChannelId(const std::string& strChannelId, int iSessionId = -1);
    /// Reads the camera's values and returns the result code; a failure has been shown to the user. The event loop may
    /// run meanwhile, so hold a QPointer.
    int GetImageConfig();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private slots:
    void OnBtnDefualtClicked();
    void OnSliderValueChange();

private:
    std::vector<int> Values() const;

    std::string m_strChannelId;
    int m_iSessionId = -1;
    std::vector<QSlider*> m_sliders;
    /// Brightness, contrast, saturation and sharpness as last sent; none yet, so that the first release sends.
    std::vector<int> m_sentValues = std::vector<int>(4, -1);
};

} // namespace WindowModule
