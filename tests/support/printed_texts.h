#pragma once

#include "platform/print_service.h"

#include <QStringList>
#include <vector>

// The text items a recorded print job painted, page by page.
inline std::vector<PrintedItem> printedTextItems(const RecordedJob& job)
{
    std::vector<PrintedItem> items;
    for (const PrintedPage& page : job.pages)
        for (const PrintedItem& item : page)
            if (item.kind == PrintedItem::Kind::Text)
                items.push_back(item);
    return items;
}

// Their texts.
inline QStringList printedTexts(const RecordedJob& job)
{
    QStringList texts;
    for (const PrintedItem& item : printedTextItems(job))
        texts << item.text;
    return texts;
}
