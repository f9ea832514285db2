#pragma once

/// Decodes a text that the site sends encoded, such as a device owner's phone number, into a terminated UTF-8 text.
/// Returns 0, or -1 with an empty text when it does not fit.
int VantaSDK_DecodeDevicePWD(const char* pszEncoded, char* pBuffer, int iBufferSize);
