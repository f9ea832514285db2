#pragma once

#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace WYGUI {

struct UploadRecordParam
{
    enum State_e { Failed = -1, Done = 10 };

    QString strId;
    QString strFileName;
    State_e eState = Done;
};

/// An upload button above the list of chosen files. The owner chooses, adds and removes the files.
class WyFileUpload : public QWidget
{
    Q_OBJECT

public:
    explicit WyFileUpload(QWidget* parent = nullptr);

    /// Beyond this count a new entry replaces the oldest.
    void SetMaxFileCount(int count) { m_iMaxCount = count; }
    void AddRecord(const UploadRecordParam& record);
    void ClearRecords();
    QStringList GetFileNames() const;

signals:
    void SignalUploadButtonClicked();
    void SignalCloseButtonClicked(const QString& id);

private:
    void RemoveOldest();

    QVBoxLayout* m_pList;
    QList<QWidget*> m_rows;
    int m_iMaxCount = INT_MAX;
};

} // namespace WYGUI
