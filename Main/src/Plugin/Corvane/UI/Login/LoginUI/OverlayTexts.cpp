#include "Corvane/Login/LoginUI/OverlayTexts.h"

#include "facade/LocalIniFile.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace Corvane {

namespace {

// The widths of the SDK's fields
constexpr std::size_t LabelBytes = 64;
constexpr std::size_t AttributeTextBytes = 4096;

/// The language type of the first language of the list, which the SDK draws in its own way.
constexpr int ChineseLanguageType = 0;

struct AttributeText_t
{
    const char* key;
    const char* text;
};

constexpr AttributeText_t AttributeTexts[] = {
    {"ivs.Respirator", QT_TRANSLATE_NOOP("CLoginUI", "Face Mask")},
    {"ivs.HumanPants", QT_TRANSLATE_NOOP("CLoginUI", "Pants")},
    {"com.Enter", QT_TRANSLATE_NOOP("CLoginUI", "Entered")},
    {"com.Leave", QT_TRANSLATE_NOOP("CLoginUI", "Exited")},
    {"com.Human", QT_TRANSLATE_NOOP("CLoginUI", "Human")},
    {"ivs.MotorVehicle", QT_TRANSLATE_NOOP("CLoginUI", "Motor Vehicle")},
    {"ivs.PlateNo", QT_TRANSLATE_NOOP("CLoginUI", "Plate No.")},
    {"ivs.Face", QT_TRANSLATE_NOOP("CLoginUI", "Face")},
    {"ivs.NoMotorVehicle", QT_TRANSLATE_NOOP("CLoginUI", "Non-motor Vehicle")},
    {"ivs.FaceSex", QT_TRANSLATE_NOOP("CLoginUI", "Gender")},
    {"ivs.FaceWoman", QT_TRANSLATE_NOOP("CLoginUI", "Female")},
    {"ivs.FaceMan", QT_TRANSLATE_NOOP("CLoginUI", "Male")},
    {"ivs.Age", QT_TRANSLATE_NOOP("CLoginUI", "Age")},
    {"com.Infant", QT_TRANSLATE_NOOP("CLoginUI", "Toddler")},
    {"com.Child", QT_TRANSLATE_NOOP("CLoginUI", "Child")},
    {"ivs.FaceTeenager", QT_TRANSLATE_NOOP("CLoginUI", "Teenager")},
    {"com.Youth", QT_TRANSLATE_NOOP("CLoginUI", "Young")},
    {"com.MiddleAged", QT_TRANSLATE_NOOP("CLoginUI", "Middle-aged")},
    {"com.OldAged", QT_TRANSLATE_NOOP("CLoginUI", "Elderly")},
    {"ivs.FaceGlasses", QT_TRANSLATE_NOOP("CLoginUI", "Glasses")},
    {"ivs.FaceExpression", QT_TRANSLATE_NOOP("CLoginUI", "Expression")},
    {"ivs.FaceAngery", QT_TRANSLATE_NOOP("CLoginUI", "Angry")},
    {"ivs.FaceSadness", QT_TRANSLATE_NOOP("CLoginUI", "Sad")},
    {"ivs.FaceDisgust", QT_TRANSLATE_NOOP("CLoginUI", "Disgusted")},
    {"ivs.FaceFear", QT_TRANSLATE_NOOP("CLoginUI", "Scared")},
    {"ivs.FaceSurprise", QT_TRANSLATE_NOOP("CLoginUI", "Surprised")},
    {"ivs.FaceNeutral", QT_TRANSLATE_NOOP("CLoginUI", "Calm")},
    {"ivs.FaceHappy", QT_TRANSLATE_NOOP("CLoginUI", "Happy")},
    {"ivs.Hat", QT_TRANSLATE_NOOP("CLoginUI", "Hat")},
    {"ivs.Umbrella", QT_TRANSLATE_NOOP("CLoginUI", "Umbrella")},
    {"ivs.Phone", QT_TRANSLATE_NOOP("CLoginUI", "Calling")},
    {"ivs.FaceBeard", QT_TRANSLATE_NOOP("CLoginUI", "Beard")},
    {"ivs.ShortSkirt", QT_TRANSLATE_NOOP("CLoginUI", "Skirt")},
    {"ivs.LongSleeve", QT_TRANSLATE_NOOP("CLoginUI", "Long Sleeve")},
    {"ivs.ShortSleeve", QT_TRANSLATE_NOOP("CLoginUI", "Short Sleeve")},
    {"ivs.Shorts", QT_TRANSLATE_NOOP("CLoginUI", "Shorts")},
    {"ivs.Bicycle", QT_TRANSLATE_NOOP("CLoginUI", "Bicycle")},
    {"ivs.NonmotorTricycle", QT_TRANSLATE_NOOP("CLoginUI", "Three-wheeler")},
    {"ivs.TwoWheeledVehicle", QT_TRANSLATE_NOOP("CLoginUI", "Two-wheeler")},
    {"com.Unknow", QT_TRANSLATE_NOOP("CLoginUI", "Unknown")},
    {"ivs.VehiclePassengerCar", QT_TRANSLATE_NOOP("CLoginUI", "Bus")},
    {"ivs.VehicleLargeTruck", QT_TRANSLATE_NOOP("CLoginUI", "Heavy Truck")},
    {"ivs.MidTruck", QT_TRANSLATE_NOOP("CLoginUI", "Medium Truck")},
    {"ivs.LightTruck", QT_TRANSLATE_NOOP("CLoginUI", "Light Truck")},
    {"ivs.Carriage", QT_TRANSLATE_NOOP("CLoginUI", "Sedan")},
    {"ivs.VehicleMicrobus", QT_TRANSLATE_NOOP("CLoginUI", "Van")},
    {"ivs.MidPassengerCar", QT_TRANSLATE_NOOP("CLoginUI", "Medium Bus")},
    {"ivs.InsideNumber", QT_TRANSLATE_NOOP("CLoginUI", "People Inside")},
    {"ivs.Rider", QT_TRANSLATE_NOOP("CLoginUI", "Number of People in Vehicle")},
    {"com.Carcolor", QT_TRANSLATE_NOOP("CLoginUI", "Vehicle Color")},
    {"com.TotalNumber", QT_TRANSLATE_NOOP("CLoginUI", "Total Number of People")},
    {"com.PeopleNum", QT_TRANSLATE_NOOP("CLoginUI", "Number of People")},
    {"ivs.LargeCar", QT_TRANSLATE_NOOP("CLoginUI", "Large Vehicle")},
    {"ivs.MicroCar", QT_TRANSLATE_NOOP("CLoginUI", "Small Vehicle")},
    {"ivs.HumanCoatcolor", QT_TRANSLATE_NOOP("CLoginUI", "Tops Color")},
    {"ivs.LowerBodyColor", QT_TRANSLATE_NOOP("CLoginUI", "Bottom Color")},
    {"ivs.HumanCoat", QT_TRANSLATE_NOOP("CLoginUI", "Tops")},
    {"ivs.DownClothesType", QT_TRANSLATE_NOOP("CLoginUI", "Bottom Clothes")},
    {"com.Type", QT_TRANSLATE_NOOP("CLoginUI", "Type")},
    {"ivs.FaceHave", QT_TRANSLATE_NOOP("CLoginUI", "Yes")},
    {"ivs.FaceNo", QT_TRANSLATE_NOOP("CLoginUI", "None")},
    {"com.None", QT_TRANSLATE_NOOP("CLoginUI", "None")},
    {"com.Yes", QT_TRANSLATE_NOOP("CLoginUI", "Yes")},
    {"com.Speed", QT_TRANSLATE_NOOP("CLoginUI", "Speed")},
    {"com.Distance", QT_TRANSLATE_NOOP("CLoginUI", "Distance")},
    {"com.Angle", QT_TRANSLATE_NOOP("CLoginUI", "Angle")},
};

std::string MakeAttributeTexts()
{
    QJsonObject texts;
    for (const AttributeText_t& attribute : AttributeTexts)
        texts.insert(attribute.key, QCoreApplication::translate("CLoginUI", attribute.text));
    return QJsonDocument(texts).toJson(QJsonDocument::Compact).toStdString();
}

std::string Label(const char* text)
{
    return FitTextField(QCoreApplication::translate("CLoginUI", text).toStdString(), LabelBytes);
}

} // namespace

