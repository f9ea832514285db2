#include "sdk/DeviceText.h"

#include "base/Str.h"

int VantaSDK_DecodeDevicePWD(const char* pszEncoded, char* pBuffer, int iBufferSize)
{
    if (!pszEncoded || !pBuffer || iBufferSize < 1)
        return -1;
    const std::string text = Common::deBase64(pszEncoded);
    const bool fits = text.size() < std::size_t(iBufferSize);
    korm::KStr::strcpy_x(pBuffer, iBufferSize, fits ? text.c_str() : "");
    return fits ? 0 : -1;
}
