#pragma once

#include "api/localconfig/LocalConfig.h"

#include <QWidget>

#include <functional>
#include <vector>

class QBoxLayout;

namespace Pages {

/// One field of the local settings, as a control sees it.
template <class Value>
struct Setting_t
{
    std::function<Value()> get;
    std::function<bool(const Value&)> set;

    /// Numbers also stand for enumerators.
    template <class Config, class Record, class Field>
    Setting_t(Config* pConfig, Field Record::*pField)
        : get([=] { return static_cast<Value>(pConfig->Get().*pField); }),
          set([=](const Value& value) { return pConfig->Set(pField, static_cast<Field>(value)); })
    {}
};

/// Rows of settings under headings. A change is stored at once; one that cannot be stored is reported and undone.
class CSettingsForm : public QWidget
{
    Q_OBJECT

public:
    using Choices = std::vector<std::pair<QString, QVariant>>;

    explicit CSettingsForm(QWidget* parent = nullptr);

    void AddSection(const QString& strTitle);
    void AddSwitch(const char* pszName, const QString& strLabel, const Setting_t<bool>& setting);
    void AddNumber(const char* pszName, const QString& strLabel, const Setting_t<int>& setting, int iMin, int iMax,
                   const QString& strUnit = {});
    void AddChoice(const char* pszName, const QString& strLabel, const Setting_t<int>& setting, const Choices& choices);
    /// The texts are offered as they are stored.
    void AddTextChoice(const char* pszName, const QString& strLabel, const Setting_t<std::string>& setting,
                       const QStringList& texts);
    void AddFolder(const char* pszName, const QString& strLabel, const Setting_t<std::string>& setting);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddRow(const char* pszName, const QString& strLabel, QWidget* pControl, std::function<void()> load);
    void OnChanged(bool bStored);
    void Load();

    QBoxLayout* m_pSections;
    QBoxLayout* m_pRows = nullptr;
    std::vector<std::function<void()>> m_loaders;
};

} // namespace Pages
