#include "data/figure_sources.h"

#include "platform/cp1252.h"

bool FigureSources::load(const LoadContext& ctx, const QString& flagsPath, const QString& notePath)
{
    const auto flags = ctx.readLines(flagsPath);
    if (!flags)
        return false;
    const auto note = ctx.readLines(notePath);
    if (!note)
        return false;
    for (size_t k = 0; k < illustrative_.size(); ++k)
        illustrative_[k] = k >= flags->size() || !(*flags)[k].starts_with('0');
    note_ = note->empty() ? QString() : cp1252::decode(note->front()).left(kNoteLength).trimmed();
    return true;
}
