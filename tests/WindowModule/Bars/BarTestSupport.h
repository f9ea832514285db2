/*
 * Gives the bar tests a skinned application, a record of notices and helpers that reach child
 * widgets by object name and drive them with simulated mouse events. The record is a member, so
 * each test starts with an empty one.
 */
#pragma once

#include "support/FacadeTest.h"
#include "support/SampleChannels.h"
#include "widgets/Skin.h"
#include "widgets/WyMessageNotify.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

/// A logged-in site, the skin, and a record of the notices shown to the user.
class CBarTest : public CFacadeTest
{
protected:
    static void SetUpTestSuite() { WYGUI::ApplySkinToApplication(); }

    /// The newest notice; an empty one when there was none.
    WYGUI::Notice_t LastNotice() const
    {
        // The signal's first argument carries the notice.
        return m_notices.isEmpty() ? WYGUI::Notice_t() : m_notices.last()[0].value<WYGUI::Notice_t>();
    }

    template <class Widget = QAbstractButton>
    static Widget& Child(const QWidget& parent, const QString& strName = {})
    {
        // A null name, the default, matches a child of the type whatever it is called.
        auto* pChild = parent.findChild<Widget*>(strName);
        if (!pChild)
            throw std::runtime_error("No child " + strName.toStdString());
        return *pChild;
    }

    static void Click(const QWidget& parent, const QString& strName)
    {
        QTest::mouseClick(&Child(parent, strName), Qt::LeftButton);
    }

    static void ClickRow(QAbstractItemView& view, const QString& strText)
    {
        const QAbstractItemModel& model = *view.model();
        const QModelIndexList rows =
            model.match(model.index(0, 0), Qt::DisplayRole, strText, 1, Qt::MatchExactly | Qt::MatchRecursive);
        // A failed assertion leaves this helper only; the calling test runs on.
        ASSERT_FALSE(rows.isEmpty()) << strText.toStdString();
        // Item views take the mouse on their viewport, and visualRect is in its coordinates.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(rows.first()).center());
    }

    static std::string Rows(const QAbstractItemView& view)
    {
        QStringList texts;
        for (int i = 0; i < view.model()->rowCount(); ++i)
            texts << view.model()->index(i, 0).data().toString();
        return texts.join('|').toStdString();
    }

private:
    QSignalSpy m_notices{&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded};
};
