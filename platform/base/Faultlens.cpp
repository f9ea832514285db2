/*
 * Turns a numeric error code into a sentence in the set language. A fixed table gives each known
 * code its English text, and that text is also the key under which the loaded Qt catalogues are
 * asked for a translation. One shared record holds the folder, the language and the catalogues; a
 * start or a change of language reloads them, and a mutex keeps lookups apart from that. Lookups
 * also work before the start and after the end, and then answer in English.
 */
#include "base/Faultlens.h"

#include "base/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace {

struct ErrorText_t
{
    // The sign counts: 105 is an overloaded device, -105 a certificate that could not be verified.
    // If a code stood in two rows, the first would win.
    int iCode;
    // Points to a string literal, so nothing has to free it. Catalogues find a translation by this
    // exact wording: a row whose text is changed shows in English until the catalogues hold the
    // new wording too.
    const char* szText;
};

/// The context in which the catalogues of a language hold these texts.
constexpr auto TextContext = "ErrorCode";

// The callers fill the placeholders.
constexpr ErrorText_t ErrorTexts[] = {
    // The way to the server
    {-101, QT_TRANSLATE_NOOP("ErrorCode", "Failed to establish the service address link.")},
    {101906, QT_TRANSLATE_NOOP("ErrorCode", "Failed to connect to the server. Please check the network.")},
    {110008, QT_TRANSLATE_NOOP("ErrorCode", "Request timed out.")},
    {-105, QT_TRANSLATE_NOOP("ErrorCode", "The server's certificate could not be verified.")},
    // Answers of the server
    {1004, QT_TRANSLATE_NOOP("ErrorCode", "Invalid parameter.")},
    {1005, QT_TRANSLATE_NOOP("ErrorCode", "The requested item does not exist.")},
    {1006, QT_TRANSLATE_NOOP("ErrorCode", "The server failed to save the data.")},
    {1007, QT_TRANSLATE_NOOP("ErrorCode", "The login is no longer valid. Please log in again.")},
    {1103, QT_TRANSLATE_NOOP("ErrorCode", "No permissions.")},
    // Accounts
    {2001,
     QT_TRANSLATE_NOOP(
         "ErrorCode", "Incorrect username or password. %1 attempts left. The account will then be locked for %2 min.")},
    {2002, QT_TRANSLATE_NOOP("ErrorCode", "The account is locked. Please try again in %1 sec (lock time: %2 min).")},
    {2168, QT_TRANSLATE_NOOP("ErrorCode", "The system has not been initialized.")},
    {7000, QT_TRANSLATE_NOOP("ErrorCode", "Too many requests. Please try again later.")},
    {-110001, QT_TRANSLATE_NOOP("ErrorCode", "The account has logged in.")},
    {110002, QT_TRANSLATE_NOOP("ErrorCode", "The password has expired. Please change it.")},
    {110003, QT_TRANSLATE_NOOP("ErrorCode", "The password must be changed before you log in.")},
    {110009, QT_TRANSLATE_NOOP("ErrorCode", "The system has already been initialized.")},
    {110010, QT_TRANSLATE_NOOP("ErrorCode", "No email address has been configured for this account.")},
    {110011, QT_TRANSLATE_NOOP("ErrorCode", "Incorrect verification code.")},
    {110012, QT_TRANSLATE_NOOP("ErrorCode", "The email server is not configured.")},
    {110013, QT_TRANSLATE_NOOP("ErrorCode", "The verification code has expired. Please get a new one.")},
    {110030, QT_TRANSLATE_NOOP("ErrorCode", "The account has been disabled.")},
    {110033,
     QT_TRANSLATE_NOOP("ErrorCode", "This computer is locked out. Please try again in %1 sec (lock time: %2 min).")},
    {110253, QT_TRANSLATE_NOOP("ErrorCode", "No more than %1 users can be online at the same time.")},
    {111601, QT_TRANSLATE_NOOP("ErrorCode", "Incorrect answer.")},
    {111602, QT_TRANSLATE_NOOP("ErrorCode", "Too many attempts to answer the security questions.")},
    {112510, QT_TRANSLATE_NOOP("ErrorCode", "The password does not meet the requirements.")},
    {112511, QT_TRANSLATE_NOOP("ErrorCode", "The new password must differ from the last %1 passwords.")},
    {112512, QT_TRANSLATE_NOOP("ErrorCode", "The verification code is no longer required. Please log in again.")},
    // Devices
    {3029, QT_TRANSLATE_NOOP("ErrorCode", "The device did not respond.")},
    {110270, QT_TRANSLATE_NOOP("ErrorCode", "The device is offline.")},
    {110291, QT_TRANSLATE_NOOP("ErrorCode", "The channel is offline.")},
    {-1000003, QT_TRANSLATE_NOOP("ErrorCode", "The device is offline.")},
    {-500, QT_TRANSLATE_NOOP("ErrorCode", "PTZ is locked by another user.")},
    {-501, QT_TRANSLATE_NOOP("ErrorCode", "PTZ is locked by another user.")},
    {2253, QT_TRANSLATE_NOOP("ErrorCode", "The device does not support patterns.")},
    {111900, QT_TRANSLATE_NOOP("ErrorCode", "The device does not support tours.")},
    {-701, QT_TRANSLATE_NOOP("ErrorCode", "The device does not support these audio parameters.")},
    {-700, QT_TRANSLATE_NOOP("ErrorCode", "Another talk is in progress.")},
    {-401, QT_TRANSLATE_NOOP("ErrorCode", "Another call is in progress.")},
    {-402, QT_TRANSLATE_NOOP("ErrorCode", "The call has already ended.")},
    {-403, QT_TRANSLATE_NOOP("ErrorCode", "Video call service is offline.")},
    {-405, QT_TRANSLATE_NOOP("ErrorCode", "The sound and video of the call could not be set up.")},
    {120100, QT_TRANSLATE_NOOP("ErrorCode", "The device cannot search this picture.")},
    {130100, QT_TRANSLATE_NOOP("ErrorCode", "The door is set to stay open or closed.")},
    {150400, QT_TRANSLATE_NOOP("ErrorCode", "The barrier is already open.")},
    {-801, QT_TRANSLATE_NOOP("ErrorCode", "The device refused the image stream.")},
    {-802, QT_TRANSLATE_NOOP("ErrorCode", "The image stream was interrupted.")},
    {105, QT_TRANSLATE_NOOP("ErrorCode", "The device is overloaded.")},
    {1163, QT_TRANSLATE_NOOP("ErrorCode", "Live video is not allowed at this time.")},
    {110301, QT_TRANSLATE_NOOP("ErrorCode", "The device refused the stream.")},
    {110302, QT_TRANSLATE_NOOP("ErrorCode", "The username or password of the device is incorrect.")},
    {110303, QT_TRANSLATE_NOOP("ErrorCode", "The video stream was interrupted.")},
    {110304, QT_TRANSLATE_NOOP("ErrorCode", "The video cannot be decoded.")},
    // Recordings
    {101850, QT_TRANSLATE_NOOP("ErrorCode", "The channel is not being recorded.")},
    {10704, QT_TRANSLATE_NOOP("ErrorCode", "The device does not support this function.")},
    {-107302, QT_TRANSLATE_NOOP("ErrorCode", "The search for videos was cancelled.")},
    {-107303, QT_TRANSLATE_NOOP("ErrorCode", "No videos")},
    {-107315, QT_TRANSLATE_NOOP("ErrorCode", "The storage path does not exist.")},
    {-107316, QT_TRANSLATE_NOOP("ErrorCode", "Failed to write the file. The disk may be full.")},
    {-107320, QT_TRANSLATE_NOOP("ErrorCode", "Failed to play. The secret key for file encryption is wrong.")},
    {-1100001, QT_TRANSLATE_NOOP("ErrorCode", "The device cannot provide its videos.")},
    {2071, QT_TRANSLATE_NOOP("ErrorCode", "The video has already been unlocked.")},
    {3209, QT_TRANSLATE_NOOP("ErrorCode", "The playback was interrupted.")},
    {20434, QT_TRANSLATE_NOOP("ErrorCode", "The device cannot play this video.")},
    // Maintenance
    {110221, QT_TRANSLATE_NOOP("ErrorCode", "Failed to connect to the FTP server.")},
    {110222, QT_TRANSLATE_NOOP("ErrorCode", "Failed to upload the backup to the FTP server.")},
    {111829, QT_TRANSLATE_NOOP("ErrorCode", "There is not enough space for the backup.")},
};

