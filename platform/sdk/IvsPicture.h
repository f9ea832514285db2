#pragma once

#include <QtGlobal>

/// One picture to draw the rules of.
struct VantaIvsPicture_t
{
    const char* pszPicturePath = nullptr; ///< the file, in the local 8-bit encoding
    quint64 hWnd = 0;                     ///< the window the picture is drawn for; only carried, never touched
    const unsigned char* pJpegData = nullptr;
    int iJpegLength = 0;
    const unsigned char* pRuleData = nullptr; ///< the rule and target block
    int iRuleDataLength = 0;
};

/// Replaces the file with its picture as a plain JPEG, with the block's rules and targets drawn in. The picture is
/// decoded from the file, as the JPEG data may end at the end marker of an embedded preview. On any failure the file
/// stays as it was. Any thread may call. Returns 0 on success, -1 on failure.
int VantaSDK_DrawIvsPicture(const VantaIvsPicture_t* pPicture);
