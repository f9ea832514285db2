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

    void UpdateStatus(const QString& strText, PtzStatusKind_e eKind);
    /// Shortens the name to the room there is, but not to nothing.
    void FitWidth(int iMaxWidth);

signals:
    void sgnClicked();

private:
    QLabel* const m_pTitle;
    QPushButton* const m_pStop;
};

} // namespace WindowModule