OverlayTextConfig_t MakeOverlayTexts()
{
    OverlayTextConfig_t texts;
    texts.strInstantPlayback = Label(QT_TRANSLATE_NOOP("CLoginUI", "Instant Playback"));
    texts.strLocalRecord = Label(QT_TRANSLATE_NOOP("CLoginUI", "Local Record"));
    texts.strRemoteRecording = Label(QT_TRANSLATE_NOOP("CLoginUI", "Remote Recording"));
    texts.strPeopleCount = Label(QT_TRANSLATE_NOOP("CLoginUI", "Number of People"));
    texts.strTotalPeople = Label(QT_TRANSLATE_NOOP("CLoginUI", "Total Number of People"));
    texts.strVehicleCountFormat = Label(QT_TRANSLATE_NOOP("CLoginUI", "%s: Vehicles = %d"));
    texts.strTotalVehicles = Label(QT_TRANSLATE_NOOP("CLoginUI", "Total Vehicles"));
    texts.strAttributeTexts = FitTextField(MakeAttributeTexts(), AttributeTextBytes);

    const QVariant language = Vicore::CLocalIniFile::ReadValue("Language", "type");
    texts.bChinese = language.isValid() && language.toInt() == ChineseLanguageType;
    return texts;
}

std::string FitTextField(const std::string& text, std::size_t fieldBytes)
{
    if (fieldBytes == 0)
        return {};
    std::size_t end = std::min(text.size(), fieldBytes - 1);

    // A byte 10xxxxxx continues the character before it.
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

} // namespace Corvane
