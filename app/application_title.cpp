/*
 * Turns an executable path into a title, with the separator search, the cut at the first dot and
 * the case change done on QString.
 */
#include "application_title.h"

QString applicationTitle(const QString &executablePath)
{
    constexpr qsizetype kLongestTitle = 255;
    // With neither separator present both searches give -1, so mid(0) keeps the whole path.
    const qsizetype folderEnd = std::max(executablePath.lastIndexOf(QLatin1Char('/')),
                                         executablePath.lastIndexOf(QLatin1Char('\\')));
    QString title = executablePath.mid(folderEnd + 1);
    title.truncate(title.indexOf(QLatin1Char('.')) < 0 ? title.size() : title.indexOf(QLatin1Char('.')));
    title = title.left(1) + title.mid(1).toLower();
    title.truncate(kLongestTitle);
    return title;
}
