#include "app/DesktopIdentity.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QString>

void SetDesktopIdentity(const std::string& desktopEntry, const std::string& iconFolder) {
    const QString name = QString::fromStdString(desktopEntry);
    QGuiApplication::setDesktopFileName(name);
    // Qt's xcb platform (qxcbintegration.cpp, Qt 6.4 to 6.8) takes the class of WM_CLASS from the
    // application name; the desktop file name does not reach it.
    QCoreApplication::setApplicationName(name);
    const QDir folder(QString::fromStdString(iconFolder));
    QIcon icon;
    for (const QString& file : folder.entryList(QDir::Files)) {
        icon.addFile(folder.filePath(file));
    }
    QApplication::setWindowIcon(icon);
}
