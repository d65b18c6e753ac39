#include "tools/DemoList.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace tools {

QString demoName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.left(dot);
}

QStringList demoNames(const QStringList &fileNames)
{
    QStringList names;
    names.reserve(fileNames.size());
    for (const QString &file : fileNames) {
        QString name = demoName(file);
        if (name != u"info"_s && name != u"intro"_s)
            names.append(std::move(name));
    }
    return names;
}

std::optional<QStringList> listDemoFiles(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return std::nullopt;
    return QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool isPlayableDemoName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'-'))
        return false;
    for (const QChar c : name) {
        if (c.isSpace() || c == u'"')
            return false;
    }
    return true;
}

QString demoArguments(const QString &name, bool freeCam, const QString &speed, bool noTexts)
{
    return u" -demo "_s + name + u' ' + (freeCam ? u'1' : u'0') + u' ' + speed + u' ' +
           (noTexts ? u'1' : u'0');
}

} // namespace tools
