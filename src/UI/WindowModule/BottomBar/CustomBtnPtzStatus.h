#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace WindowModule {

enum PtzStatusKind_e : int {
    PtzStatus_None = 0,
    PtzStatus_RecordingPattern = 1,
    PtzStatus_Tour = 2,
    PtzStatus_Pattern = 3,
};

/// Names the tour or pattern that a camera runs or records, with a button that stops it.
class CCustomBtnPtzStatus : public QWidget
{
    Q_OBJECT

public:
    explicit CCustomBtnPtzStatus(QWidget* pParent);

    /// The value is the pattern's or the tour's number.
    void UpdateStatus(int iValue, const QString& strText, PtzStatusKind_e eKind);
    /// Shortens the name to the room there is, but never makes the whole narrower than 95.
    void FitWidth(int iMaxWidth);

signals:
    void sgnClicked();

private:
    void OnStopClicked();

    QLabel* const m_pTitle;
    QPushButton* const m_pStop;
    int m_iKind = PtzStatus_None;
    int m_iValue = 0;
};

} // namespace WindowModule
