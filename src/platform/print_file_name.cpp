/*
 * Builds PDF file names for printouts from document titles, and picks a path in a folder that no
 * existing file holds, numbering copies from 2.
 */
#include "platform/print_file_name.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr qsizetype kLongestName = 80;
const QString kExtension = QStringLiteral(".pdf");

bool refused(QChar c)
{
    return c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c);
}

} // namespace

QString printFileName(const QString& title)
{
    QString name;
    // simplified() trims the title and turns each run of whitespace, tabs and newlines included,
    // into one space before refused() sees it.
    for (const QChar c : title.simplified()) {
        if (c == QLatin1Char(':'))
            name += QStringLiteral(" -"); // "Nombre: Ana" reads "Nombre - Ana"
        else
            name += refused(c) ? QLatin1Char('-') : c;
    }
    // Truncation comes before the trimming, so a cut that ends on a space or dot is trimmed as
    // well, and the name may end up shorter than 80 characters.
    name.truncate(kLongestName);
    // A leading dot hides the file; other systems drop trailing dots.
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    // For example, a title of only dots or blanks leaves nothing.
    if (name.isEmpty())
        name = QStringLiteral("Trazela");
    return name + kExtension;
}

QString freshPrintPath(const QString& folder, const QString& title)
{
    const QDir dir(folder);
    const QString name = printFileName(title);
    QString path = dir.filePath(name);
    const QString stem = name.chopped(kExtension.size());
    // If "Informe.pdf" exists, "Informe (2).pdf", then "Informe (3).pdf" and so on are tried,
    // until a name is free.
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = dir.filePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(copy).arg(kExtension));
    return path;
}
