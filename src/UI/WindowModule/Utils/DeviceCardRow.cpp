#include "WindowModule/Utils/DeviceCardRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace WindowModule {

namespace {
constexpr int RowMargin = 10;
constexpr int NameToButtons = 16;
} // namespace

DeviceCardRow_t MakeDeviceCardRow(QWidget* pParent, const char* szRowName, int iRowSpacing, const char* szPictureName,
                                  QSize pictureSize, int iNameHeight)
{
    DeviceCardRow_t row;
    row.pRow = new QHBoxLayout;
    row.pRow->setObjectName(szRowName);
    if (iRowSpacing >= 0)
        row.pRow->setSpacing(iRowSpacing);
    row.pRow->setContentsMargins(RowMargin, RowMargin, RowMargin, RowMargin);
    row.pPicture = new QLabel(pParent);
    row.pPicture->setObjectName(szPictureName);
    row.pPicture->setFixedSize(pictureSize);
    row.pRow->addWidget(row.pPicture);

    auto* pRight = new QVBoxLayout;
    pRight->setObjectName("verticalLayout");
    pRight->setSpacing(NameToButtons);
    pRight->setContentsMargins(RowMargin, 0, RowMargin, 0);
    row.pName = new QLabel(pParent);
    row.pName->setObjectName("lbChnlName");
    row.pName->setFixedHeight(iNameHeight);
    row.pName->setTextFormat(Qt::PlainText);
    pRight->addWidget(row.pName);
    row.pButtons = new QHBoxLayout;
    row.pButtons->setObjectName("horizontalLayout");
    row.pButtons->setSpacing(0);
    pRight->addLayout(row.pButtons);
    row.pRow->addLayout(pRight);
    return row;
}

} // namespace WindowModule