/// What the library holds between its start and its end.
struct Library_t
{
    // Guards all the members below.
    std::mutex mutex;
    // Decides whether a change of language loads catalogues at once or is only remembered for the
    // next start.
    bool bStarted = false;
    // The folder that contains "Language", not the one in which the catalogues themselves lie.
    QString strFolder;
    // Becomes part of a folder name as it stands, so it must be spelled as on the disk.
    std::string strCode = "en";
    /// The catalogues of the set language, which need not be the ones that the application has installed.
    std::vector<std::unique_ptr<QTranslator>> catalogues;
};

// The record is made on the first call, whichever function makes it, and the language guarantees
// that this happens once even if several threads arrive together. So the language can be set
// before the start.
Library_t& Library()
{
    static Library_t library;
    return library;
}

/// Call with the mutex held.
void LoadCatalogues(Library_t& library)
{
    // Emptied first, so that no text of the former language remains when the new folder is missing
    // or holds no catalogue.
    library.catalogues.clear();
    // The folder "/opt/client" and the code "de" give "/opt/client/Language/Language_de/". Both
    // values go in with a single call of arg, so that a "%2" within the folder's own name is not
    // taken for a placeholder.
    const QDir folder(QStringLiteral("%1/Language/Language_%2/").arg(library.strFolder, library.strCode.c_str()));
    // Sorted by name because the order matters: a lookup takes the first catalogue that has the
    // text. A folder that does not exist gives an empty list.
    for (const QFileInfo& file : folder.entryInfoList({"*.qm"}, QDir::Files, QDir::Name)) {
        auto pCatalogue = std::make_unique<QTranslator>();
        // A file that cannot be loaded is dropped, and the remaining ones are still tried.
        if (pCatalogue->load(file.filePath()))
            library.catalogues.push_back(std::move(pCatalogue));
    }
    KLOG_INFO("Error texts in \"%s\": %d catalogues", library.strCode.c_str(), int(library.catalogues.size()));
}

} // namespace

