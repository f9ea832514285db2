#pragma once

#include "MonitorUI/UI/EventInfoView/Cards/BaseExentAlarmInfo.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <vector>

class QLabel;
class QGridLayout;

namespace Corvane {

/// One label over its value.
class CUserDefineItem : public QWidget
{
    Q_OBJECT

public:
    explicit CUserDefineItem(QWidget* parent = nullptr);

    /// A line count above 0 makes the value that many lines high.
    void SetData(const QString& strKey, const QString& strValue, int iLineCount);

private:
    QLabel* m_pKey;
    QLabel* m_pValue;
};

/// A row of the details of a server's intelligent alarm.
struct KivraRow_t
{
    QString strLabel;
    QString strValue;
    int iLineCount = 0; ///< lines of an attribute row; 0 for the others
};

/// The rows that the extended data of a server's intelligent alarm gives, in document order; none for text that is
/// not JSON. `iExtraLines` counts the attribute lines beyond each row's first.
std::vector<KivraRow_t> ReadKivraRows(const QString& strExtData, int& iExtraLines);

/// "Details": the extended data of the server's intelligent alarms as label and value rows.
class CKivraCustomExtend : public MonitorUI::CBaseExentAlarmInfo
{
    Q_OBJECT

public:
    explicit CKivraCustomExtend(QWidget* parent = nullptr);

    /// Builds the rows; false when the data gives none.
    bool SetExtendData(const QString& strExtData);

    static bool GetChildValue(const boost::property_tree::ptree& node, const std::string& strKey,
                              boost::property_tree::ptree& child);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_pExtInfo;
    int m_iColumnCount = 1;
};

} // namespace Corvane
