/*
 * Shows the picture that a search by image was started with, and says what it should be searched
 * for. A request reaches the page in two ways: as the value handed to ShowPage, or as a SwitchMenu
 * event while the program runs. Both end in ShowRequest, which parses the JSON, keeps the tab
 * values and the picture for the getters, and fills the three labels. A request without a query
 * leaves the page as it was.
 */
#include "pages/search/SearchPage.h"

#include "facade/UIPluginMessage.h"
#include "widgets/Skin.h"

#include <QDateTime>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QVBoxLayout>

namespace Pages {

namespace {

constexpr auto ModuleName = "SearchCenter";
// Both the fixed size of the picture label and the bounds the picture is scaled to, so a scaled
// picture is not cut by its label.
constexpr QSize PictureBox(480, 360);

/// What the two tab values ask for: vehicles or persons, and of persons faces or bodies.
QString KindText(const QString& strType, const QString& strTarget)
{
    if (strType == "2")
        return CSearchPage::tr("Search for vehicles by image");
    return strTarget == "2" ? CSearchPage::tr("Search for bodies by image")
                            : CSearchPage::tr("Search for faces by image");
}

} // namespace

CSearchPage::CSearchPage(const PageContext_t& context, QWidget* pParent)
    : CPage(context, pParent), m_pPicture(new QLabel), m_pKind(new QLabel), m_pDetails(new QLabel)
{
    setObjectName("searchPage");
    auto* pBody = new QWidget;
    auto* pColumn = new QVBoxLayout(pBody);
    pColumn->setSpacing(12);
    m_pKind->setObjectName("lbSearchKind");
    m_pKind->setProperty("role", "title");
    m_pPicture->setObjectName("lbSearchPicture");
    m_pPicture->setFixedSize(PictureBox);
    m_pPicture->setAlignment(Qt::AlignCenter);
    m_pPicture->setProperty("role", "aside");
    m_pDetails->setObjectName("lbSearchDetails");
    m_pDetails->setProperty("role", "caption");
    m_pDetails->setTextFormat(Qt::PlainText);
    pColumn->addWidget(m_pKind);
    pColumn->addWidget(m_pPicture);
    pColumn->addWidget(m_pDetails);
    pColumn->addStretch(1);
    m_pKind->setText(tr("No picture to search by"));
    LayOutWithHeading(pBody);
}

void CSearchPage::ShowPage(const QString&, const QString&, const QVariant& value)
{
    // A page opened by a jump gets the members of the request without their braces.
    if (const QString strData = value.toString(); !strData.isEmpty())
        ShowRequest('{' + strData.toUtf8() + '}');
}

void CSearchPage::OnEvent(int iEvent, const QVariant& first, const QVariant& second)
{
    // value(1) gives an empty string for a list shorter than two, so such an event fails the
    // comparison and is ignored.
    if (iEvent == Vicore::PluginEvent::SwitchMenu && first.toStringList().value(1) == ModuleName)
        ShowRequest(second.toString().toUtf8());
}

void CSearchPage::ShowRequest(const QByteArray& json)
{
    // A parse error or a missing level gives an empty object rather than a failure, so one check
    // after the whole chain is enough.
    const QJsonObject query = QJsonDocument::fromJson(json).object()["extentData"].toObject()["query"].toObject();
    if (query.isEmpty())
        return;

    m_strTabType = query["tabTypeName"].toString();
    m_strTabTarget = query["tabTargetName"].toString();
    m_picture = QImage::fromData(QByteArray::fromBase64(query["imageData"].toString().toLatin1()));
    m_pKind->setText(KindText(m_strTabType, m_strTabTarget));
    // Setting a text drops the pixmap of an earlier request, and setting a pixmap drops the text.
    // The proportions are kept: a picture of 1920 x 1080 becomes 480 x 270 inside the box.
    if (m_picture.isNull())
        m_pPicture->setText(tr("The picture cannot be shown."));
    else
        m_pPicture->setPixmap(
            QPixmap::fromImage(m_picture.scaled(PictureBox, Qt::KeepAspectRatio, Qt::SmoothTransformation)));

    // Going through QVariant accepts the time as a number or as a string of digits. A missing time
    // becomes 0, and its line is then left out.
    const qint64 tCapture = query["captureTime"].toVariant().toLongLong();
    QStringList details;
    if (tCapture > 0)
        details << tr("Captured at %1").arg(QDateTime::fromSecsSinceEpoch(tCapture).toString("yyyy-MM-dd hh:mm:ss"));
    details << tr("Picture: %1 x %2 pixels").arg(m_picture.width()).arg(m_picture.height());
    if (query.contains("siteId"))
        details << tr("Site: %1").arg(query["siteId"].toString());
    details << tr("The local site matches no pictures, so there are no results.");
    m_pDetails->setText(details.join('\n'));
}

MODULE_PAGE(CSearchPage, "SearchCenter")

} // namespace Pages
