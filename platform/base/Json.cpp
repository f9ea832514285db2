#include "base/Json.h"

#include <QByteArray>
#include <json/reader.h>
#include <json/writer.h>

#include <cmath>
#include <limits>
#include <memory>

namespace korm {

Json::Value ParseJson(const std::string& text)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> pReader(builder.newCharReader());
    Json::Value value;
    try {
        return pReader->parse(text.data(), text.data() + text.size(), &value, nullptr) ? value : Json::Value();
    } catch (const Json::Exception&) { // Nested too deeply.
        return {};
    }
}

std::string WriteJson(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

const Json::Value& JsonMember(const Json::Value& object, const char* key)
{
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

std::string JsonText(const Json::Value& value, const std::string& fallback)
{
    return value.isString() || value.isNumeric() || value.isBool() ? value.asString() : fallback;
}

int JsonInt(const Json::Value& value, int fallback)
{
    const std::int64_t number = JsonInt64(value, fallback);
    return number == static_cast<int>(number) ? static_cast<int>(number) : fallback;
}

std::int64_t JsonInt64(const Json::Value& value, std::int64_t fallback)
{
    if (value.isInt64() || value.isBool())
        return value.asInt64();
    if (value.isDouble()) {
        const bool fits = std::abs(value.asDouble()) < static_cast<double>(std::numeric_limits<std::int64_t>::max());
        return fits ? static_cast<std::int64_t>(value.asDouble()) : fallback;
    }
    bool isNumber = false;
    const std::int64_t number = QByteArray::fromStdString(JsonText(value)).toLongLong(&isNumber);
    return isNumber ? number : fallback;
}

double JsonDouble(const Json::Value& value, double fallback)
{
    if (value.isNumeric())
        return value.asDouble();
    bool isNumber = false;
    const double number = QByteArray::fromStdString(JsonText(value)).toDouble(&isNumber);
    return isNumber ? number : fallback;
}

bool JsonBool(const Json::Value& value, bool fallback)
{
    const std::string text = JsonText(value);
    if (text == "true" || text == "false")
        return text == "true";
    return JsonInt64(value, fallback) != 0;
}

} // namespace korm
