/*
 * Shows an upload button above a list of records, oldest first. The widget only reports clicks
 * through its signals: the owner does the upload, adds records and decides what a click on a close
 * button leads to. m_rows holds the row frames in the order of the layout, and both the limit and
 * the file names are worked out from it.
 */
#include "widgets/WyFileUpload.h"

#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyLabels.h"

#include <QBoxLayout>

namespace WYGUI {

WyFileUpload::WyFileUpload(QWidget* parent) : QWidget(parent), m_pList(new QVBoxLayout)
{
    auto* upload = new WyIconPushButton(tr("Upload"), this);
    upload->setObjectName("btnUpload");
    upload->SetBackgroundImage(RMX::IconPath("20_general_upload.svg"));
    connect(upload, &QPushButton::clicked, this, &WyFileUpload::SignalUploadButtonClicked);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(upload, 0, Qt::AlignLeft);
    column->addLayout(m_pList);
    column->addStretch();
}

void WyFileUpload::AddRecord(const UploadRecordParam& record)
{
    // Makes room before the new row is added: with a limit of 3 and 3 rows, one goes. The check
    // for empty ends the loop when the limit is 0 or less.
    while (!m_rows.isEmpty() && m_rows.size() >= m_iMaxCount)
        RemoveOldest();

    auto* icon = new QLabel;
    icon->setPixmap(SkinPixmap(
        SeverityIconPath(record.eState == UploadRecordParam::Done ? Severity_e::Success : Severity_e::Error)));
    auto* name = new WyElidedLabel;
    name->setText(record.strFileName);
    auto* close = new WyGhostButton;
    close->setObjectName("btnRemoveRecord");
    close->setFixedSize(24, 24);
    close->setToolTip(tr("Remove"));
    close->SetBackgroundImage(RMX::IconPath("16_input_cross.svg"));
    // Captures a copy of the id, as the record is only a reference that may be gone by the time of
    // the click.
    connect(close, &QPushButton::clicked, this, [this, id = record.strId] { emit SignalCloseButtonClicked(id); });

    auto* frame = new QFrame(this);
    frame->setObjectName("uploadRecord");
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(8, 4, 4, 4);
    row->addWidget(icon);
    row->addWidget(name, 1);
    row->addWidget(close);
    m_pList->addWidget(frame);
    m_rows.append(frame);
}

void WyFileUpload::ClearRecords()
{
    while (!m_rows.isEmpty())
        RemoveOldest();
}

QStringList WyFileUpload::GetFileNames() const
{
    QStringList names;
    // The labels are found as children of the frame because adding them to its layout made it
    // their parent.
    for (const QWidget* row : m_rows)
        names.append(row->findChild<WyElidedLabel*>()->text());
    return names;
}

void WyFileUpload::RemoveOldest()
{
    // Later, because the row's own close button is usually the caller.
    QWidget* row = m_rows.takeFirst();
    row->hide();
    row->deleteLater();
}

} // namespace WYGUI