// May be called again: the folder is replaced and the catalogues are read anew. The result is true
// even if no catalogue was found, since the English texts need none.
bool FaultlensInit(const std::string& strFolder)
{
    Library_t& library = Library();
    const std::lock_guard lock(library.mutex);
    // With an empty argument, the application object must already exist, because Qt derives the
    // path from it.
    library.strFolder =
        strFolder.empty() ? QCoreApplication::applicationDirPath() : QString::fromStdString(strFolder);
    library.bStarted = true;
    LoadCatalogues(library);
    return true;
}

// Keeps the language code, so that a later start loads the same language again. Until then,
// lookups give the English texts.
void FaultlensUninit()
{
    Library_t& library = Library();
    const std::lock_guard lock(library.mutex);
    library.bStarted = false;
    library.catalogues.clear();
}

// Once started, this reads the new catalogues from the disk with the mutex held, so lookups on
// other threads wait until the language is complete and never see half of it.
void FaultlensSetLanguage(const std::string& strCode)
{
    Library_t& library = Library();
    const std::lock_guard lock(library.mutex);
    library.strCode = strCode;
    if (library.bStarted)
        LoadCatalogues(library);
}

// An unknown code gives a null string, by which callers can tell that there is no text.
// Placeholders come back unfilled: the text for 2001 still contains %1 for the attempts left and
// %2 for the minutes.
QString FaultlensGetErrorText(int iCode)
{
    // The table is constant, so it is searched before the mutex is taken.
    const auto* pRow = std::find_if(std::begin(ErrorTexts), std::end(ErrorTexts),
                                    [iCode](const ErrorText_t& row) { return row.iCode == iCode; });
    if (pRow == std::end(ErrorTexts))
        return {};

    Library_t& library = Library();
    const std::lock_guard lock(library.mutex);
    for (const auto& pCatalogue : library.catalogues) {
        // A catalogue without this text answers with an empty string, and the next one is asked.
        // The context must equal the one written in the table's rows, or no translation would be
        // found.
        if (QString strText = pCatalogue->translate(TextContext, pRow->szText); !strText.isEmpty())
            return strText;
    }
    // Reached when no catalogue is loaded or none has the text.
    return QString::fromUtf8(pRow->szText);
}
