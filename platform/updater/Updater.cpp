// Stands in for the updater. It installs nothing: it writes its arguments, one a line, to "UpdateRequest.txt" in
// the local data folder.

#include "base/File.h"
#include "base/GlobalDataCenter.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QByteArray lines = QCoreApplication::arguments().mid(1).join('\n').toUtf8() + '\n';

    const std::string path = Common::CGlobalDataCenter::DefaultLocalDataDirPath() + "/UpdateRequest.txt";
    return Common::WriteFileAtomically(path, lines.toStdString()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
